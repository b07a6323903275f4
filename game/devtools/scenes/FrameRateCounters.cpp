/*
 * Measures frame rate in three ways and shows each in a developer panel, next to a panel that
 * prints branch-free comparisons. FPS divides counted frames by elapsed real time, Fps samples
 * single frames from a coroutine, and gameTester averages per-frame rates over a countdown.
 * Measuring is kept apart from reading the clock, in Tick, Read and Count, which take their times
 * as arguments.
 */
#include "game/devtools/scenes/FrameRateCounters.h"

#include <cmath>
#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/frame/MathUtil.h"

namespace ExpansionMap
{

void FPS::Start()
{
    lastInterval = lumar::Time::realtimeSinceStartup();
    frames = 0;
}

void FPS::Update()
{
    Tick(lumar::Time::realtimeSinceStartup());
}

void FPS::Tick(float now)
{
    frames += 1.0f;
    if (now > lastInterval + upDataInterval)
    {
        fps = frames / (now - lastInterval);
        num += 1.0f;
        sum += fps;
        lastInterval = now;
        frames = 0.0f;
    }
}

std::string FPS::Label() const
{
    return fmt::format("fps:{:.2f}    {}", fps, num > 0.0f ? sum / num : 0.0f);
}

void FPS::OnEnable()
{
    gui.Show("FPS", [this] { ImGui::TextColored(ImVec4(0, 1, 0, 1), "%s", Label().c_str()); });
}

void Fps::Start()
{
    // The lambda captures nothing and takes `self` as a parameter, because parameters are copied
    // into the coroutine's frame while captures would die with the temporary lambda.
    StartCoroutine(
        [](Fps* self) -> lumar::Routine
        {
            for (;;)
            {
                if (lumar::Time::timeScale() != 1.0f)
                {
                    self->Read(lumar::Time::timeScale(), lumar::Time::unscaledDeltaTime());
                    co_await lumar::WaitForSecondsRealtime{0.5f}; // game time may stand still
                    continue;
                }
                co_await lumar::WaitForSeconds{0.1f};
                self->Read(1.0f, lumar::Time::unscaledDeltaTime());
                co_await lumar::WaitForSeconds{0.5f};
            }
        }(this));
}

void Fps::Read(float timeScale, float frameTime)
{
    if (timeScale != 1.0f)
    {
        label = "Pause";
        return;
    }
    // A frame of 0.016 seconds gives 62.5, shown as 62; a zero frame time gives 0 instead of a
    // division by zero.
    count = frameTime > 0.0f ? 1.0f / frameTime : 0.0f;
    label = fmt::format("FPS :{}", static_cast<long>(std::nearbyint(count))); // halves to even
}

void Fps::OnEnable()
{
    gui.Show("Fps", [this] { ImGui::TextUnformatted(label.c_str()); });
}

void gameTester::Count(float timeScale, float frameTime)
{
    timeleft -= frameTime;
    // Dividing the time scale by the scaled frame time gives the real rate: at half speed a 0.02
    // second frame arrives as 0.01, and 0.5 / 0.01 = 50.
    if (frameTime > 0.0f)
        accum += timeScale / frameTime;
    ++frames;
    if (timeleft <= 0.0f)
    {
        fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
        timeleft = updateInterval;
        accum = 0.0f;
        frames = 0;
    }
}

float gameTester::timeScaleNow()
{
    return lumar::Time::timeScale();
}

float gameTester::frameTimeNow()
{
    return lumar::Time::deltaTime();
}

void gameTester::OnEnable()
{
    gui.Show(gameObject().name(),
             [this]
             {
                 ImGui::Text("%.2f FPS", fps);
                 // Virtual call: a derived tester adds its buttons here without owning a panel.
                 DrawControls();
             });
}

std::string MathTest::Text() const
{
    std::string text;
    const auto line = [&](const char* name, float value)
    { text += fmt::format("when {} {}, {} => {}\n", name, x, y, value); };
    line("eq", MathUtil::when_eq(x, y));
    line("neq", MathUtil::when_neq(x, y));
    line("gt", MathUtil::when_gt(x, y));
    line("lt", MathUtil::when_lt(x, y));
    // "ge" and "le" are complements of "lt" and "gt", which holds for ordinary numbers but not for
    // NaN.
    line("ge", 1.0f - MathUtil::when_lt(x, y));
    line("le", 1.0f - MathUtil::when_gt(x, y));
    return text;
}

void MathTest::OnEnable()
{
    gui.Show("MathTest",
             [this]
             {
                 ImGui::InputFloat("x", &x);
                 ImGui::InputFloat("y", &y);
                 ImGui::TextUnformatted(Text().c_str());
             });
}

} // namespace ExpansionMap
