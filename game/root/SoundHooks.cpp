/*
 * Forwards sound requests from the screens and the progression code to the audio manager. The
 * manager is fetched through AM() on every call and not cached here, so a null manager just makes
 * that one call silent.
 */
#include "game/root/SoundHooks.h"

#include "engine/core/Log.h"
#include "game/scene/AudioManager.h"

namespace ExpansionMap
{

namespace
{

void PlayNamed(std::string_view name)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->EffectClipNamed(name));
}

// Takes a pointer to member so that the clip is read from the manager only after the null check.
void PlayClip(lumar::audio::ClipPtr AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->*clip);
}

} // namespace

void EffectSoundsService::PlayEffectSound(std::string_view sound)
{
    PlayNamed(sound);
}

void EffectSoundsService::PlayRandomBubbleSound()
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayRandomBubbleSound();
}

void UiSoundsService::PlayButtonClick()
{
    PlayClip(&AudioManager::buttonClick);
}

void UiSoundsService::PlayAppearSound()
{
    PlayClip(&AudioManager::appear);
}

} // namespace ExpansionMap
