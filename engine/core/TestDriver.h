#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace lumar
{
class Engine;
class GameObject;

// Drives the Engine in tests: owns a fresh Engine (headless, virtual real time) for its life.
//
//   TestDriver driver;
//   auto* go = GameObject::Create("Root");
//   go->AddComponent<Spinner>();
//   driver.Step(10);                       // ten frames of 1/60 s
//   driver.AdvanceTime(3600.0f, 1.0f);     // an hour of game time in 1 s frames
//   auto* leaf = driver.Find("Root/Child/Leaf");
class TestDriver
{
public:
    explicit TestDriver(float frameDelta = 1.0f / 60.0f);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    Engine& engine() { return *engine_; }
    float frameDelta() const { return frameDelta_; }
    void SetFrameDelta(float delta) { frameDelta_ = delta; }

    // Steps `frames` frames of frameDelta (or the given delta) unscaled seconds.
    void Step(int frames = 1);
    void Step(int frames, float delta);
    // Steps frames of `frameDelta` (default: the driver's) until game time has advanced by
    // `gameSeconds` (follows the time scale; at scale 0 it steps nothing and returns false).
    bool AdvanceTime(float gameSeconds, float frameDelta = 0.0f);
    // Steps until `done` returns true or maxFrames have run; true when it became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000);

    // Object by path from a root of any loaded scene ("Root/Child/Leaf"), inactive included.
    static GameObject* Find(std::string_view path);

    // What the engine holds right now, for checks that a tear-down leaves nothing behind.
    struct Census
    {
        std::size_t objects = 0;    // live scene objects (destroyed ones excluded)
        std::size_t components = 0; // their components, Transforms included
        std::size_t routines = 0;   // routines that have not ended
        std::size_t invokes = 0;    // delayed or repeating calls still due
        std::size_t scenes = 0;     // loaded scenes
        friend bool operator==(const Census&, const Census&) = default;
    };
    static Census Count();

private:
    std::unique_ptr<Engine> engine_;
    float frameDelta_;
};
} // namespace lumar
