#pragma once

#include <string_view>
#include <vector>

namespace ExpansionMap
{

// The game's upward interfaces: each is declared by the floor that needs it and called through
// Service<I> (game/base/Service.h); root/ implements and installs them all here, before the first
// frame. An interface listed here and not installed is a start-up error.
//
// | interface | declared in | implemented in root/ by |
// |---|---|---|
// | IFishMap | game/fish/ai | FishMapService (FishCoreHooks.cpp) |
// | IGameFishView | game/fish | GameFishViewService (FishManagerHooks.cpp) |
// | IFishHud | game/fish | FishHudService (FishManagerHooks.cpp) |
// | IFishScreens | game/fish | FishScreensService (FishManagerHooks.cpp) |
// | ITutorialState | game/progression | TutorialStateService (FishManagerHooks.cpp) |
// | IFishVisibility | game/fish | FishVisibilityService (FishManagerHooks.cpp) |
// | ISparkFlights | game/fish | SparkFlightsService (FishSceneHooks.cpp) |
// | IPhotoMode | game/fish | PhotoModeService (FishSceneHooks.cpp) |
// | ICreationCamera | game/fish | CreationCameraService (FishSceneHooks.cpp) |
// | IFishSounds | game/fish | FishSoundsService (FishSceneHooks.cpp) |
// | IFishNotices | game/fish | FishNoticesService (FishSceneHooks.cpp) |
// | IFishCreationScenes | game/fish | FishCreationScenesService (FishSceneHooks.cpp) |
// | IUiSprites | game/fish | UiSpritesService (FishUnlockHooks.cpp) |
// | IServerPing | game/fish | ServerPingService (FishUnlockHooks.cpp) |
// | IRewardedVideos | game/fish | RewardedVideosService (FishUnlockHooks.cpp; VideoAdServices.h) |
// | IFishUnlockPopups | game/progression | FishUnlockPopupsService (FishUnlockHooks.cpp) |
// | IUiSounds | game/ui/IUiSounds.h | UiSoundsService (SoundHooks.h) |
// | IServerPopupActions | game/screens/IServerPopupActions.h | ServerPopupActionsService (ScreenServices.h) |
// | ITermsActions | game/screens/ITermsActions.h | TermsActionsService (ScreenServices.h) |
// | IGatewayReports | game/services/IGatewayReports.h | GatewayReportsService (ScreenServices.h) |
// | IAccountSwitching | game/services/IAccountSwitching.h | AccountSwitchingService (ScreenServices.h) |
// | IProgressHud | game/ui/menus/IProgressHud.h | ProgressHudService (CoralStoneHooks.h) |
// | IMainScreens | game/ui/IMainScreens.h | MainScreensService (HudServices.h) |
// | ITutorials | game/ui/ITutorials.h | TutorialsService (HudServices.h) |
// | IApplication | game/ui/IApplication.h | ApplicationService (HudServices.h) |
// | IPlayStart | game/ui/IPlayStart.h | PlayStartService (HudServices.h) |
// | IHudCamera | game/ui/IHudCamera.h | HudCameraService (CameraRig.h) |
// | IHudScreens | game/ui/hud/IHudScreens.h | HudScreensService (HudServices.h) |
// | IHudNews | game/ui/hud/IHudNews.h | HudNewsService (HudServices.h) |
// | IHudFish | game/ui/hud/IHudFish.h | HudFishService (HudServices.h) |
// | IHudShop | game/ui/hud/IHudShop.h | HudShopService (HudServices.h) |
// | IFishPopupServices | game/screens/fish | FishPopupServicesService (FishPopupServices.h) |
//
// Pearl payments and the fish popups:
// | ICashPayments | game/fish | CashPaymentsService (CashPaymentServices.h) |
// | ICashPaymentServer | game/screens/ICashPaymentServer.h | CashPaymentServerService (CashPaymentServices.h)
// |
//
// Boosters and the Midas tap (game/progression):
// | IBoosterScreens | game/progression | BoosterScreensService (BoostServices.cpp) |
// | IMidasTapScreens | game/progression | MidasTapScreensService (BoostServices.cpp) |
// | IWeatherEffects | game/progression | WeatherEffectsService (BoostServices.cpp) |
// | IBoosterBonuses | game/fish | BoosterBonusesService (BoostServices.cpp) |
//
// Artifacts:
// | IArtifactViews | game/progression/IArtifactViews.h | ArtifactViewsService (ArtifactServices.cpp) |
// | IArtifactPopups | game/ui/menus/IArtifactPopups.h | ArtifactPopupsService (ArtifactServices.cpp) |
// | IArtifactBonuses | game/fish | ArtifactBonusesService (ArtifactServices.cpp) |
//
// Skills
// | ISkillServices | game/progression/ISkillServices.h | SkillServices (SkillServices.h) |
// | ISkillScreens | game/ui/menus/ISkillScreens.h | SkillScreensService (SkillServices.h) |
// The shop tab and its popups:
// | IShopServices | game/screens/shop/IShopServices.h | ShopServicesService (ShopServices.cpp) |
// Rewards:
// | IAbsenceRewardScreens | progression/IAbsenceRewardScreens.h | AbsenceRewardScreensService (R3) |
// | IADFreeScreens | progression/IADFreeScreens.h | ADFreeScreensService (R3) |
// | IInstantProductScreens | progression/IInstantProductScreens.h | InstantProductScreensService (R3) |
// | IShopRewardScreens | progression/IShopRewardScreens.h | ShopRewardScreensService (R3) |
// (R3: RewardServices_R3.cpp)
//
// Progression, scene, play time and the API sender (implementers in root/SceneHostServices.h):
// | ITouchScreens | scene/ITouchScreens.h | TouchScreensService |
// | IEffectParents | scene/IEffectParents.h | EffectParentsService |
// | IOrbitCameraTransform | scene/IOrbitCameraTransform.h | OrbitCameraTransformService |
// | ICameraScreens | scene/ICameraScreens.h | CameraScreensService (root/CameraRig.h) |
// | ICameraSurroundings | scene/ICameraSurroundings.h | CameraSurroundingsService (root/CameraRig.h) |
// | ICameraTargets | scene/ICameraTargets.h | CameraTargetsService (root/CameraRig.h) |
// | IPlayTimeReports | userdata/IPlayTimeReports.h | PlayTimeReportsService (root/ReportServices.h) |
// | IUnlockFishSearch | progression/IUnlockFishSearch.h | UnlockFishSearchService (root/ReportServices.h) |
// | IFishWorld | progression/IFishWorld.h | FishWorldService (root/ReportServices.h) |
// | IPearlViews | net/IPearlViews.h | PearlViewsService (root/ReportServices.h) |
// | IPaymentAttribution | net/IPaymentAttribution.h | PaymentAttributionService (ditto) |
// | ICheatUser | net/ICheatUser.h | CheatUserService (root/ReportServices.h) |
// | IAttributionMilestones | progression/IAttributionMilestones.h | AttributionMilestonesService (ditto) |
// | ICoralSetViews | progression/ICoralSetViews.h | CoralSetViewsService (root/CoralStoneHooks.h) |
// | ICoralCameraFlight | progression/ICoralCameraFlight.h | CoralCameraFlightService (ditto) |
// | IEffectSounds | progression/IEffectSounds.h | EffectSoundsService (root/SoundHooks.h) |
// | IStoneObjects | progression/IStoneObjects.h | StoneObjectsService (root/CoralStoneHooks.h) |
// | IStoneCamera | progression/IStoneCamera.h | StoneCameraService (root/CoralStoneHooks.h) |
// | ICoralViews | progression/ICoralViews.h | CoralViewsService (root/CoralStoneHooks.h) |
// | IStoneViews | progression/IStoneViews.h | StoneViewsService (root/CoralStoneHooks.h) |
//
// The store and its purchase verification:
// | IPurchaseReports | services/IPurchaseReports.h | PurchaseReportsService (root/StoreServices.h) |
// Achievements and the mailbox:
// | IAchievementServices | progression | AchievementServicesService (RewardServices_R1.h) |
// | IMailboxServices | progression | MailboxServicesService (RewardServices_R1.h) |
// The option, language and about popups:
// | IOptionActions | game/screens/IOptionActions.h | OptionActionsService (OptionServices.cpp) |
// Photo mode
// | IPhotoScreens | photo/IPhotoScreens.h | PhotoScreensService (root/PhotoServices.h) |
// The entry sequence, attendance and gift box:
// | IEntryRewardScreens | progression/IEntryRewardScreens.h | EntryRewardScreensService
// (root/RewardServices_R2.h) |
// The tutorial:
// | ITutorialHost | tutorial/ITutorialHost.h | TutorialHostService (root/TutorialServices.h) |

// Installs every implementation (RegisterGameScenes calls it). Safe to call again.
void InstallGameServices();

// The names of the interfaces listed above that are not installed; empty when the game can start.
std::vector<std::string_view> MissingGameServices();

// For an implementation whose feature is not built yet: logs "<what>: not built yet" once per process.
void LogNotBuiltYetOnce(std::string_view what);

} // namespace ExpansionMap
