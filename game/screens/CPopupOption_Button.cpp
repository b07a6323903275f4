/*
 * Turns one option flag of the current player into a switch with an "On" and an "Off" object.
 * Awake finds these objects and hooks the click, and Initialize picks the flag and draws it. A
 * click runs ChangeState, then a save, then Refresh, which reads the flag back from the player's
 * options. The flag lives in those options; is_on holds just the state last drawn.
 */
#include "game/screens/CPopupOption_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Selectable.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CMapManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
// Null when no child has that name, so obj_on and obj_off can stay null.
lumar::GameObject* Child(lumar::Component& self, const char* name)
{
    lumar::Transform* t = self.transform().Find(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}
} // namespace

void CPopupOption_Button::Awake()
{
    obj_on = Child(*this, "On");
    obj_off = Child(*this, "Off");
    // The click handler holds a weak reference, so a click that arrives after this component is
    // gone does nothing.
    lumar::Weak<CPopupOption_Button> self(this);
    CUIManager::add_button_event(&gameObject(),
                                 [self]
                                 {
                                     if (CPopupOption_Button* b = self.get())
                                         b->OnClickBtn();
                                 });
    button = gameObject().GetComponent<lumar::ui::Button>();
}

void CPopupOption_Button::Initialize(TYPE value)
{
    type = value;
    Refresh();
}

void CPopupOption_Button::Refresh()
{
    user = CUser::Current();
    is_on = GetState();
    CUIManager::set_active_obj(obj_on, is_on);
    CUIManager::set_active_obj(obj_off, !is_on);
}

bool CPopupOption_Button::GetState() const
{
    CUser* player = CUser::Current();
    if (player == nullptr)
        return false;
    const OptionData& options = player->optionData();
    switch (type)
    {
    case TYPE::SOUND_EFFECT:
        return options.isEffectSound();
    case TYPE::SOUND_BACKGROUND:
        return options.isAudioSound();
    case TYPE::PUSH_ALARM:
        return options.isPushAlarm();
    case TYPE::STONE_TALK:
        return options.isStoneTalk();
    case TYPE::POWER_SAVE:
        return options.isPowerSave();
    case TYPE::END:
        break;
    }
    return false;
}

void CPopupOption_Button::ChangeState(bool isOn)
{
    CUser* player = CUser::Current();
    if (player == nullptr)
        return;
    OptionData& options = player->optionData();
    // The audio manager may be missing; the flag is stored all the same and just the audible
    // effect is skipped.
    AudioManager* audio = AudioManager::AM();
    switch (type)
    {
    case TYPE::SOUND_EFFECT:
        options.set_isEffectSound(isOn);
        if (audio != nullptr)
        {
            audio->SetMuteEffectSpeaker(isOn);
            audio->SetMuteEnvironmentSpeaker(isOn);
        }
        break;
    case TYPE::SOUND_BACKGROUND:
        options.set_isAudioSound(isOn);
        if (audio != nullptr)
        {
            if (isOn)
                audio->PlayBGM();
            else
                audio->StopBGM();
        }
        break;
    case TYPE::PUSH_ALARM:
        options.set_isPushAlarm(isOn);
        break;
    case TYPE::STONE_TALK:
        options.set_isStoneTalk(isOn);
        break;
    case TYPE::POWER_SAVE:
        options.set_isPowerSave(isOn);
        // The flag is set first because the map manager takes its quality from these same options.
        if (CMapManager* map = lumar::GameObject::FindObjectOfType<CMapManager>())
            map->RefreshQualityOption(options);
        break;
    case TYPE::END:
        break;
    }
}

// The new value comes from the stored flag, not from is_on: a stored true gives
// ChangeState(false), and Refresh then shows "Off". Without a player nothing is written or saved,
// and the switch shows "Off".
void CPopupOption_Button::OnClickBtn()
{
    ChangeState(!GetState());
    if (CUser* player = CUser::Current())
        player->Save(false);
    Refresh();
}

} // namespace ExpansionMap
