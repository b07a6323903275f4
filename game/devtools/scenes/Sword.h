#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lumar::ui
{
class Image;
}

namespace ExpansionMap
{

// A sprite flip-book on the object's image: `FPS` frames a second through `frames` (atlas sprite
// names), looping until stopped; the space key plays it on.
class Sword : public lumar::Component
{
public:
    float FPS = 35.0f;
    std::vector<std::string> frames;
    lumar::ui::Image* outputRenderer = nullptr;
    float secondsToWait = 0.0f;
    int currentFrame = 0;
    bool stopped = false;

    void Awake() override;
    void Update() override;

    void Play(bool reset);
    // Shows the current frame and schedules the next one.
    void Animate();
    void Stop() { stopped = true; }
};

} // namespace ExpansionMap
