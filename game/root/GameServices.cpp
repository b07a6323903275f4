#include "game/root/GameServices.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/root/CameraRig.h"
#include "game/root/CoralStoneHooks.h"
#include "game/root/ReportServices.h"
#include "game/root/SceneHostServices.h"
#include "game/root/SoundHooks.h"

namespace ExpansionMap
{
namespace
{
template <class... I> void CollectMissing(std::vector<std::string_view>& missing)
{
    ((Service<I>::Installed() ? void() : missing.push_back(I::kServiceName)), ...);
}

// Progression, scene, play time and the API sender.
TouchScreensService touchScreens;
EffectParentsService effectParents;
OrbitCameraTransformService orbitCameraTransform;
TutorialStateService tutorialState;
FishUnlockPopupsService fishUnlockPopups;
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
StoneCameraService stoneCamera;
FishWorldService fishWorld;

void InstallProgressionAndSceneServices()
{
    Service<ITouchScreens>::Install(&touchScreens);
    Service<IEffectParents>::Install(&effectParents);
    Service<IOrbitCameraTransform>::Install(&orbitCameraTransform);
    Service<ITutorialState>::Install(&tutorialState);
    Service<IFishUnlockPopups>::Install(&fishUnlockPopups);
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
    Service<IStoneCamera>::Install(&stoneCamera);
    Service<IFishWorld>::Install(&fishWorld);
}
} // namespace

void InstallGameServices()
{
    InstallProgressionAndSceneServices();
}

std::vector<std::string_view> MissingGameServices()
{
    std::vector<std::string_view> missing;
    CollectMissing<>(missing);
    // Progression, scene, play time and the API sender.
    CollectMissing<ITouchScreens, IEffectParents, IOrbitCameraTransform, ITutorialState, IFishUnlockPopups,
                   ICameraScreens, ICameraSurroundings, ICameraTargets, IPlayTimeReports, IUnlockFishSearch,
                   IPearlViews, IPaymentAttribution, ICheatUser, ICoralSetViews, ICoralCameraFlight,
                   IEffectSounds, IAttributionMilestones, IStoneObjects, IStoneCamera, IFishWorld>(missing);
    return missing;
}

void LogNotBuiltYetOnce(std::string_view what)
{
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(std::string(what)).second)
        lumar::Log::Info("{}: not built yet", what);
}

} // namespace ExpansionMap
