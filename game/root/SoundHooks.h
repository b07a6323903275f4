#pragma once

#include "game/progression/IEffectSounds.h"

namespace ExpansionMap
{

// Fills the sound hooks of the floors below with the audio manager's effects: the screen registry's
// button click and the server popup's appear sound. Each plays nothing while there is no audio manager.
void FillSoundHooks();

// The stone's, the corals' and the coral sets' effects (the stone's bubbles among them), from the audio
// manager; nothing while there is none.
class EffectSoundsService final : public IEffectSounds
{
public:
    void PlayEffectSound(std::string_view sound) override;
    void PlayRandomBubbleSound() override;
};

} // namespace ExpansionMap
