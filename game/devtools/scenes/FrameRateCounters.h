#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace ExpansionMap
{

// Frames over real time, every `upDataInterval` seconds, with the running average of the readings.
class FPS : public lumar::Component
{
public:
    float upDataInterval = 0.5f;
    float lastInterval = 0.0f;
    float frames = 0.0f;
    float fps = 0.0f;
    float num = 0.0f;
    float sum = 0.0f;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    // One frame at `now` seconds of real time.
    void Tick(float now);
    std::string Label() const;

private:
    DevGuiPanel gui;
};

// "FPS :n" from the frame time twice a second, "Pause" while the time scale is not 1.
class Fps : public lumar::Component
{
public:
    std::string label;
    float count = 0.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    // One reading: the label for this time scale and frame time.
    void Read(float timeScale, float frameTime);

private:
    DevGuiPanel gui;
};

// The frame counter and button row the flock and controller testers share.
class gameTester : public lumar::Component
{
public:
    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    float fps = 0.0f;

    void Awake() override { timeleft = updateInterval; }
    void Update() override { Count(timeScaleNow(), frameTimeNow()); }
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    void Count(float timeScale, float frameTime);

protected:
    // The tester's own controls, under the frame-rate label.
    virtual void DrawControls() {}
    static float timeScaleNow();
    static float frameTimeNow();

private:
    DevGuiPanel gui;
};

// Scene markers with no behaviour of their own.
class TestAnalytics : public lumar::Component
{
};
class ForceFps : public lumar::Component
{
};
class FrameRate : public lumar::Component
{
};
class RuntimeMessageSender : public lumar::Component
{
public:
    std::string MethodName;
};

// The branch-free comparisons of two values, as six lines.
class MathTest : public lumar::Component
{
public:
    float x = 1.0f;
    float y = 1.0f;

    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    std::string Text() const;

private:
    DevGuiPanel gui;
};

} // namespace ExpansionMap
