/*
 * Plays a sprite sequence by having Animate show a frame and schedule itself again. Play clears
 * the stop flag and starts that chain; Stop only sets the flag, which the next Animate reads.
 */
#include "game/devtools/scenes/Sword.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"

namespace ExpansionMap
{

void Sword::Awake()
{
    outputRenderer = GetComponent<lumar::ui::Image>();
    currentFrame = 0;
    // Worked out once: 35 gives about 0.029 seconds. Zero or less schedules nothing, so each Play
    // shows one frame.
    secondsToWait = FPS > 0.0f ? 1.0f / FPS : 0.0f;
}

void Sword::Update()
{
    if (lumar::platform::Input::GetKeyDown(lumar::platform::KeyCode::Space))
        Play(false);
}

void Sword::Play(bool reset)
{
    if (reset)
        currentFrame = 0;
    stopped = false;
    if (outputRenderer != nullptr)
        outputRenderer->SetEnabled(true);
    if (frames.size() > 1)
        Animate();
    else if (frames.size() == 1 && outputRenderer != nullptr)
        outputRenderer->SetSpriteName(frames[0]);
}

void Sword::Animate()
{
    // Drops the pending call, so that pressing space during playback does not start a second
    // chain.
    CancelInvoke();
    if (frames.empty())
        return;
    if (currentFrame < 0 || currentFrame >= static_cast<int>(frames.size()))
        currentFrame = 0;
    if (outputRenderer != nullptr)
        outputRenderer->SetSpriteName(frames[static_cast<size_t>(currentFrame)]);
    if (stopped)
        return;
    ++currentFrame;
    if (secondsToWait > 0.0f)
        Invoke([this] { Animate(); }, secondsToWait);
}

} // namespace ExpansionMap
