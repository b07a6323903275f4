#include "game/root/SoundHooks.h"

#include "engine/core/Log.h"
#include "game/progression/CCoralDyeManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/scene/AudioManager.h"
#include "game/screens/CPopupServer.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

namespace
{

struct EffectField
{
    std::string_view name;
    lumar::audio::ClipPtr AudioManager::*clip;
};
constexpr EffectField kEffects[] = {
    {"shutterSound", &AudioManager::shutterSound},
    {"fishGetSound", &AudioManager::fishGetSound},
    {"buttonClick", &AudioManager::buttonClick},
    {"buttonClick2", &AudioManager::buttonClick2},
    {"levelup", &AudioManager::levelup},
    {"bonusup", &AudioManager::bonusup},
    {"bubbleTouch", &AudioManager::bubbleTouch},
    {"notification", &AudioManager::notification},
    {"skill", &AudioManager::skill},
    {"skill_102002", &AudioManager::skill_102002},
    {"booster", &AudioManager::booster},
    {"achievementReward", &AudioManager::achievementReward},
    {"appear", &AudioManager::appear},
    {"stoneWakeup", &AudioManager::stoneWakeup},
    {"giftbix", &AudioManager::giftbix},
};

void PlayNamed(std::string_view name)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(EffectClipNamed(*audio, name));
}

void PlayClip(lumar::audio::ClipPtr AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->*clip);
}

} // namespace

lumar::audio::ClipPtr EffectClipNamed(const AudioManager& audio, std::string_view name)
{
    for (const EffectField& effect : kEffects)
    {
        if (effect.name == name)
            return audio.*effect.clip;
    }
    lumar::Log::Warning("audio manager: no effect sound {}", name);
    return nullptr;
}

void FillSoundHooks()
{
    CStoneManager::Hooks().playRandomBubbleSound = []
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->PlayRandomBubbleSound();
    };
    CStoneManager::Hooks().playEffectSound = &PlayNamed;
    CCoralManager::Hooks().playEffectSound = &PlayNamed;
    CCoralDyeManager::Hooks().playEffectSound = &PlayNamed;
    CUIManager::hooks().playButtonClick = [] { PlayClip(&AudioManager::buttonClick); };
    CPopupServer::hooks().playAppearSound = [] { PlayClip(&AudioManager::appear); };
}

} // namespace ExpansionMap
