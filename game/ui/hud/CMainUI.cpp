/*
 * Runs the HUD's main panel: the cost bar with its counters, the main and social menus with their
 * tabs, and the open and close animation. Awake has to come first, since it finds the widgets the
 * other methods work on; Initialize then subscribes to game messages, shows the cost bar and fills
 * the counters. Values are written by the OnRefresh methods, while the OnEffect methods punch an
 * icon or show the gain text. A menu change goes through Show_View and then to that menu's tab
 * group. The flag is_on_ records whether the panel is open and gates the gain text and the fish
 * management button.
 */
#include "game/ui/hud/CMainUI.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IHudCamera.h"
#include "game/ui/ITutorials.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/hud/IHudFish.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/ui/hud/IHudShop.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kCost = "Main_Container/Container_Cost/Menu_Cost";
constexpr const char* kCostSet = "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set";
constexpr float kIconPunchScale = 1.2f;
constexpr float kIconPunchSeconds = 0.1f;
constexpr float kGainFadeSeconds = 1.0f;

std::string Path(const char* base, const char* rest)
{
    return std::string(base) + "/" + rest;
}

// Gives 0 for a missing, empty or inactive text, so a hidden gain adds nothing to the background
// width. Colour plays no part: a text that is still fading counts in full.
float TextWidth(const lumar::ui::Text* text)
{
    if (text == nullptr || text->text.empty() || !text->gameObject().activeSelf())
        return 0.0f;
    return text->preferredWidth();
}

} // namespace

void CMainUI::Awake()
{
    text_vitality_total = Get<lumar::ui::Text>(Path(kCost, "Cost_Heart/Text"));
    text_vitality_get = Get<lumar::ui::Text>(Path(kCost, "Cost_Heart/Text/Text_Plus"));
    text_cash = Get<lumar::ui::Text>(Path(kCostSet, "Cost_Pearl/Icon_Set/Text"));
    text_fish = Get<lumar::ui::Text>(Path(kCost, "Container_Cost/Cost_Fish/Icon_Set/Text"));
    text_vitality_tap = Get<lumar::ui::Text>(Path(kCostSet, "Cost_Heart_Tab/Icon_Set/Text"));
    text_vitality_sec = Get<lumar::ui::Text>(Path(kCostSet, "Cost_Heart_Sec/Icon_Set/Text"));
    bg_vitality_get = Get<lumar::ui::RectTransform>(Path(kCost, "Cost_Heart"));
    // The base width is taken once, before ApplyGainBackground first resizes the bar.
    // GainBackgroundWidth adds the text widths to it; starting from the current width instead
    // would make the bar grow with each update.
    if (bg_vitality_get != nullptr)
        size_bg_vitality_get = bg_vitality_get->sizeDelta().x;
    icon_tap_ = Get(Path(kCostSet, "Cost_Heart_Tab/Icon_Set"));
    icon_sec_ = Get(Path(kCostSet, "Cost_Heart_Sec/Icon_Set"));
    icon_cash_ = Get(Path(kCostSet, "Cost_Pearl/Icon_Set"));
    icon_fish_ = Get(Path(kCost, "Container_Cost/Cost_Fish/Icon_Set"));
    obj_menu_cost = Get(kCost);
    obj_social_newicon =
        Get("Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Inbox/Icon_Noti/Icon_New");
    obj_social_videoicon =
        Get("Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Inbox/Icon_Noti/Icon_Video");
    orbitCameraLimitY = Get<lumar::ui::RectTransform>("Main_Container/CameraLimitY");
    obj_fish_noti = Get("Main_Container/Container_Coming");
    // The static Show and Hide of the slot look for this component on obj_fish_noti, so without it
    // they would do nothing.
    if (obj_fish_noti != nullptr && obj_fish_noti->GetComponent<CMainNextFishNotiSlot>() == nullptr)
        obj_fish_noti->AddComponent<CMainNextFishNotiSlot>();
    CUIManager::set_active_obj(obj_fish_noti, false);

    // The positions are fixed: index 0 has to be the main menu and index 1 the social menu,
    // because the tab setup below and both OnChangeMenu overloads index the list directly.
    list_base_menus[0] = {MENUTYPE_BASE::MAIN, Get("Main_Container/Container/Main_Menu"),
                          Get("Main_Container/Container/Bottom_Menu/Bottom_Main"), nullptr};
    list_base_menus[1] = {MENUTYPE_BASE::SOCIAL, Get("Main_Container/Container/Social_Menu"),
                          Get("Main_Container/Container/Bottom_Menu/Bottom_Social"), nullptr};
    for (MenuBaseClass& menu : list_base_menus)
    {
        if (menu.obj_menu != nullptr)
            menu.buttonViewEffect = &menu.obj_menu->AddComponent<CButtonViewEffectManager>();
    }

    CUIManager::set_active_obj(Get("Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Quest"), false);
    CUIManager::set_active_obj(obj_social_newicon, false);
    CUIManager::set_active_obj(obj_social_videoicon, false);

    if (lumar::GameObject* container = Get("Main_Container"))
    {
        animator_main = container->GetComponent<lumar::anim::Animator>();
        if (animator_main == nullptr)
            animator_main = &container->AddComponent<lumar::anim::Animator>();
        if (animator_main->controller() == nullptr)
            animator_main->LoadController("UI/anim/Main_UI_Container");
    }
    if (lumar::GameObject* fishText = Get(Path(kCost, "Button_Fish/Text")))
    {
        auto* key = fishText->GetComponent<lumar::ui::LocalizedText>();
        if (key == nullptr)
            key = &fishText->AddComponent<lumar::ui::LocalizedText>();
        key->SetKey("panel_main_managebtn");
    }
    // The bar stays hidden until ShowCostBar runs, which Initialize sees to.
    HideCostBar();

    lumar::Weak<CMainUI> self(this);
    auto bind = [this, self](const char* path, void (CMainUI::*action)())
    {
        CUIManager::add_button_event(Get(path),
                                     [self, action]
                                     {
                                         if (CMainUI* ui = self.get())
                                             (ui->*action)();
                                     });
    };
    bind("Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Close", &CMainUI::OnClose);
    bind("Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Close", &CMainUI::OnClose);
    bind("Main_Container/Container/Bottom_Menu/Bottom_Shop/Btn_Close", &CMainUI::OnClose);
    bind("Main_Container/Container_Cost/Menu_Cost/Button_Fish", &CMainUI::OnClickFishManagement);

    lumar::GameObject* parent = &gameObject();
    if (list_base_menus[0].buttonViewEffect != nullptr)
    {
        const char* kButtons[] = {"Btn_Stone", "Btn_Coral", "Btn_Animal", "Btn_Shop"};
        const char* kViews[] = {"Content_Stone", "Content_Coral", "Content_Fish", "Content_Shop"};
        std::vector<CButtonViewEffectManager::MenuClass> tabs;
        // The position i is also the number given to the tab, and OnChangeMenu passes a
        // MENUTYPE_MAIN value cast to int, so the order of these two arrays has to match that
        // enum. For example, i = 2 pairs Btn_Animal with Content_Fish.
        for (int i = 0; i < 4; ++i)
            tabs.emplace_back(
                i, Get(std::string("Main_Container/Container/Bottom_Menu/Bottom_Main/") + kButtons[i]),
                Get(std::string("Main_Container/Container/Main_Menu/") + kViews[i]));
        list_base_menus[0].buttonViewEffect->Initialize(std::move(tabs), parent);
    }
    if (list_base_menus[1].buttonViewEffect != nullptr)
    {
        std::vector<CButtonViewEffectManager::MenuClass> tabs;
        tabs.emplace_back(0, Get("Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Inbox"),
                          Get("Main_Container/Container/Social_Menu/Content_Social"));
        tabs.emplace_back(1, Get("Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Ranking"),
                          Get("Main_Container/Container/Social_Menu/Content_Rank"));
        list_base_menus[1].buttonViewEffect->Initialize(std::move(tabs), parent);
    }
    // The social tabs' views are not built yet: a tap on a tab reaches its feature or the notice.
    for (auto [path, tab] :
         {std::pair{"Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Inbox", MENUTYPE_SOCIAL::MAILBOX},
          std::pair{"Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Ranking", MENUTYPE_SOCIAL::RANK}})
        CUIManager::add_button_event(Get(path), [tab] { Service<IHudScreens>::Get().ShowSocialTab(tab); });
}

// May be called again: the subscriptions are made once, but the cost bar and the counters are
// brought up to date on each call.
void CMainUI::Initialize()
{
    if (!initialized_)
    {
        lumar::Weak<CMainUI> self(this);
        auto on = [&](GAME_MESSAGE message, void (*call)(CMainUI&, const GameMessageArgs&))
        {
            handlers_.Add(message,
                          [self, call](const GameMessageArgs& args)
                          {
                              if (CMainUI* ui = self.get())
                                  call(*ui, args);
                          });
        };
        // The cost bar is taken away while a fish is being created or the camera popup is up, and
        // the matching end message brings it back.
        on(GAME_MESSAGE::START_CREATE_FISH, [](CMainUI& ui, const GameMessageArgs&) { ui.HideCostBar(); });
        on(GAME_MESSAGE::FINISH_CREATE_FISH,
           [](CMainUI& ui, const GameMessageArgs& a) { ui.OnFinishCreateFish(a); });
        on(GAME_MESSAGE::SHOW_POPUP_GIFTBOX,
           [](CMainUI& ui, const GameMessageArgs& a) { ui.ShowAni_Main_Close(a); });
        on(GAME_MESSAGE::SHOW_POPUP_CAMERA, [](CMainUI& ui, const GameMessageArgs&) { ui.HideCostBar(); });
        on(GAME_MESSAGE::HIDE_POPUP_CAMERA, [](CMainUI& ui, const GameMessageArgs&) { ui.ShowCostBar(); });
        // Stays false if no subscription is held, so that the next call tries again.
        initialized_ = !handlers_.empty();
    }
    ShowCostBar();
    OnEnable();
}

// Refills the counters from the current user. Without a live user it returns before the first one,
// and the old texts stay as they are.
void CMainUI::OnEnable()
{
    CUser* user = CUser::Current();
    if (user == nullptr || user->isDestroyed())
        return;
    OnRefresh_Vitality(user->userData().vitality.GetCurrentVitality());
    // With a known amount, OnRefresh_Cash also punches the pearl icon; with none, the text becomes
    // a plain 0 and the icon stays still.
    if (const std::optional<std::int64_t> pearls = Service<IHudShop>::Get().Pearls())
        OnRefresh_Cash(*pearls);
    else if (text_cash != nullptr)
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        text_cash->text = "0";
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
    OnRefresh_Fish();
    OnRefresh_Vitality_Tap();
    OnRefresh_Vitality_Sec();
}

void CMainUI::OnDestroy()
{
    handlers_.Clear();
}

void CMainUI::ShowCostBar()
{
    // A request that arrives during the creation effect, for instance from closing the camera
    // popup, is dropped and not remembered; a later call has to show the bar.
    if (Service<IHudFish>::Get().IsPlayCreationEffect())
        return;
    CUIManager::set_active_obj(obj_menu_cost, true);
    // The slot comes back only with a fish to announce (none left keeps it hidden).
    CMainNextFishNotiSlot::Show();
}

void CMainUI::HideCostBar()
{
    CUIManager::set_active_obj(obj_menu_cost, false);
    CUIManager::set_active_obj(obj_fish_noti, false);
}

void CMainUI::OnFinishCreateFish(const GameMessageArgs& args)
{
    // Comes before the tutorial check so that the bar returns even when the fish menu is held
    // back. Outside a tutorial the message's first argument is handed on to that menu, or an empty
    // value if there is none.
    ShowCostBar();
    if (Service<ITutorials>::Get().IsTutorialPlaying())
        return;
    Service<IHudScreens>::Get().ShowFishMenu(args.empty() ? std::any() : args.front());
}

void CMainUI::OnRefresh_Vitality(const BigInteger& amount)
{
    if (text_vitality_total != nullptr)
        text_vitality_total->text = NumberUtil::StringTrans(amount, 3);
    // A new total can be wider or narrower than the old one, so the background behind it is
    // measured again.
    StartGainBackground();
}

void CMainUI::OnRefresh_Cash(std::int64_t amount)
{
    if (text_cash != nullptr)
        text_cash->text = std::to_string(amount);
    RestartScale(icon_cash_);
}

void CMainUI::OnRefresh_Fish()
{
    if (text_fish == nullptr)
        return;
    IHudFish& fish = Service<IHudFish>::Get();
    const int live = fish.LiveFishCount();
    const int max = fish.MaxLiveFishCount();
    // Living fish over the limit: 3 of 10 reads as 3/10.
    text_fish->text = std::to_string(live) + "/" + std::to_string(max);
}

void CMainUI::OnRefresh_Vitality_Tap()
{
    if (text_vitality_tap != nullptr)
        text_vitality_tap->text = NumberUtil::StringTrans(CStoneManager::GetStoneValue(), 3);
}

void CMainUI::OnRefresh_Vitality_Sec()
{
    if (text_vitality_sec != nullptr)
        text_vitality_sec->text = NumberUtil::StringTrans(CCoralManager::GetCoralValueAll(), 3);
}

// Shows the vitality just gained as a plus text that fades out within kGainFadeSeconds, then has
// the background resized to fit.
void CMainUI::OnEffect_VitalityGet(const BigInteger& amount)
{
    if (text_vitality_get != nullptr)
    {
        // A fade left over from the previous gain would go on lowering the alpha that is set back
        // to 1 below, so it is ended first.
        lumar::ui::Tweens::Kill(*text_vitality_get);
        // A zero or negative amount, or a closed panel, hides the gain text. Clearing and
        // deactivating it also makes TextWidth return 0 for it.
        if (!(amount > BigInteger()) || !is_on_)
        {
            text_vitality_get->text.clear();
            text_vitality_get->gameObject().SetActive(false);
        }
        else
        {
            glm::vec4 color = text_vitality_get->color;
            color.a = 1.0f;
            text_vitality_get->color = color;
            text_vitality_get->text = "+ " + NumberUtil::StringTrans(amount, 3);
            lumar::ui::Tweens::Fade(*text_vitality_get, 0.0f, kGainFadeSeconds);
            text_vitality_get->gameObject().SetActive(true);
        }
    }
    // Has to follow the text changes, because on an inactive HUD the width is measured at once.
    StartGainBackground();
}

void CMainUI::OnEffect_Fish()
{
    RestartScale(icon_fish_);
}

void CMainUI::OnEffect_Vitality_Tap()
{
    RestartScale(icon_tap_);
}

void CMainUI::OnEffect_Vitality_Sec()
{
    RestartScale(icon_sec_);
}

// Punches an icon: up to 1.2 times its size in 0.1 seconds, then back to 1 in another 0.1. Ending
// the running tween and resetting the scale first lets quick repeats start from the normal size
// instead of from wherever the last punch had got to.
void CMainUI::RestartScale(lumar::GameObject* iconSet)
{
    if (iconSet == nullptr)
        return;
    lumar::Transform& t = iconSet->transform();
    lumar::ui::Tweens::Kill(t);
    t.SetLocalScale(glm::vec3(1.0f));
    // The second tween starts only when the first has finished, and the icon may be gone by then,
    // so the callback goes through a weak handle.
    lumar::Weak<lumar::Transform> weak(&t);
    lumar::ui::Tweens::Scale(t, glm::vec3(kIconPunchScale, kIconPunchScale, 1.0f), kIconPunchSeconds)
        ->OnComplete(
            [weak]
            {
                if (lumar::Transform* back = weak.get())
                    lumar::ui::Tweens::Scale(*back, glm::vec3(1.0f), kIconPunchSeconds);
            });
}

// Adds both text widths and a margin to the base width; the margin is 20 with a visible gain and
// 10 without. With a base of 60 and a total text of 80, the result is 60 + 80 + 0 + 10 = 150, and
// a gain text of 50 makes it 60 + 80 + 50 + 20 = 210.
float CMainUI::GainBackgroundWidth() const
{
    const float gain = TextWidth(text_vitality_get);
    return size_bg_vitality_get + TextWidth(text_vitality_total) + gain + (gain > 0.0f ? 20.0f : 10.0f);
}

void CMainUI::ApplyGainBackground()
{
    if (bg_vitality_get == nullptr)
        return;
    // Only the width changes; the height is passed back as it was.
    bg_vitality_get->SetSizeDelta({GainBackgroundWidth(), bg_vitality_get->sizeDelta().y});
}

// Brings the background to the width of its texts: at once on an inactive HUD, where the coroutine
// is not used, and otherwise at the end of the frame.
void CMainUI::StartGainBackground()
{
    if (!gameObject().activeInHierarchy())
    {
        ApplyGainBackground();
        return;
    }
    // One pending run is enough. It reads the texts only when it resumes, so several changes
    // within a frame, such as a new total and a new gain, are covered by a single resize.
    if (gainRoutine_.isRunning())
        return;
    gainRoutine_ = StartCoroutine(GainBackgroundRoutine());
}

lumar::Routine CMainUI::GainBackgroundRoutine()
{
    co_await lumar::WaitForEndOfFrame{};
    ApplyGainBackground();
}

// Shows the menu and bottom bar of one base type and hides those of the other. It does not choose
// a tab; the OnChangeMenu overloads do that afterwards.
void CMainUI::Show_View(MENUTYPE_BASE base)
{
    cur_base_type = base;
    for (const MenuBaseClass& menu : list_base_menus)
    {
        CUIManager::set_active_obj(menu.obj_menu, menu.type_base == base);
        CUIManager::set_active_obj(menu.obj_sub_bottom, menu.type_base == base);
    }
}

void CMainUI::OnChangeMenu(MENUTYPE_MAIN tab)
{
    // Show_View goes first because it sets cur_base_type, which OnChangeMenu_Parent uses to tell a
    // main tab from a social one.
    Show_View(MENUTYPE_BASE::MAIN);
    if (CButtonViewEffectManager* group = list_base_menus[0].buttonViewEffect)
        group->OnChangeMenu(static_cast<int>(tab));
}

void CMainUI::OnChangeMenu(MENUTYPE_SOCIAL tab)
{
    Show_View(MENUTYPE_BASE::SOCIAL);
    if (CButtonViewEffectManager* group = list_base_menus[1].buttonViewEffect)
        group->OnChangeMenu(static_cast<int>(tab));
}

// Records the chosen tab. The same number means different tabs in the two menus, so cur_base_type
// has to be current before this is called: 1 is stored as a MENUTYPE_MAIN under MAIN and as a
// MENUTYPE_SOCIAL otherwise.
void CMainUI::OnChangeMenu_Parent(int type)
{
    if (cur_base_type == MENUTYPE_BASE::MAIN)
        cur_main_type = static_cast<MENUTYPE_MAIN>(type);
    else
        cur_social_type = static_cast<MENUTYPE_SOCIAL>(type);
}

// Leaves the closing to the bottom bar if there is one, and plays this panel's own close animation
// only when there is none.
void CMainUI::OnClose()
{
    if (CMainDefault* bottom = CUIManager::Instance().get_component<CMainDefault>())
        bottom->Show_Default();
    else
        ShowAni_Main_Close();
}

void CMainUI::ShowAni_Main_Open()
{
    is_on_ = true;
    if (animator_main != nullptr)
        animator_main->SetBool(KEY_MAIN_ISOPEN, true);
    // Opening and closing share cameraRoutine_. Stopping the old run first keeps two of them from
    // setting the camera limit side by side when the panel is toggled quickly.
    StopCoroutine(cameraRoutine_);
    if (gameObject().activeInHierarchy())
        cameraRoutine_ = StartCoroutine(CameraLimitRoutine());
}

// The arguments are ignored; the parameter lets the SHOW_POPUP_GIFTBOX handler and OnClose share
// this method.
void CMainUI::ShowAni_Main_Close(const GameMessageArgs&)
{
    is_on_ = false;
    if (animator_main != nullptr)
        animator_main->SetBool(KEY_MAIN_ISOPEN, false);
    StopCoroutine(cameraRoutine_);
    if (gameObject().activeInHierarchy())
        cameraRoutine_ = StartCoroutine(CameraLimitRoutine());
}

// Passes the height of the CameraLimitY marker to the orbit camera again and again, since one
// reading at the start would miss any later movement of the marker. It ends early once there is no
// orbit camera, and without a marker it sets no limit.
lumar::Routine CMainUI::CameraLimitRoutine()
{
    float total = 0.0f;
    while (Service<IHudCamera>::Get().HasOrbitCamera())
    {
        if (orbitCameraLimitY != nullptr)
        {
            const lumar::ui::Rect r = orbitCameraLimitY->CanvasRect();
            float y = r.center().y;
            // The camera limit is given in screen coordinates, so the marker's centre is converted
            // through the canvas; without a canvas its own y is used as it stands.
            if (lumar::ui::Canvas* canvas = CUIManager::Instance().canvas())
                y = canvas->CanvasToScreen(r.center()).y;
            Service<IHudCamera>::Get().SetOrbitLimitPosY(y);
        }
        co_await lumar::WaitForSeconds{0.1f};
        total += lumar::Time::deltaTime();
        if (total >= kCameraLimitSeconds)
            break;
    }
}

void CMainUI::OnClickFishManagement()
{
    // A tap on the fish button counts only while the panel is open.
    if (!is_on_)
        return;
    Service<IHudScreens>::Get().ShowFishManagement();
}

void CMainUI::RefreshShop()
{
    Service<IHudShop>::Get().RefreshShop();
}

// Switches to the shop tab first and then asks the shop for its pearl section. It does not open
// the panel itself, and without a HUD it does nothing.
void CMainUI::ShowPearlShop()
{
    CMainUI* ui = CUIManager::Instance().get_component<CMainUI>();
    if (ui == nullptr)
        return;
    ui->OnChangeMenu(MENUTYPE_MAIN::SHOP);
    Service<IHudShop>::Get().ShowShopPearlTab();
}

void CMainUI::PopupGuideAndShowPearlShop()
{
    CPopupDialog::Show_TwoBtn_Assemble(false, "popup_pearlnoti_title", "popup_pearlnoti_desc",
                                       CPopupDialog::BUTTON_KEY::CANCEL, CPopupDialog::BUTTON_KEY::CONFIRM,
                                       [](DIALOG_CALLBACK result)
                                       {
                                           // Only the right button leads on to the shop; any other
                                           // result ends here without a change.
                                           if (result == DIALOG_CALLBACK::TWOBTN_RIGHT)
                                               ShowPearlShop();
                                       });
}

} // namespace ExpansionMap
