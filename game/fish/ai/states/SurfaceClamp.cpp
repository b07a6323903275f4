/*
 * Ties a height limit to a frame hook that lasts from Start to Stop.
 */
#include "game/fish/ai/states/SurfaceClamp.h"

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{

void SurfaceClamp::Start(lumar::Transform& fish)
{
    // Starting twice must not leave an earlier hook running with no id left to remove it.
    Stop();
    if (lumar::Engine* engine = lumar::Engine::TryInstance())
    {
        engine_ = engine->id();
        // The hook keeps a reference to the transform, so Stop must run before the transform is
        // destroyed.
        hook_ = engine->AddFrameHook(lumar::FramePhase::PostLateUpdate, [&fish] { Clamp(fish); });
    }
}

void SurfaceClamp::Stop()
{
    lumar::Engine* engine = lumar::Engine::TryInstance();
    // A hook id means something only to the engine that issued it; in another instance it could
    // name a different hook.
    if (hook_ != 0 && engine != nullptr && engine->id() == engine_)
        engine->RemoveFrameHook(hook_);
    hook_ = 0;
}

void SurfaceClamp::Clamp(lumar::Transform& fish)
{
    glm::vec3 position = fish.position();
    if (position.y > 0.0f)
    {
        position.y = 0.0f;
        fish.SetPosition(position);
    }
}

} // namespace ExpansionMap
