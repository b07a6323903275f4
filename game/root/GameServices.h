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
// (none yet: the hook tables of the floors become interfaces one concern at a time)
// Progression, scene, play time and the API sender (implementers in root/SceneHostServices.h unless
// named; "not built": it logs so once and does what the game did before):
// | ITouchScreens | scene/ITouchScreens.h | TouchScreensService |
// | IEffectParents | scene/IEffectParents.h | EffectParentsService |
// | IOrbitCameraTransform | scene/IOrbitCameraTransform.h | OrbitCameraTransformService |
// | ITutorialState | progression/ITutorialState.h | TutorialStateService (IsTutorialTapScene not built) |
// | IFishUnlockPopups | progression/IFishUnlockPopups.h | FishUnlockPopupsService |
// | ICameraScreens | scene/ICameraScreens.h | CameraScreensService (root/CameraRig.h) |
// | ICameraSurroundings | scene/ICameraSurroundings.h | CameraSurroundingsService (root/CameraRig.h) |
// | ICameraTargets | scene/ICameraTargets.h | CameraTargetsService (root/CameraRig.h) |
// | IPlayTimeReports | userdata/IPlayTimeReports.h | PlayTimeReportsService (root/ReportServices.h) |
// | IUnlockFishSearch | progression/IUnlockFishSearch.h | UnlockFishSearchService (root/ReportServices.h) |
// | IFishWorld | progression/IFishWorld.h | FishWorldService (root/ReportServices.h) |
// | IPearlViews | net/IPearlViews.h | PearlViewsService (root/ReportServices.h; not built yet) |
// | IPaymentAttribution | net/IPaymentAttribution.h | PaymentAttributionService (ditto; not built yet) |
// | ICheatUser | net/ICheatUser.h | CheatUserService (root/ReportServices.h; not built yet) |
// | IAttributionMilestones | progression/IAttributionMilestones.h | AttributionMilestonesService (ditto) |
// | ICoralSetViews | progression/ICoralSetViews.h | CoralSetViewsService (root/CoralStoneHooks.h) |
// | ICoralCameraFlight | progression/ICoralCameraFlight.h | CoralCameraFlightService (ditto) |
// | IEffectSounds | progression/IEffectSounds.h | EffectSoundsService (root/SoundHooks.h) |
// | IStoneObjects | progression/IStoneObjects.h | StoneObjectsService (root/CoralStoneHooks.h) |
// | IStoneCamera | progression/IStoneCamera.h | StoneCameraService (root/CoralStoneHooks.h) |

// Installs every implementation (RegisterGameScenes calls it). Safe to call again.
void InstallGameServices();

// The names of the interfaces listed above that are not installed; empty when the game can start.
std::vector<std::string_view> MissingGameServices();

// For an implementation whose feature is not built yet: logs "<what>: not built yet" once per process.
void LogNotBuiltYetOnce(std::string_view what);

} // namespace ExpansionMap
