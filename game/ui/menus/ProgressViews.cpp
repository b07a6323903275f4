/*
 * Turns coral and stone results into HUD redraws, toasts and menu tab refreshes, and mounts the
 * two tabs in the main menu. The views keep no HUD or tab pointer: the HUD comes from its service
 * and a tab is looked up by path on each use, so a result that arrives before
 * MainMenuTabs::Attach() has run just skips the tab. CStoneView::Initialize() has to come before
 * taps and evolution results can show in the map, because it finds the heart and the ground
 * animation they need.
 */
#include "game/ui/menus/ProgressViews.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/frame/AnimationExtensions.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CStoneManager.h"
#include "game/tables/WorldEnums.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/menus/CMainMenuCoral.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/IProgressHud.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

IProgressHud& Hud()
{
    return Service<IProgressHud>::Get();
}

template <class T> T* TabAt(const char* path)
{
    lumar::GameObject* root = UIRoot::Get();
    if (root == nullptr)
        return nullptr;
    // Find gives null until AttachTab has put a tab of this name in its slot, so callers must
    // expect to get no tab.
    lumar::Transform* tab = root->transform().Find(path);
    return tab != nullptr ? tab->gameObject().GetComponent<T>() : nullptr;
}

lumar::Transform* Under(lumar::Transform* root, const char* path)
{
    return root != nullptr ? root->Find(path) : nullptr;
}

// A toast with the row's icon, or the drawn `fallback` when the atlas lacks it.
void Toast(const std::string& text, const std::string& icon, const char* fallback)
{
    Hud().ShowToast(text, MenuCellParts::AtlasSprite(icon) != nullptr ? icon : std::string(fallback));
}

void SendToUser(GAME_MESSAGE message, const GameMessageArgs& args)
{
    // Without a live user the message is dropped, not queued for later.
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(message, args);
}

} // namespace

namespace
{

void RefreshTab(CMainMenuCoral& tab)
{
    tab.Refresh();
}
void RefreshTab(CMainMenuStone& tab)
{
    tab.OnRefresh_Stone();
}

template <class T> bool AttachTab(const char* slotPath, const char* prefab)
{
    lumar::GameObject* root = UIRoot::Get();
    lumar::Transform* slot = root != nullptr ? root->transform().Find(slotPath) : nullptr;
    if (slot == nullptr)
    {
        lumar::Log::Error("main menu: no tab slot {}", slotPath);
        return false;
    }
    // Takes the part after the last slash, so UI/prefabs/menus/Content_Coral gives Content_Coral.
    // Slot path plus this name must spell kCoralPath or kStonePath, or Coral() and Stone() would
    // not find the tab.
    const std::string name = prefab + std::string_view(prefab).rfind('/') + 1;
    // A child of this name that already has the component is the tab from an earlier call; it is
    // refreshed instead of being loaded a second time.
    if (lumar::Transform* tab = slot->Find(name))
        if (T* attached = tab->gameObject().GetComponent<T>())
        {
            RefreshTab(*attached);
            return true;
        }
    lumar::GameObject* tab =
        lumar::Resources::Exists(prefab) ? lumar::Resources::Instantiate(prefab, slot) : nullptr;
    if (tab == nullptr)
    {
        lumar::Log::Error("main menu: the tab {} does not load", prefab);
        return false;
    }
    // The name is set explicitly because both the check above and TabAt look the tab up by it.
    tab->SetName(name);
    tab->AddComponent<T>();
    return true;
}

} // namespace

bool MainMenuTabs::Attach()
{
    // Both results are stored first so that a failed coral tab does not keep the stone tab from
    // being attached, as a short-circuiting && over the two calls would.
    const bool coral = AttachTab<CMainMenuCoral>(kCoralSlot, kCoralPrefab);
    const bool stone = AttachTab<CMainMenuStone>(kStoneSlot, kStonePrefab);
    return coral && stone;
}

CMainMenuCoral* MainMenuTabs::Coral()
{
    return TabAt<CMainMenuCoral>(kCoralPath);
}

CMainMenuStone* MainMenuTabs::Stone()
{
    return TabAt<CMainMenuStone>(kStonePath);
}

// ---- stone view ----

void CStoneView::Initialize(lumar::Transform* mapRoot)
{
    lumar::Transform* root = Under(mapRoot, "bg_stone_01");
    stoneRoot = root;
    // animStone stays null when the ground is not found, and evolution results are then ignored.
    if (lumar::Transform* ground = Under(root, "bg_ground/bg_ground_003"))
        animStone = ground->gameObject().GetComponent<lumar::anim::Animation>();
    heart_pos = Under(root, "bg_stone/pos_heart");
    lumar::Transform* target = Under(root, "bg_stone/bg_stone_default/bg_stone_default/collider");
    cameraTargetStone = target;
    // Sent even when the collider was not found; the target in the message is then null.
    SendToUser(GAME_MESSAGE::STONE_CREATE, MakeGameMessageArgs(target));
    hearLabelPrefab = lumar::Resources::Exists(kHeartLabelPrefab);
    SendToUser(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::STONE_TAP));
}

void CStoneView::LateInitialize() {}

void CStoneView::ShowTap(const BigInteger& tapAmount, float scaleX, float scaleY)
{
    const bool photoOpen = Hud().IsPhotoPopupOpen();
    lumar::Transform* heart = heart_pos.get();
    // Only the effect and the label depend on the stone being in view with no photo popup over it.
    // The vitality redraw below stays outside the condition, so the HUD's number keeps up with
    // taps that are not shown.
    if (CStoneManager::IsStoneLooking() && !photoOpen && heart != nullptr)
    {
        SendToUser(GAME_MESSAGE::GEN_EFFECT_POOL_STONE_TAP, MakeGameMessageArgs(heart));
        Hud().ShowTapLabel(NumberUtil::StringTrans(tapAmount, 3), heart->position(), scaleX, scaleY);
    }
    Hud().RefreshVitality();
}

void CStoneView::OnTapResult(const BigInteger& tapAmount, float effect_scale_x, float effect_scale_y)
{
    ShowTap(tapAmount, effect_scale_x, effect_scale_y);
}

void CStoneView::OnArtifactTapResult(const BigInteger& tapAmount)
{
    ShowTap(tapAmount, 1.0f, 1.0f);
}

void CStoneView::OnStoneLevelupResult()
{
    Hud().RefreshVitality();
    Hud().RefreshVitalityTap();
    Hud().EffectVitalityTap();
    if (CMainMenuStone* tab = MainMenuTabs::Stone())
        tab->OnRefresh_Stone();
}

void CStoneView::OnStoneBonusUpResult(const BigInteger& bonus)
{
    Toast(lumar::ui::Localization::Shared().GetFormat("textlog_vitalbonus",
                                                      {NumberUtil::StringTrans(bonus, 3)}),
          "IC_Stone", "icon_stone");
}

// Level 1 plays mot_003 and rests on the last frame of mot_004; level 2 uses mot_005 and mot_006
// in the same way. Level 0 has one clip for both uses. Levels from 3 up, and negative ones, take
// the default, which rests on the same clip as level 2.
std::pair<const char*, const char*> CStoneView::EvolutionClips(int evolutionLevel)
{
    switch (evolutionLevel)
    {
    case 0:
        return {"bg_ground_003_mot_002", "bg_ground_003_mot_002"};
    case 1:
        return {"bg_ground_003_mot_003", "bg_ground_003_mot_004"};
    case 2:
        return {"bg_ground_003_mot_005", "bg_ground_003_mot_006"};
    default:
        return {"bg_ground_003_mot_006", "bg_ground_003_mot_006"};
    }
}

void CStoneView::OnStoneEvolutionResult(bool playAnimation)
{
    CUser* user = CUser::Current();
    if (animStone == nullptr || user == nullptr)
        return;
    // The level is read from the user data and not passed in, so the data must already hold the
    // new level when this runs.
    const auto clips = EvolutionClips(user->userData().stone.evolutionLevel);
    if (playAnimation)
        animStone->Play(clips.first);
    else
        AnimationExtensions::PlayEndframe(*animStone, clips.second);
}

// ---- coral view ----

void CCoralView::Initialize(lumar::Transform* mapRoot)
{
    coralRoot = Under(mapRoot, "coral_main");
}

void CCoralView::OnCoralCreateResult()
{
    if (CMainMenuCoral* tab = MainMenuTabs::Coral())
        tab->Refresh();
    Hud().RefreshVitalitySec();
    Hud().EffectVitalitySec();
    Hud().RefreshFish();
    Hud().EffectFish();
}

void CCoralView::OnCoralLifeCoralResult(const BigInteger& coralVitality)
{
    Hud().RefreshVitality();
    Hud().EffectVitalityGet(coralVitality);
}

void CCoralView::OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time)
{
    // The listener is static, so all coral views share it, and outside code can assign it; calling
    // an empty std::function would throw.
    if (OnCoralLifeTimeProgress)
        OnCoralLifeTimeProgress(coral_idx, progress_time);
}

void CCoralView::OnRefresh()
{
    if (CMainMenuCoral* tab = MainMenuTabs::Coral())
        tab->Refresh();
}

void CCoralView::OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon_name)
{
    // The icon name comes with the message, unlike the stone's fixed one, so the fallback covers a
    // name that the atlas does not have.
    Toast(lumar::ui::Localization::Shared().GetFormat("textlog_vitalbonus",
                                                      {NumberUtil::StringTrans(bonus, 3)}),
          icon_name, "icon_coral");
}

// Leaves the coral tab alone; its cells are redrawn through OnRefresh().
void CCoralView::OnCoralLevelUp()
{
    Hud().RefreshVitalitySec();
    Hud().EffectVitalitySec();
}

} // namespace ExpansionMap
