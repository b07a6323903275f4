#pragma once

// The frame loop. One Engine exists at a time; it owns the scenes and their objects.
//
//   int main(int argc, char** argv) {
//       lumar::Settings::Load(argc, argv);
//       lumar::Engine engine;
//       lumar::SceneManager::Register("boot", 0, [](lumar::Scene&) {
//           lumar::GameObject::Create("Boot")->AddComponent<BootController>();
//       });
//       return engine.Run(lumar::Engine::ParseOptions(argc, argv)); // loads build index 0
//   }
//
// Tests drive frames with Step(delta) directly or through TestDriver.
//
// One frame (Step):
//   BeginFrame hooks (window events) -> queued scene loads/unloads -> time advances ->
//   Start of new components -> PreUpdate hooks -> Update -> delayed calls, routines ->
//   LateUpdate -> PostLateUpdate hooks -> Render hooks -> end-of-frame routines and OnEndOfFrame
//   -> deferred destroys -> EndFrame hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumar
{
namespace detail
{
class World;
}

enum class FramePhase
{
    BeginFrame,     // before scene changes: pump window / input events
    PreUpdate,      // after Start, before Update
    PostUpdate,     // after Update and routines, before LateUpdate
    PostLateUpdate, // after LateUpdate: layout, physics sync, audio
    Render,         // draw the frame
    EndFrame        // after deferred destroys: present, stats
};

struct EngineOptions
{
    bool headless = false;
    int frames = -1;         // stop after this many frames; -1: until Quit
    float fixedDelta = 0.0f; // > 0: every frame advances exactly this; 0: measured real time
    int startScene = 0;      // build index loaded by Run (if registered)
    std::vector<std::string> args;
};

class Engine
{
public:
    Engine();
    ~Engine(); // shuts down (OnApplicationQuit, then every object destroyed)
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; asserts that one exists.
    static Engine& Instance();
    static Engine* TryInstance();
    // Unique per Engine of this process (tests make many, possibly at one address): compare ids,
    // not pointers, to know whether your frame hooks are on the current engine.
    std::uint64_t id() const { return id_; }

    // "--headless", "--frames N", "--fixed-delta S", "--scene N"; unknown arguments are kept in args.
    static EngineOptions ParseOptions(int argc, char** argv);

    // Runs one frame of `deltaSeconds` unscaled time (negative taken as 0).
    void Step(float deltaSeconds);
    // Loads options.startScene and steps frames until Quit() or options.frames. A run with measured
    // time (windowed or headless) paces to targetFrameRate; fixed deltas step as fast as they can.
    // Returns the exit code given to Quit (0 by default).
    int Run(const EngineOptions& options);
    // Asks the loop to stop after the current frame.
    void Quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    // Broadcasts OnApplicationQuit once and destroys every object (OnDisable, OnDestroy).
    void Shutdown();

    bool headless() const { return headless_; }
    void SetHeadless(bool value) { headless_ = value; }
    // Frames per second a Run of measured time aims for; <= 0: as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Application state from the platform layer; broadcast to active objects on change.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    bool applicationPaused() const { return paused_; }
    bool applicationFocused() const { return focused_; }

    // Frame hooks for platform layers. Lower order runs first within a phase; returns an id.
    int AddFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveFrameHook(int id);

    // Frames are stepped by a test driver: realtimeSinceStartup follows the stepped time.
    void SetVirtualRealtime(bool value);

private:
    void RunHooks(FramePhase phase);

    struct Hook
    {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> call;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Hook>> hooks_;
    std::vector<Hook*> hookSnapshot_; // reused every phase: no allocation per frame
    int hookDepth_ = 0;
    int nextHookId_ = 1;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    int exitCode_ = 0;
    bool headless_ = false;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool focused_ = true;
    detail::World* world_ = nullptr;
    std::uint64_t id_ = 0;
};
} // namespace lumar
