#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/net/CApiRequest.h"
#include "game/screens/CPopupServer.h"
#include "game/protocol/Envelope.h"
#include "game/services/CAppNotificationManager.h"
#include "game/services/CVideoAdManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/ui/UI_STATE.h"
#include "game/scene/CMapManager.h"
#include "game/userdata/CUser.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class CFishResourceManager;
class CStoneView;
class CCoralView;
class CSocialView;
class CFishView;
class CShopView;

// The player object type the game root creates and dispatches to.
using PlayerObject = CUser;

// The game root of the gameplay scene: it loads the game in four steps separated by 0.5 s of game
// time, holds the views and managers that other parts reach through it, is the entry of the
// game-message bus, handles the game server's errors and starts a full restart. It is scene data
// ("lumar_gameplay"), never created by code: Instance() without one in the scene throws.
class CGameManager : public CSingletonMonobehaviour<CGameManager>
{
public:
    static constexpr float kLoadingStepWait = 0.5f; // seconds of game time between two steps

    void Start() override;
    void OnDestroy() override;

    // Sets the screen sleep timeout to "never" (the desktop has no such setting; kept for the call).
    void SetupSystemValue();
    // The four loading steps; the title screen shows at the end.
    lumar::Routine LoadingWithRendering();
    void InitializeManagers(); // step 0
    void CreateUser();         // step 1
    void ApplyGDPRToVideoAds();
    void MakeUICache();
    void SetSoundState();
    void SetEnvironmentState();
    void SetRuntimeOption();
    void StartLiveBlur();
    void LoadingFinished();

    // The title tap: hides the screens and starts the intro (START_INTRO_MOVIE for a player who
    // must play the forced tutorial from its first scene, else START_INTRO).
    void StartPlay();

    // The bus entry: dispatches to the player object's handlers; nothing before step 1 or after
    // the player object is gone.
    void SendGameMessage(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs());

    // The global income multiplier: fish bonus x income skills x income boosters x artifacts x
    // character packages (single precision, left to right). Lower floors read the same product
    // through IncomeEffect, whose factors the game root fills.
    static float AllEffect();
    // Points the income factors that exist at this player object.
    static void FillIncomeEffect(PlayerObject& user);

    // Handler of every game-server error once loading has finished.
    void OnApiError(const Protocol::Result& result, const CApiRequest& request);
    // Result of the connection-lost popup: OK logs in again and, on success, saves the player's
    // progress at once and restarts the game after the confirmation dialog.
    void OnRetryButtonClicked(CPopupServer::POPUP popup, bool isOK);

    // Adds the reload scene, which tears the game down and loads it again. Writes nothing.
    void RestartGame();
    // Destroys the game root's object with the player object, the managers and the views.
    static void ForceDestroy();

    // Developer check: logs every fish row whose object template is missing under the content root,
    // every controller and diving point the fish table names that the map's AI controller
    // ("AI/{map}/navmesh/AIController") lacks where the fish looks it up (schools and flocks in their
    // containers, the others in each expansion step's walk set), every animation name of the
    // animation table that a fish's animator controller has no state for, has no clip for, or whose
    // clip moves a part the fish's model lacks. One line per missing name; it only logs, the start
    // goes on. The loading runs it while the debug log is on.
    void ValidateResources();
    // The report text of that check ("" when all is in place); also logged as four lines.
    std::string ValidateFishes();

    // Properties (the views and managers of later subsystems stay empty until they are built).
    UltimateOrbitCamera* OrbitCamera() const { return orbitCamera; }
    MAP_CODE currentMapCode = MAP_CODE::main;
    PlayerObject* owner() const { return owner_.get(); }
    void set_owner(PlayerObject* user) { owner_ = user; }
    CMapManager* mapManager = nullptr;
    CFishResourceManager* fishResourceManager = nullptr;
    CVideoAdManager* videoManager = nullptr;
    CStoneView* stoneView = nullptr;
    CCoralView* coralView = nullptr;
    CSocialView* socialView = nullptr;
    CFishView* fishView = nullptr;
    CShopView* shopView = nullptr;
    CAppNotificationManager* appNotiManager = nullptr;

    // Which loading step has finished (-1 before step 0); for the flow tests and the start-up log.
    int loadingStepsDone() const { return stepsDone; }

private:
    UltimateOrbitCamera* orbitCamera = nullptr;
    lumar::Weak<PlayerObject> owner_;
    int stepsDone = -1;
};

} // namespace ExpansionMap
