#include "game/root/SoundHooks.h"

#include "engine/core/Log.h"
#include "game/scene/AudioManager.h"
#include "game/screens/CPopupServer.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

namespace
{

void PlayNamed(std::string_view name)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->EffectClipNamed(name));
}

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

void FillSoundHooks()
{
    CUIManager::hooks().playButtonClick = [] { PlayClip(&AudioManager::buttonClick); };
    CPopupServer::hooks().playAppearSound = [] { PlayClip(&AudioManager::appear); };
}

} // namespace ExpansionMap
