/*
 * Installs the game root's implementations of the interfaces that other code reaches through
 * Service<>, and can report which of them are absent. InstallGameServices is the single entry: it
 * runs the fish groups, installs the objects owned here and then calls the install functions of
 * the remaining groups. MissingGameServices checks against lists of its own, written by hand, so a
 * new interface needs an entry in both places or its absence goes unreported. The objects defined
 * here are static, which keeps the installed addresses valid after the functions return.
 */
#include "game/root/GameServices.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/fish/IBoosterBonuses.h"
#include "game/fish/ICashPayments.h"
#include "game/fish/ICreationCamera.h"
#include "game/fish/IFishCreationScenes.h"
#include "game/fish/IFishHud.h"
#include "game/fish/IFishNotices.h"
#include "game/fish/IFishScreens.h"
#include "game/fish/IFishSounds.h"
#include "game/fish/IFishVisibility.h"
#include "game/fish/IGameFishView.h"
#include "game/fish/IPhotoMode.h"
#include "game/photo/IPhotoScreens.h"
#include "game/root/PhotoServices.h"
#include "game/fish/IRewardedVideos.h"
#include "game/fish/IServerPing.h"
#include "game/fish/ISparkFlights.h"
#include "game/fish/IUiSprites.h"
#include "game/fish/ai/IFishMap.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/progression/ITutorialState.h"
#include "game/root/CameraRig.h"
#include "game/root/CoralStoneHooks.h"
#include "game/progression/IBoosterScreens.h"
#include "game/progression/IMidasTapScreens.h"
#include "game/progression/IWeatherEffects.h"
#include "game/root/BoostServices.h"
#include "game/root/ShopServices.h"
#include "game/screens/shop/IShopServices.h"
#include "game/screens/fish/IFishPopupServices.h"
#include "game/ui/menus/IArtifactPopups.h"
#include "game/progression/IArtifactViews.h"
#include "game/root/ArtifactServices.h"
#include "game/root/FishCoreHooks.h"
#include "game/root/FishPopupServices.h"
#include "game/root/FishManagerHooks.h"
#include "game/root/FishSceneHooks.h"
#include "game/root/FishUnlockHooks.h"
#include "game/root/CashPaymentServices.h"
#include "game/root/HudServices.h"
#include "game/root/ReportServices.h"
#include "game/root/SceneHostServices.h"
#include "game/root/ScreenServices.h"
#include "game/root/SoundHooks.h"
#include "game/root/SkillServices.h"
#include "game/root/StoreServices.h"
#include "game/services/IPurchaseReports.h"
#include "game/root/RewardServices_R3.h"
#include "game/progression/IAbsenceRewardScreens.h"
#include "game/progression/IADFreeScreens.h"
#include "game/progression/IInstantProductScreens.h"
#include "game/progression/IShopRewardScreens.h"
// Achievements and the mailbox
#include "game/progression/IAchievementServices.h"
#include "game/progression/IMailboxServices.h"
#include "game/root/RewardServices_R1.h"
#include "game/root/TutorialServices.h"
#include "game/tutorial/ITutorialHost.h"
// The option, language and about popups.
#include "game/root/OptionServices.h"
#include "game/screens/IOptionActions.h"
// The entry sequence, attendance and gift box.
#include "game/progression/IEntryRewardScreens.h"
#include "game/progression/IGiftboxScreens.h"
#include "game/root/RewardServices_R2.h"

namespace ExpansionMap
{
namespace
{
// A fold over the comma operator tests the interfaces from left to right and appends kServiceName
// for each one that is not installed. The void() arm is there because push_back returns void and
// both arms need the same type. With three interfaces of which only the second is installed, the
// vector gains the first name and then the third. Names already in it stay, so a run of calls
// builds one list.
template <class... I> void CollectMissing(std::vector<std::string_view>& missing)
{
    ((Service<I>::Installed() ? void() : missing.push_back(I::kServiceName)), ...);
}

// Progression, scene, play time and the API sender.
TouchScreensService touchScreens;
// These objects sit at file scope because InstallProgressionAndSceneServices installs their
// addresses; as locals of that function without static they would be gone once it returned.
EffectParentsService effectParents;
OrbitCameraTransformService orbitCameraTransform;
CameraScreensService cameraScreens;
CameraSurroundingsService cameraSurroundings;
CameraTargetsService cameraTargets;
PlayTimeReportsService playTimeReports;
UnlockFishSearchService unlockFishSearch;
PearlViewsService pearlViews;
PaymentAttributionService paymentAttribution;
CheatUserService cheatUser;
CoralSetViewsService coralSetViews;
CoralCameraFlightService coralCameraFlight;
EffectSoundsService effectSounds;
AttributionMilestonesService attributionMilestones;
StoneObjectsService stoneObjects;
CoralViewsService coralViews;
StoneViewsService stoneViews;
StoneCameraService stoneCamera;
FishWorldService fishWorld;

// Every object above needs its line here, or it exists without being reachable through Service<>.
// The same interfaces are listed again in MissingGameServices; the order differs there, which
// changes only the order of the reported names.
void InstallProgressionAndSceneServices()
{
    Service<ITouchScreens>::Install(&touchScreens);
    Service<IEffectParents>::Install(&effectParents);
    Service<IOrbitCameraTransform>::Install(&orbitCameraTransform);
    Service<ICameraScreens>::Install(&cameraScreens);
    Service<ICameraSurroundings>::Install(&cameraSurroundings);
    Service<ICameraTargets>::Install(&cameraTargets);
    Service<IPlayTimeReports>::Install(&playTimeReports);
    Service<IUnlockFishSearch>::Install(&unlockFishSearch);
    Service<IPearlViews>::Install(&pearlViews);
    Service<IPaymentAttribution>::Install(&paymentAttribution);
    Service<ICheatUser>::Install(&cheatUser);
    Service<ICoralSetViews>::Install(&coralSetViews);
    Service<ICoralCameraFlight>::Install(&coralCameraFlight);
    Service<IEffectSounds>::Install(&effectSounds);
    Service<IAttributionMilestones>::Install(&attributionMilestones);
    Service<IStoneObjects>::Install(&stoneObjects);
    Service<ICoralViews>::Install(&coralViews);
    Service<IStoneViews>::Install(&stoneViews);
    Service<IStoneCamera>::Install(&stoneCamera);
    Service<IFishWorld>::Install(&fishWorld);
}
} // namespace

// RegisterGameScenes calls this before it registers the scenes, so the interfaces are in place
// when the first component starts. A second call would install the same objects again, as the
// local statics are built only once.
void InstallGameServices()
{
    // Fish (game/fish, game/fish/ai)
    InstallFishCoreServices();
    // The fish groups do not cover all that the fish code needs: ICashPayments is installed
    // further down and IBoosterBonuses comes with the boosters. Fish code must therefore not run
    // until this whole function has returned.
    InstallFishManagerServices();
    InstallFishSceneServices();
    InstallFishUnlockServices();
    // The screens', services' and HUD's needs.
    static UiSoundsService uiSounds;
    // Static is essential for the objects in this function: each is built when control first
    // reaches it and then lasts until the program ends, while Service<> goes on using its address.
    static ServerPopupActionsService serverPopupActions;
    static TermsActionsService termsActions;
    static GatewayReportsService gatewayReports;
    static AccountSwitchingService accountSwitching;
    static ProgressHudService progressHud;
    static MainScreensService mainScreens;
    static TutorialsService tutorials;
    static ApplicationService application;
    static PlayStartService playStart;
    static HudCameraService hudCamera;
    static HudScreensService hudScreens;
    static HudNewsService hudNews;
    static HudFishService hudFish;
    static HudShopService hudShop;
    // The template argument has to be the interface and not the implementing class, because
    // callers and CollectMissing look a service up by its interface type. An object installed
    // under another type would still be reported missing.
    Service<IUiSounds>::Install(&uiSounds);
    Service<IServerPopupActions>::Install(&serverPopupActions);
    Service<ITermsActions>::Install(&termsActions);
    Service<IGatewayReports>::Install(&gatewayReports);
    Service<IAccountSwitching>::Install(&accountSwitching);
    Service<IProgressHud>::Install(&progressHud);
    Service<IMainScreens>::Install(&mainScreens);
    Service<ITutorials>::Install(&tutorials);
    Service<IApplication>::Install(&application);
    Service<IPlayStart>::Install(&playStart);
    Service<IHudCamera>::Install(&hudCamera);
    Service<IHudScreens>::Install(&hudScreens);
    Service<IHudNews>::Install(&hudNews);
    Service<IHudFish>::Install(&hudFish);
    Service<IHudShop>::Install(&hudShop);
    // The fish popups' needs.
    static FishPopupServicesService fishPopupServices;
    // This service looks up the user, the tutorial manager and the server client on each call, so
    // it can be installed before they exist.
    Service<IFishPopupServices>::Install(&fishPopupServices);
    // Pearl payments and the fish popups.
    static CashPaymentsService cashPayments;
    static CashPaymentServerService cashPaymentServer;
    Service<ICashPayments>::Install(&cashPayments);
    Service<ICashPaymentServer>::Install(&cashPaymentServer);
    // Boosters and the Midas tap (game/progression).
    InstallBoostServices();
    // Artifacts
    InstallArtifactServices();
    // Skills
    InstallSkillServices();
    // The shop tab and its popups.
    InstallShopServices();
    // Progression, scene, play time and the API sender.
    InstallProgressionAndSceneServices();
    // The store and its purchase verification.
    InstallStoreServices();
    // Rewards (R3)
    InstallRewardServicesR3();
    // Achievements and the mailbox
    InstallRewardServices_R1();
    // The option, language and about popups.
    InstallOptionServices();
    // Photo mode
    InstallPhotoServices();
    // The entry sequence, attendance and gift box.
    InstallRewardServices_R2();
    // The tutorial.
    InstallTutorialServices();
}

// Returns the names in the order of the lists below. An empty result means that all interfaces
// named here are installed; it says nothing about one that was never added to a list. The headings
// do not always tell who installs what: IBoosterBonuses is checked with the fish but belongs to
// the booster services.
std::vector<std::string_view> MissingGameServices()
{
    // The elements are views of the interfaces' kServiceName text and not copies, so the names
    // themselves are owned by the interfaces.
    std::vector<std::string_view> missing;
    // Fish (game/fish, game/fish/ai)
    CollectMissing<IFishMap, IGameFishView, IFishHud, IFishScreens, ITutorialState, IBoosterBonuses,
                   IFishVisibility, ISparkFlights, IPhotoMode, ICreationCamera, IFishSounds, IFishNotices,
                   IFishCreationScenes, IUiSprites, IServerPing, IRewardedVideos, IArtifactBonuses,
                   IFishUnlockPopups>(missing);
    // The screens', services' and HUD's needs.
    CollectMissing<IUiSounds, IServerPopupActions, ITermsActions, IGatewayReports, IAccountSwitching,
                   IProgressHud, IMainScreens, ITutorials, IApplication, IPlayStart, IHudCamera, IHudScreens,
                   IHudNews, IHudFish, IHudShop>(missing);
    // The fish popups' needs.
    CollectMissing<IFishPopupServices>(missing);
    // Pearl payments and the fish popups.
    CollectMissing<ICashPayments, ICashPaymentServer>(missing);
    // Boosters and the Midas tap (game/progression).
    CollectMissing<IBoosterScreens, IMidasTapScreens, IWeatherEffects>(missing);
    // Artifacts
    CollectMissing<Artifact::IArtifactViews, IArtifactPopups>(missing);
    // Skills
    CollectMissing<ISkillServices, ISkillScreens>(missing);
    // The shop tab and its popups.
    CollectMissing<IShopServices>(missing);
    // Progression, scene, play time and the API sender.
    CollectMissing<ITouchScreens, IEffectParents, IOrbitCameraTransform, ICameraScreens, ICameraSurroundings,
                   ICameraTargets, IPlayTimeReports, IUnlockFishSearch, IPearlViews, IPaymentAttribution,
                   ICheatUser, ICoralSetViews, ICoralCameraFlight, IEffectSounds, IAttributionMilestones,
                   IStoneObjects, IStoneCamera, IFishWorld, ICoralViews, IStoneViews>(missing);
    // The store and its purchase verification.
    CollectMissing<IPurchaseReports>(missing);
    // Rewards (R3)
    CollectMissing<IAbsenceRewardScreens, IADFreeScreens, IInstantProductScreens, IShopRewardScreens>(
        missing);
    // Achievements and the mailbox
    CollectMissing<IAchievementServices, IMailboxServices>(missing);
    // The option, language and about popups.
    CollectMissing<IOptionActions>(missing);
    // Photo mode
    CollectMissing<IPhotoScreens>(missing);
    // The entry sequence, attendance and gift box.
    CollectMissing<IEntryRewardScreens, IGiftboxScreens>(missing);
    // The tutorial.
    CollectMissing<ITutorialHost>(missing);
    return missing;
}

// Once means once per process for each distinct text, because the set of texts already logged is
// static and is never cleared.
void LogNotBuiltYetOnce(std::string_view what)
{
    // Keeps strings and not views, since the caller's text may be gone by the next call. The set
    // has no lock, so calls must not overlap on different threads.
    static std::set<std::string, std::less<>> logged;
    // The second member of insert's result is true only when the text was new. Calls with "shop",
    // "shop" and "photo" log twice, for the first and the third.
    if (logged.insert(std::string(what)).second)
        lumar::Log::Info("{}: not built yet", what);
}

} // namespace ExpansionMap
