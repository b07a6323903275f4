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

// The stone's, the corals' and the coral sets' effects (the stone's bubbles among them), from the audio
// manager; nothing while there is none.
class EffectSoundsService final : public IEffectSounds
{
public:
    void PlayEffectSound(std::string_view sound) override;
    void PlayRandomBubbleSound() override;
};

} // namespace ExpansionMap
