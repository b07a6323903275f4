#pragma once

namespace lumar
{
// Frame time of the running Engine (all zero before the first frame). Game time follows
// timeScale; unscaled time does not. Values are seconds; the *AsDouble forms keep precision
// over long runs.
class Time
{
public:
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble();
    static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
    static double unscaledTimeAsDouble();
    // Game time of this frame: unscaledDeltaTime * timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // deltaTime smoothed over recent frames.
    static float smoothDeltaTime();
    // Frames begun so far (1 during the first frame).
    static int frameCount();
    static float timeScale();
    // Negative values are treated as 0. Takes effect from the next frame's delta.
    static void SetTimeScale(float scale);
    // Real seconds since the engine started (the stepped unscaled time under a TestDriver).
    static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
    static double realtimeSinceStartupAsDouble();
    // Game seconds since the active scene was loaded.
    static float timeSinceLevelLoad();
};
} // namespace lumar
