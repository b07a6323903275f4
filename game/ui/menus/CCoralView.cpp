/*
 * Turns coral events into redraws of the HUD and the coral tab. A handler that changes a HUD
 * figure first refreshes it and then plays its effect, so the effect runs over the new value. No
 * coral figures are kept here; the HUD and the tab are told to redraw themselves.
 */
#include "game/ui/menus/CCoralView.h"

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

void CCoralView::Initialize(lumar::Transform* mapRoot)
{
    coralRoot = Under(mapRoot, "coral_main");
}

void CCoralView::OnCoralCreateResult()
{
    // The tab may be absent; the HUD below is updated either way.
    if (CMainMenuCoral* tab = MainMenuTabs::Coral())
        tab->Refresh();
    Hud().RefreshVitalitySec();
    Hud().EffectVitalitySec();
    Hud().RefreshFish();
    Hud().EffectFish();
}

void CCoralView::OnCoralLifeCoralResult(const BigInteger& coralVitality)
{
    // The total is redrawn without the argument; the amount paid goes to the effect alone.
    Hud().RefreshVitality();
    Hud().EffectVitalityGet(coralVitality);
}

void CCoralView::OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time)
{
    // Calling an empty std::function throws, so a listener that was cleared is skipped here.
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
    Toast(lumar::ui::Localization::Shared().GetFormat("textlog_vitalbonus",
                                                      {NumberUtil::StringTrans(bonus, 3)}),
          icon_name, "icon_coral");
}

void CCoralView::OnCoralLevelUp()
{
    Hud().RefreshVitalitySec();
    Hud().EffectVitalitySec();
}

} // namespace ExpansionMap
