#pragma once

#include "game/ui/IUiSounds.h"
#include "game/progression/IEffectSounds.h"

namespace ExpansionMap
{

// The screens' button click and the server popup's appear sound.
class UiSoundsService : public IUiSounds
{
public:
    void PlayButtonClick() override;
    void PlayAppearSound() override;
};

// Fills the sound hooks of the floors below with the audio manager's effects: the stone's bubbles
// and level-up sounds and the corals' and coral sets' effects. Each plays nothing while there is no
// audio manager.
void FillSoundHooks();

// The progress managers' named effects, from the audio manager; nothing while there is none.
class EffectSoundsService final : public IEffectSounds
{
public:
    void PlayEffectSound(std::string_view sound) override;
};

} // namespace ExpansionMap
