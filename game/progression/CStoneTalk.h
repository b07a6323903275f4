#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "game/frame/MessageHandlerRegistry.h"

namespace ExpansionMap
{

class CUser;

// The stone's speech bubble, on the screen registry's "UI_StoneTalk": follows the stone's talk anchor
// and shows a random line every INTERVAL seconds while the talk option is on, the stone is in view
// and no photo pop-up is open.
class CStoneTalk : public lumar::Component
{
public:
    static constexpr std::string_view KEY_ANI_SHOW = "Show";
    static constexpr std::string_view KEY_ANI_HIDE = "Hide";
    static constexpr std::string_view kLineKeyFormat = "stone_talk_{}";
    static constexpr int kLineCount = 50;
    static constexpr float INTERVAL = 10.0f; // seconds of game time between two lines

    // Anchors the bubble at pos, finds its parts ("Obj", "Obj/Text_Set/Text") and registers its
    // handlers on the current player object.
    void Initialize(lumar::Transform* pos);
    // A random line, when IsEnable().
    void Show();
    // Plays the hide animation; the bubble stays active.
    void Hide();
    // The talk option, no photo pop-up and the stone in view.
    bool IsEnable() const;
    // The current line's text in the current language; nothing before the first line.
    void RefreshText();

    void OnChangeStoneLooking(bool visible);
    void OnShowPopupCamera();
    void OnHidePopupCamera();

    void Update() override;
    void OnDestroy() override;

    lumar::Weak<lumar::Transform> transform_pos;
    lumar::Weak<lumar::ui::Text> text_talk;
    lumar::Weak<lumar::anim::Animator> animator;
    lumar::Weak<lumar::GameObject> obj;
    float timer_talk = INTERVAL;
    bool isStoneLooking = true;
    bool isEnableTalk = true;
    std::string currentLocalKey;

private:
    void FollowAnchor();
    void Unregister();

    lumar::Weak<CUser> user_;
    std::vector<std::pair<GAME_MESSAGE, MessageHandlerRegistry::HandlerId>> handlers_;
    int languageListener_ = 0;
};

} // namespace ExpansionMap
