/*
 * Pairs each popup state listed here with the controller class that serves it, by one
 * SetController call per state. The class is given as a template argument, which is why the header
 * of every popup is included above the function. The function keeps no state of its own; the pairs
 * go to CUIManager, and they have to be there before its Create runs.
 */
#include "game/screens/ScreenControllers.h"

#include "game/screens/CPopupAbsenceReward.h"
#include "game/screens/CPopupAchievement.h"
#include "game/screens/CPopupAddFishTank.h"
#include "game/screens/CPopupBooster.h"
#include "game/screens/CPopupArtifact.h"
#include "game/screens/CPopupDataConflict.h"
#include "game/screens/CPopupLevelUp.h"
#include "game/screens/CPopupMailBox.h"
#include "game/screens/CPopupMidasTap.h"
#include "game/screens/CPopupNewFishFriend.h"
#include "game/screens/CPopupAbout.h"
#include "game/screens/CPopupLanguage.h"
#include "game/screens/CPopupOption.h"
#include "game/screens/CPopupSendFish.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/screens/fish/CPopupFishGet.h"
#include "game/screens/fish/CPopupFishUnlocked.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/screens/shop/CPopupCharacterView.h"
#include "game/screens/shop/CPopupPackageView.h"
#include "game/screens/rewards/CPopupAttendance_Continuity.h"
#include "game/screens/rewards/CPopupAttendance_Initial.h"
#include "game/screens/rewards/CPopupGiftbox.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

// A new popup takes an include above and one line here. The class is a template argument and the
// state an ordinary one, so the compiler does not check that they belong together: a swapped pair
// would still build and would show up only when the popup is used. Each state appears once in the
// list, so no entry relies on coming before or after another.
void RegisterScreenControllers()
{
    CUIManager::SetController<CPopupServer>(UI_STATE::POPUP_SERVER);
    CUIManager::SetController<CPopupNetworkLoading>(UI_STATE::POPUP_NETWORK_LOADING);
    CUIManager::SetController<CPopupDataConflict>(UI_STATE::POPUP_DATA_CONFLICT);
    // The fish popups.
    CUIManager::SetController<CpopupFishDetailInfo>(UI_STATE::POPUP_FISH_DETAIL_INFO);
    CUIManager::SetController<CPopupFishGet>(UI_STATE::POPUP_FISH_GET);
    CUIManager::SetController<CPopupFishUnlocked>(UI_STATE::POPUP_FISH_UNLOCKED);
    CUIManager::SetController<CPopupAddFishTank>(UI_STATE::POPUP_ADD_FISH_TANK);
    CUIManager::SetController<CPopupSendFish>(UI_STATE::POPUP_SEND_FISH);
    CUIManager::SetController<CPopupNewFishFriend>(UI_STATE::POPUP_NEW_FISH_FRIEND);
    // The booster, Midas-tap and level-up popups.
    CUIManager::SetController<CPopupBooster>(UI_STATE::POPUP_BOOSTER);
    CUIManager::SetController<CPopupMidasTap>(UI_STATE::POPUP_MIDASTAP);
    CUIManager::SetController<CPopupLevelUp>(UI_STATE::POPUP_LEVELUP);
    // Fish management
    CUIManager::SetController<CPopupFishManagement>(UI_STATE::POPUP_FISH_MANAGEMENT);
    // Artifacts
    CUIManager::SetController<Artifact::CPopupArtifact>(UI_STATE::POPUP_ARTIFACT);
    // The shop's package and character popups
    CUIManager::SetController<CPopupPackageView>(UI_STATE::POPUP_PACKAGE_VIEW);
    CUIManager::SetController<CPopupCharacterView>(UI_STATE::POPUP_CHARACTER_VIEW);
    // Rewards
    CUIManager::SetController<CPopupAbsenceReward>(UI_STATE::POPUP_ABSENCE_REWARD);
    // Achievements and the mailbox
    CUIManager::SetController<CPopupAchievement>(UI_STATE::POPUP_ACHIEVEMENT);
    CUIManager::SetController<CPopupMailBox>(UI_STATE::POPUP_MAILBOX);
    // The option, language and about popups.
    CUIManager::SetController<CPopupOption>(UI_STATE::POPUP_OPTION);
    CUIManager::SetController<CPopupLanguage>(UI_STATE::POPUP_LANGUAGE);
    CUIManager::SetController<CPopupAbout>(UI_STATE::POPUP_ABOUT);
    // The attendance and gift box popups.
    CUIManager::SetController<CPopupAttendance_Initial>(UI_STATE::POPUP_ATTENDANCE_INITIAL);
    // The initial and the continuity attendance popups are separate classes under separate states,
    // so a change to one registration leaves the other alone.
    CUIManager::SetController<CPopupAttendance_Continuity>(UI_STATE::POPUP_ATTENDANCE_CONTINUITY);
    CUIManager::SetController<CPopupGiftbox>(UI_STATE::POPUP_GIFTBOX);
}

} // namespace ExpansionMap
