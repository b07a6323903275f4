/*
 * Wraps an Engine so that tests advance it frame by frame with chosen deltas instead of by the
 * clock. Every stepping method ends in Engine::Step, while Find and Count only read the current
 * World.
 */
#include "engine/core/TestDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace lumar
{
TestDriver::TestDriver(float frameDelta) : engine_(std::make_unique<Engine>()), frameDelta_(frameDelta)
{
    engine_->SetHeadless(true);
    engine_->SetVirtualRealtime(true);
}

// Defined here because destroying the unique_ptr needs the complete Engine type, which the header
// only forward-declares.
TestDriver::~TestDriver() = default;

void TestDriver::Step(int frames)
{
    Step(frames, frameDelta_);
}

void TestDriver::Step(int frames, float delta)
{
    for (int i = 0; i < frames; ++i)
        engine_->Step(delta);
}

bool TestDriver::AdvanceTime(float gameSeconds, float frameDelta)
{
    const float delta = frameDelta > 0.0f ? frameDelta : frameDelta_;
    const double target = Time::timeAsDouble() + static_cast<double>(gameSeconds);
    // The small tolerance keeps rounding in the summed frame times from causing one more, almost
    // empty frame. A zero or negative gameSeconds steps nothing and returns true.
    while (Time::timeAsDouble() < target - 1e-9)
    {
        // Read again for each frame, since a step can change the scale.
        const float scale = Time::timeScale();
        if (scale <= 0.0f)
            return false;
        // Converts the game time left into unscaled time so that the last frame is shortened to
        // land on the target. For 1 s at scale 2 with 0.3 s frames, the first step adds 0.6 s and
        // the second is cut to 0.2 s.
        const double remaining = (target - Time::timeAsDouble()) / scale;
        engine_->Step(remaining < delta ? static_cast<float>(remaining) : delta);
    }
    return true;
}

bool TestDriver::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (done())
            return true;
        engine_->Step(frameDelta_);
    }
    // Checks once more, because the last step may have met the condition.
    return done();
}

GameObject* TestDriver::Find(std::string_view path)
{
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto& world = detail::World::Get();
    auto search = [&](const Scene& scene) -> GameObject*
    {
        for (GameObject* root : scene.GetRootGameObjects())
        {
            if (root->name() != first)
                continue;
            if (rest.empty())
                return root;
            // When the rest of the path is not found, the search moves on, so a later root with
            // the same name can still match.
            if (Transform* t = root->transform().Find(rest))
                return &t->gameObject();
        }
        return nullptr;
    };
    for (auto& scene : world.scenes)
        if (GameObject* g = search(*scene))
            return g;
    return search(*world.persistentScene);
}

TestDriver::Census TestDriver::Count()
{
    const auto& world = detail::World::Get();
    Census census;
    for (const auto& object : world.objects)
    {
        if (object == nullptr || object->isDestroyed())
            continue;
        ++census.objects;
        census.components += object->components().size();
    }
    for (const auto& routine : world.routines)
        if (routine != nullptr && !routine->dead && !routine->stopped)
            ++census.routines;
    for (const auto& invoke : world.invokes)
        if (invoke != nullptr && !invoke->cancelled)
            ++census.invokes;
    census.scenes = world.scenes.size();
    return census;
}
} // namespace lumar
