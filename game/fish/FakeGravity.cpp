/*
 * Flies an object by simple per-frame steps. Start fixes the launch velocity once, and Update then
 * adds that constant velocity and a separately growing pull to the position. The prefab's fields
 * must be read before Start, because speed is used only there.
 */
#include "game/fish/FakeGravity.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace ExpansionMap
{

void FakeGravity::RegisterComponent()
{
    using Json = lumar::resources::ComponentRegistry::Json;
    lumar::resources::ComponentRegistry::Register<FakeGravity>(
        "FakeGravity",
        [](FakeGravity& c, const Json& j)
        {
            if (const auto it = j.find("gravity"); it != j.end() && it->is_array() && it->size() == 3)
                c.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
            c.speed = j.value("speed", c.speed);
        });
}

void FakeGravity::Start()
{
    const glm::quat up = glm::angleAxis(glm::radians(-45.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    // With forward (0, 0, 1) and speed 12 this gives about (0, 8.49, 8.49).
    velocity = (up * transform().forward()) * speed;
}

void FakeGravity::Update()
{
    const float dt = lumar::Time::deltaTime();
    glm::vec3 position = transform().position();
    position += velocity * dt;
    position += gravity * dt;
    // The pull grows without end: once the next step leaves the float range the object stays put.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return;
    // Grown after the move, so a frame uses the pull it began with: at dt 0.5 a pull of -4 moves
    // the object by -2 and then becomes -6.
    gravity += gravity * dt;
    transform().SetPosition(position);
    // Drops the oldest point first, so the trail stays in flight order.
    if (trail.size() >= kMaxTrail)
        trail.erase(trail.begin());
    trail.push_back(position);
}

} // namespace ExpansionMap
