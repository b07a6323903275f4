/*
 * Shows the stone's speech bubble: at a fixed interval it picks a random line, and in between it
 * keeps the bubble over the stone's talk anchor. Messages about the stone's visibility and the
 * popup camera decide whether a line may appear, together with the player's option. The
 * localisation key of the current line is kept, so the text can be fetched again when the language
 * changes. Handlers and the listener capture this object and are removed on destruction.
 */
#include "game/progression/CStoneTalk.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/Utility.h"
#include "game/progression/CStone.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CStoneTalk::Initialize(lumar::Transform* pos)
{
    // An empty key makes RefreshText do nothing, so a language change before the first line leaves
    // the text alone.
    currentLocalKey.clear();
    transform_pos = pos;
    lumar::Transform* bubble = transform().Find("Obj");
    obj = bubble != nullptr ? &bubble->gameObject() : nullptr;
    animator = bubble != nullptr ? bubble->gameObject().GetComponent<lumar::anim::Animator>() : nullptr;
    lumar::Transform* text = transform().Find("Obj/Text_Set/Text");
    text_talk = text != nullptr ? text->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
    // The stone counts as visible until a CHANGE_STONE_LOOKING message says otherwise.
    isStoneLooking = true;
    isEnableTalk = true;
    timer_talk = INTERVAL;

    // Has to run before user_ is replaced, since the old ids belong to the old user. It also keeps
    // a second Initialize from registering everything twice.
    Unregister();
    CUser* user = CUser::Current();
    user_ = user;
    if (user != nullptr)
    {
        handlers_.emplace_back(GAME_MESSAGE::CHANGE_STONE_LOOKING,
                               user->RegisterMessageHandler(
                                   GAME_MESSAGE::CHANGE_STONE_LOOKING, [this](const GameMessageArgs& args)
                                   { OnChangeStoneLooking(GetGameMessageArg<bool>(args, 0)); }));
        handlers_.emplace_back(GAME_MESSAGE::SHOW_POPUP_CAMERA,
                               user->RegisterMessageHandler(GAME_MESSAGE::SHOW_POPUP_CAMERA,
                                                            [this](const GameMessageArgs&)
                                                            { OnShowPopupCamera(); }));
        handlers_.emplace_back(GAME_MESSAGE::HIDE_POPUP_CAMERA,
                               user->RegisterMessageHandler(GAME_MESSAGE::HIDE_POPUP_CAMERA,
                                                            [this](const GameMessageArgs&)
                                                            { OnHidePopupCamera(); }));
    }
    languageListener_ = lumar::ui::Localization::Shared().AddListener([this] { RefreshText(); });
}

void CStoneTalk::Show()
{
    if (!IsEnable())
        return;
    currentLocalKey = fmt::format(kLineKeyFormat, Utility::GetRandomRange(1, kLineCount));
    RefreshText();
    if (lumar::GameObject* bubble = obj.get())
        bubble->SetActive(true);
    if (lumar::anim::Animator* a = animator.get())
        a->SetTrigger(KEY_ANI_SHOW);
}

void CStoneTalk::Hide()
{
    // Only fires the animation and leaves the object active, unlike OnShowPopupCamera, which
    // switches it off at once.
    if (lumar::anim::Animator* a = animator.get())
        a->SetTrigger(KEY_ANI_HIDE);
}

bool CStoneTalk::IsEnable() const
{
    CUser* user = user_.get();
    const bool option = user != nullptr && user->optionData().isStoneTalk();
    return option && isEnableTalk && isStoneLooking;
}

void CStoneTalk::RefreshText()
{
    if (currentLocalKey.empty())
        return;
    if (lumar::ui::Text* text = text_talk.get())
        text->SetText(lumar::ui::Localization::Shared().Get(currentLocalKey));
}

void CStoneTalk::OnChangeStoneLooking(bool visible)
{
    // Hides only on the change from visible to not visible, so a repeated false doesn't fire the
    // trigger again.
    if (!visible && isStoneLooking)
        Hide();
    isStoneLooking = visible;
}

void CStoneTalk::OnShowPopupCamera()
{
    isEnableTalk = false;
    if (lumar::GameObject* bubble = obj.get())
        bubble->SetActive(false);
}

void CStoneTalk::OnHidePopupCamera()
{
    // Only lifts the block; the bubble itself returns with the next successful Show.
    isEnableTalk = true;
}

void CStoneTalk::FollowAnchor()
{
    lumar::Transform* anchor = transform_pos.get();
    // The anchor can be missing or destroyed, so it is searched for again on each frame until a
    // stone provides one.
    if (anchor == nullptr)
    {
        CStone* stone = lumar::GameObject::FindObjectOfType<CStone>();
        anchor = stone != nullptr ? stone->pos_talk() : nullptr;
        transform_pos = anchor;
    }
    lumar::GameObject* bubble = obj.get();
    const lumar::render::Camera* camera = lumar::render::Camera::main();
    if (anchor == nullptr || bubble == nullptr || camera == nullptr)
        return;
    auto* rect = bubble->GetComponent<lumar::ui::RectTransform>();
    lumar::ui::Canvas* canvas = GetComponentInParent<lumar::ui::Canvas>();
    if (rect == nullptr || canvas == nullptr)
        return;
    // World position to screen, then to canvas units; the vec2 conversion drops the depth.
    const glm::vec3 screen = camera->WorldToScreenPoint(anchor->position());
    rect->SetAnchoredPosition(canvas->ScreenToCanvas(glm::vec2(screen)));
}

void CStoneTalk::Update()
{
    FollowAnchor();
    timer_talk -= lumar::Time::deltaTime();
    if (timer_talk <= 0.0f)
    {
        // Restarted even if Show refuses, so a blocked line is skipped and the next attempt comes
        // a full interval later.
        timer_talk = INTERVAL;
        Show();
    }
}

void CStoneTalk::Unregister()
{
    // If the user is already gone, the stored ids are simply forgotten.
    if (CUser* user = user_.get())
        for (const auto& [message, id] : handlers_)
            user->UnregisterMessageHandler(message, id);
    handlers_.clear();
    // Zero stands for no listener, and resetting to it makes a repeated call do nothing.
    if (languageListener_ != 0)
        lumar::ui::Localization::Shared().RemoveListener(languageListener_);
    languageListener_ = 0;
}

void CStoneTalk::OnDestroy()
{
    Unregister();
}

} // namespace ExpansionMap
