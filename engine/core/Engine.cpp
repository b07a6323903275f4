/*
 * Drives the game frame by frame: Run picks a delta and calls Step, which takes the World through
 * its stages with hooks in between. Hooks sit in one list sorted by order and may add or remove
 * hooks while they run, so a removal is only marked until no pass is active. Both the end of Run
 * and the destructor go through Shutdown, which sends the quit callbacks before the objects are
 * destroyed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"

namespace lumar
{
namespace
{
Engine* instance = nullptr;
// Starts at 1, so the id 0 of an unbound EngineBinding matches no engine.
std::uint64_t nextEngineId = 1;
} // namespace

Engine::Engine()
{
    LUMAR_ASSERT(instance == nullptr, "only one Engine may exist at a time");
    instance = this;
    id_ = nextEngineId++;
    world_ = new detail::World();
    detail::World::current = world_;
}

Engine::~Engine()
{
    // Must come first: quit and destroy callbacks may still use the engine and its world, which
    // are gone after the next lines.
    Shutdown();
    delete world_;
    detail::World::current = nullptr;
    instance = nullptr;
}

Engine& Engine::Instance()
{
    LUMAR_ASSERT(instance != nullptr, "no Engine exists");
    return *instance;
}

Engine* Engine::TryInstance()
{
    return instance;
}

EngineOptions Engine::ParseOptions(int argc, char** argv)
{
    EngineOptions options;
    auto number = [](const char* text, auto& out)
    {
        const char* end = text + std::strlen(text);
        auto result = std::from_chars(text, end, out);
        return result.ec == std::errc() && result.ptr == end;
    };
    for (int i = 1; i < argc; ++i)
    {
        std::string_view arg = argv[i];
        // A flag given last, with no value after it, falls through to args.
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--frames" && hasValue && number(argv[i + 1], options.frames))
            ++i;
        else if (arg == "--fixed-delta" && hasValue && number(argv[i + 1], options.fixedDelta))
            ++i;
        else if (arg == "--scene" && hasValue && number(argv[i + 1], options.startScene))
            ++i;
        else
            options.args.emplace_back(arg);
    }
    return options;
}

void Engine::RunHooks(FramePhase phase)
{
    if (hooks_.empty())
        return;
    // Hooks added or removed by a hook take effect from the next phase.
    std::vector<Hook*> snapshot;
    // Taking the member's buffer reuses its capacity. It also leaves the member empty, so a hook
    // that calls Step gets its own list and does not overwrite this one.
    snapshot.swap(hookSnapshot_);
    snapshot.clear();
    for (auto& h : hooks_)
        if (h->phase == phase && !h->removed)
            snapshot.push_back(h.get());
    ++hookDepth_;
    for (Hook* h : snapshot)
    {
        // An earlier hook of this pass may have removed this one. It is skipped at once, but its
        // object still exists because erasing waits for depth 0.
        if (h->removed)
            continue;
        try
        {
            h->call();
        }
        catch (...)
        {
            Log::CurrentException("frame hook");
        }
    }
    --hookDepth_;
    // Outer passes hold raw pointers into hooks_, so only the outermost one may free entries.
    if (hookDepth_ == 0)
        std::erase_if(hooks_, [](const auto& h) { return h->removed; });
    hookSnapshot_.swap(snapshot);
}

void Engine::Step(float deltaSeconds)
{
    detail::World& w = *world_;
    if (deltaSeconds < 0.0f)
        deltaSeconds = 0.0f;
    RunHooks(FramePhase::BeginFrame);
    // Time moves before scene work and Start, so both run on this frame's clock.
    w.AdvanceTime(deltaSeconds);
    w.ProcessSceneOps();
    w.RunStarts();
    RunHooks(FramePhase::PreUpdate);
    w.RunList(detail::kUpdateList, &Component::Update, "Update");
    w.RunInvokes();
    w.RunRoutines(false);
    RunHooks(FramePhase::PostUpdate);
    w.RunList(detail::kLateList, &Component::LateUpdate, "LateUpdate");
    RunHooks(FramePhase::PostLateUpdate);
    RunHooks(FramePhase::Render);
    w.inEndOfFramePhase = true;
    w.RunRoutines(true);
    w.RunList(detail::kEndList, &Component::OnEndOfFrame, "OnEndOfFrame");
    w.inEndOfFramePhase = false;
    // Runs after the component callbacks, so objects destroyed during the frame stay readable
    // until here. EndFrame hooks must not use pointers to them.
    w.ProcessDestroys();
    w.CompactLists();
    w.CompactRoutines();
    RunHooks(FramePhase::EndFrame);
}

int Engine::Run(const EngineOptions& options)
{
    headless_ = headless_ || options.headless;
    // A Quit made before Run does not stop the new loop.
    quitRequested_ = false;
    if (detail::SceneRegistry::Find(options.startScene))
        SceneManager::LoadScene(options.startScene);
    else
        Log::Warning("Run: no scene has build index {}; starting empty", options.startScene);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    // A count of 0 runs no frame; a negative one runs until Quit.
    while (!quitRequested_ && (options.frames < 0 || frames < options.frames))
    {
        const auto frameStart = Clock::now();
        float delta = options.fixedDelta;
        if (delta <= 0.0f)
        {
            // The first frame has no earlier start to measure from, so it takes 1/60 s. Later
            // deltas run from start to start and include the sleep.
            delta = frames == 0 ? 1.0f / 60.0f : std::chrono::duration<float>(frameStart - last).count();
            last = frameStart;
        }
        Step(delta);
        ++frames;
        // At 50 frames per second the deadline is 20 ms after the start, so 8 ms of work leaves 12
        // ms of sleep. A deadline already past does not wait.
        if (options.fixedDelta <= 0.0f && targetFrameRate_ > 0)
            std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / targetFrameRate_));
    }
    Shutdown();
    return exitCode_;
}

void Engine::Quit(int exitCode)
{
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Engine::Shutdown()
{
    if (shutDown_)
        return;
    // Set before the broadcast, so a callback that calls Shutdown returns at once, as does the
    // destructor after Run.
    shutDown_ = true;
    world_->Broadcast([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
    world_->DestroyEverything();
}

void Engine::SetApplicationPaused(bool paused)
{
    if (paused_ == paused)
        return;
    paused_ = paused;
    world_->Broadcast([paused](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
}

void Engine::SetApplicationFocused(bool focused)
{
    if (focused_ == focused)
        return;
    focused_ = focused;
    world_->Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); }, "OnApplicationFocus");
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook, int order)
{
    const int id = nextHookId_++;
    auto h = std::make_unique<Hook>(Hook{id, phase, order, std::move(hook)});
    // upper_bound puts a new hook after those of equal order, so ties run in the order they were
    // added.
    auto it = std::upper_bound(hooks_.begin(), hooks_.end(), order,
                               [](int o, const std::unique_ptr<Hook>& b) { return o < b->order; });
    hooks_.insert(it, std::move(h));
    return id;
}

void Engine::RemoveFrameHook(int id)
{
    for (auto& h : hooks_)
        if (h->id == id)
            h->removed = true;
    if (hookDepth_ == 0)
        std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

void Engine::SetVirtualRealtime(bool value)
{
    world_->useVirtualRealtime = value;
}
} // namespace lumar
