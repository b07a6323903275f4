/*
 * Finds the stone's parts in the map, then shows what happens to the stone: taps as an effect and
 * a label at the heart, level-ups and bonuses on the HUD and the stone tab, and the evolution
 * level as a clip on the ground. Initialize has to run first, because it fills the references that
 * the later calls test. Both kinds of tap meet in ShowTap.
 */
#include "game/ui/menus/CStoneView.h"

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
#include "game/ui/menus/MainMenuTabs.h"
#include "game/ui/menus/ProgressViewParts.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
using namespace ProgressViewParts;

void CStoneView::Initialize(lumar::Transform* mapRoot)
{
    lumar::Transform* root = Under(mapRoot, "bg_stone_01");
    stoneRoot = root;
    if (lumar::Transform* ground = Under(root, "bg_ground/bg_ground_003"))
        animStone = ground->gameObject().GetComponent<lumar::anim::Animation>();
    heart_pos = Under(root, "bg_stone/pos_heart");
    lumar::Transform* target = Under(root, "bg_stone/bg_stone_default/bg_stone_default/collider");
    cameraTargetStone = target;
    SendToUser(GAME_MESSAGE::STONE_CREATE, MakeGameMessageArgs(target));
    hearLabelPrefab = lumar::Resources::Exists(kHeartLabelPrefab);
    // Taps later send GEN_EFFECT_POOL_STONE_TAP, so the pool is requested here, ahead of the first
    // one.
    SendToUser(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::STONE_TAP));
}

void CStoneView::LateInitialize() {}

void CStoneView::ShowTap(const BigInteger& tapAmount, float scaleX, float scaleY)
{
    const bool photoOpen = Hud().IsPhotoPopupOpen();
    lumar::Transform* heart = heart_pos.get();
    // These tests hold back only the effect and the label. The HUD total below is redrawn in any
    // case, since a tap counts even when it is not shown.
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
    // Artifact taps carry no scale of their own, so the label gets the neutral 1.0 on both axes.
    ShowTap(tapAmount, 1.0f, 1.0f);
}

void CStoneView::OnStoneLevelupResult()
{
    Hud().RefreshVitality();
    Hud().RefreshVitalityTap();
    Hud().EffectVitalityTap();
    if (CMainMenuStone* tab = MainMenuTabs::Stone())
    {
        tab->OnRefresh_Stone();
        tab->OnRefresh_SkillState();
    }
}

void CStoneView::OnStoneBonusUpResult(const BigInteger& bonus)
{
    Hud().ShowToast(lumar::ui::Localization::Shared().GetFormat("textlog_vitalbonus",
                                                                {NumberUtil::StringTrans(bonus, 3)}),
                    "IC_Stone");
}

// Level 1 plays mot_003 but rests on the end of mot_004, and level 2 plays mot_005 but rests on
// mot_006. Level 0 uses mot_002 for both, and any value outside 0 to 2 uses mot_006 for both.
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
    // Without the ground's animation or a current user the ground keeps its present look.
    if (animStone == nullptr || user == nullptr)
        return;
    // The level is read from the user's data, not passed in, so the data must already hold the new
    // level when this is called.
    const auto clips = EvolutionClips(user->userData().stone.evolutionLevel);
    if (playAnimation)
        animStone->Play(clips.first);
    else
        AnimationExtensions::PlayEndframe(*animStone, clips.second);
}

// ---- coral view ----

} // namespace ExpansionMap
