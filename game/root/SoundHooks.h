#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace ExpansionMap
{

class AudioManager;

// Fills the sound hooks of the floors below with the audio manager's effects: the stone's bubbles
// and level-up sounds, the corals' and coral sets' effects, the screen registry's button click and
// the server popup's appear sound. Each plays nothing while there is no audio manager.
void FillSoundHooks();

// The effect clip of the audio manager that a hook names by its field ("levelup", "bonusup",
// "appear", ...); null (logged) for a name that is no effect clip.
lumar::audio::ClipPtr EffectClipNamed(const AudioManager& audio, std::string_view name);

} // namespace ExpansionMap
