/*
 * Brings the gameplay scene up as a coroutine: managers and views first, then the player object,
 * then warmed-up UI and sound, then options and the title screen. The steps share the component
 * pointers, the weak player reference and the step counter, so their order matters:
 * player-dependent setters do little or nothing before the player exists. Game messages go through
 * one dispatcher that forwards to the player object. Title tap, income factors, restart and
 * teardown build on what the loading left behind.
 */
#include "game/root/CGameManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "game/frame/RuntimeClientOption.h"
#include "game/net/CApiManager.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/services/CEngineInAppPurchasing.h"
#include "game/screens/CPopupServer.h"
#include "game/services/CGatewayPage.h"
#include "game/services/CSocialManager.h"
#include "game/services/GlobalExceptionHandler.h"
#include "game/services/SDKManager.h"
#include "game/services/SessionRenewal.h"
#include "game/services/ZentManager.h"
#include "game/net/UserContainer.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/fish/CFishManager.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/CSkillManager.h"
#include "game/fish/CFishView.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/root/CExpansionMapUserFactory.h"
#include "game/root/ArtifactServices.h"
#include "game/root/CameraRig.h"
#include "game/root/DeveloperTools.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/screens/shop/CShopView.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CMapManager.h"
#include "game/scene/CQualityManager.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CSocialView.h"
#include "game/ui/menus/CStoneView.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/ui/CTitlePage.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

void CGameManager::Start()
{
    SetupSystemValue();
    // A second start must not leave an earlier loading coroutine running beside the new one, or
    // both would add the managers and the player object.
    StopAllCoroutines();
    StartCoroutine(LoadingWithRendering());
}

void CGameManager::SetupSystemValue()
{
    // A phone would be told never to dim the screen; a desktop window keeps its session's setting.
}

// Each wait hands control back to the engine, so frames can be drawn between the steps. The step
// counter goes up only after a step's work is complete, so it names the last finished step.
lumar::Routine CGameManager::LoadingWithRendering()
{
    try
    {
        InitializeManagers();
    }
    catch (const std::exception& e)
    {
        // A map that does not load stops the game here; the exception handler collects the log.
        lumar::Log::Exception("game root: loading step 0", e);
        // The counter stays at -1 and no player object exists, so messages sent afterwards are
        // dropped and the title screen is not shown. Only step 0 is covered by this handler.
        co_return;
    }
    stepsDone = 0;
    co_await lumar::WaitForSeconds{kLoadingStepWait};

    CreateUser();
    stepsDone = 1;
    co_await lumar::WaitForSeconds{kLoadingStepWait};

    MakeUICache();
    SetSoundState();
    stepsDone = 2;
    co_await lumar::WaitForSeconds{kLoadingStepWait};

    // Step 3: render and run-time options, then the end of loading.
    SetEnvironmentState();
    // Must run before the log level is tested below, because this call is what sets that level
    // from the account's option.
    SetRuntimeOption();
    StartLiveBlur();
    // With the debug log on (a developer's run-time option) the fish content is checked against the tables.
    if (lumar::Log::level() == lumar::LogLevel::Debug)
        ValidateResources();
    // Sent before the server error handler is registered and the title appears, so the player's
    // handlers run ahead of both.
    SendGameMessage(GAME_MESSAGE::USER_LOAD_FINISHED);
    LoadingFinished();
    stepsDone = 3;
}

// The live blur under the main camera, switched by the quality level already in force.
void CGameManager::StartLiveBlur()
{
    MakeBlurTexture& blur = MakeBlurTexture::Instance();
    blur.Initialize();
    blur.gameObject().SetActive(true);
    // Reads the quality level that SetEnvironmentState has refreshed just before. Without a map
    // manager or quality manager the blur is switched on; only LOW switches it off.
    const CQualityManager* quality = mapManager != nullptr ? mapManager->qualityManager() : nullptr;
    blur.EnableBlur(quality == nullptr || quality->quality() != QUALITY_TYPE::LOW);
}

void CGameManager::InitializeManagers()
{
    // Copied first because the tables, the camera properties and the map below are all set up for
    // this code.
    currentMapCode = GlobalDataContainer::mapCode;
    appNotiManager = &gameObject().AddComponent<CAppNotificationManager>();
    CSocialManager::Instance().Initialize();
    // The common tables are loaded again with the map's: the table manager is rebuilt per scene.
    CTableManager& tables = CTableManager::Create();
    tables.Initialize(currentMapCode);
    GameFormula::Initialize();
    CCameraManager::Instance().CreateViewProperties(currentMapCode);
    fishResourceManager = &gameObject().AddComponent<CFishResourceManager>();
    mapManager = &gameObject().AddComponent<CMapManager>();
    mapManager->Initialize(currentMapCode);
    // The rig has to exist before the camera manager is initialised with it, and the intro view is
    // applied after that.
    orbitCamera = CreateCameraRig();
    CCameraManager::Instance().Initialize(orbitCamera);
    PlaceCameraOnView(CCameraViewProperty::VIEW_TARGET::INTRO);
    CUIManager::Create();
    CEngineInAppPurchasing::Instance().InitializePurchasing();
    videoManager = &gameObject().AddComponent<CVideoAdManager>();
    stoneView = &gameObject().AddComponent<CStoneView>();
    coralView = &gameObject().AddComponent<CCoralView>();
    socialView = &gameObject().AddComponent<CSocialView>();
    fishView = &gameObject().AddComponent<CFishView>();
    shopView = &gameObject().AddComponent<CShopView>();
    lumar::Log::Info("game root: step 0 done (map {})", EnumName(currentMapCode));
}

void CGameManager::CreateUser()
{
    PlayerObject& user = gameObject().AddComponent<PlayerObject>();
    // Set before the player is initialised, so code that asks the root for its owner during the
    // calls below already finds this object. The reference is weak: the game object owns the
    // component.
    owner_ = &user;
    user.Initialize(UserContainer::Instance().account);
    user.CreateUser(currentMapCode);
    // Runs after the player's own data is set up, since the attached managers work on that player.
    // On a map other than main nothing is attached, yet the rest of this step still runs.
    CUserFactory::Create(user, currentMapCode);
    FillIncomeEffect(user);
    user.Save(false);
    ApplyGDPRToVideoAds();
    ZentManager& zent = SDKManager::Instance().zent();
    zent.Setup();
    zent.SendUserMasterLog();
    zent.SendLoginLog();
    CUIManager& ui = CUIManager::Instance();
    ui.show(UI_STATE::MAIN_DEFAULT);
    ui.show(UI_STATE::MAIN_UI);
    ui.show(UI_STATE::MAIN_TOP);
    lumar::Log::Info("game root: step 1 done (player object created)");
}

void CGameManager::ApplyGDPRToVideoAds()
{
    // A missing entry counts as 0 and initialises the ads with true; a stored 1, or another
    // non-zero value, passes false.
    const int adsOut = lumar::prefs::PlayerPrefs::GetInt("AdsOut", 0);
    if (videoManager != nullptr)
    {
        videoManager->Initialize(adsOut == 0);
    }
}

void CGameManager::MakeUICache()
{
    // Builds the fish-management popup's objects before the player first opens it; the pass runs its
    // whole close (save point included).
    CPopupFishManagement::Show();
    CPopupFishManagement::Hide();
}

void CGameManager::SetSoundState()
{
    AudioManager* audio = AudioManager::AM();
    PlayerObject* user = owner();
    if (audio == nullptr || user == nullptr)
        return;
    const OptionData& options = user->optionData();
    // The environment loops follow the effect-sound option, not the music option.
    audio->SetMuteEffectSpeaker(options.isEffectSound());
    audio->SetMuteEnvironmentSpeaker(options.isEffectSound());
    if (options.isAudioSound())
        audio->PlayBGM();
    else
        audio->StopBGM();
}

void CGameManager::SetEnvironmentState()
{
    if (mapManager != nullptr && owner() != nullptr)
        mapManager->RefreshQualityOption(owner()->optionData());
}

void CGameManager::SetRuntimeOption()
{
    const PlayerObject* user = owner();
    const RuntimeClientOption option =
        RuntimeClientOption::Create(user ? user->account().runtimeClientOption : "");
    // The logger stays on for warnings and errors, which the exception handler listens to.
    lumar::Log::SetLevel(option.debug_log == 1 ? lumar::LogLevel::Debug : lumar::LogLevel::Warning);
    // The two switches read their numbers differently: errors are ignored only at error_log 0,
    // while sending needs send_error to be exactly 1. A value of 2 in both therefore means neither
    // ignored nor sent.
    GlobalExceptionHandler::ignore = option.error_log == 0;
    GlobalExceptionHandler::is_send_error = option.send_error == 1;
    GlobalExceptionHandler::send_error_interval = option.send_error_interval;
    if (videoManager != nullptr)
    {
        videoManager->SetTestFlag(option.test_ad == 1);
    }
}

void CGameManager::LoadingFinished()
{
    if (PlayerObject* user = owner())
        OpenDeveloperTools(*user);
    CApiManager& api = CApiManager::Instance();
    SessionRenewal::Reset();
    // Cleared before adding, so a handler registered earlier does not answer the same server error
    // a second time.
    api.clear_error_callback();
    api.add_error_callback([this](const Protocol::Result& result, const CApiRequest& request)
                           { OnApiError(result, request); });
    if (CGatewayPage* gateway = CUIManager::Instance().get_component<CGatewayPage>())
        gateway->OnGameLoadingFinished();
    CTitlePage::Show();
}

void CGameManager::StartPlay()
{
    CUIManager& ui = CUIManager::Instance();
    ui.hide_all();
    ui.HideSplashLogo();
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    // The checks short-circuit from left to right, so a missing tutorial manager simply gives the
    // short intro. A forced tutorial that is not at (1, 1) also gives START_INTRO.
    const bool longIntro = tutorials != nullptr &&
                           tutorials->IsNeedToPlayTutorial(CTutorialManager::START_CONDITION::FORCE) &&
                           CTutorialManager::IsPlaying(1, 1);
    SendGameMessage(longIntro ? GAME_MESSAGE::START_INTRO_MOVIE : GAME_MESSAGE::START_INTRO);
}

void CGameManager::SendGameMessage(GAME_MESSAGE message, const GameMessageArgs& args)
{
    PlayerObject* user = owner();
    // The weak reference can still yield a player already marked as destroyed, hence both tests. A
    // message dropped here is not queued for later.
    if (user == nullptr || user->isDestroyed())
    {
        return;
    }
    user->HandleMessage(message, args);
}

float CGameManager::AllEffect()
{
    return IncomeEffect::AllEffect();
}

// Stores functions rather than values, so each reading of the income product takes the bonuses as
// they are at that moment.
void CGameManager::FillIncomeEffect(PlayerObject& user)
{
    // A factor of a player object that is gone is 1.
    IncomeEffect::Set(IncomeEffect::Factor::PackageBonus, &CFishManager::GetVitalityBonusByPackage);
    IncomeEffect::Set(IncomeEffect::Factor::SkillBonus,
                      [] { return CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE); });
    IncomeEffect::Set(IncomeEffect::Factor::BoosterBonus,
                      [] { return CBoosterManager::GetBonusValue(BOOSTER_TYPE::PRODUCT_INCREASE); });
    // The stored function can outlive this player object, so it holds a weak reference and looks
    // the player up on each call. The fallback of 1 leaves the product unchanged: 1.5 from the
    // other factors stays 1.5.
    lumar::Weak<PlayerObject> player(&user);
    IncomeEffect::Set(IncomeEffect::Factor::FishBonus,
                      [player]()
                      {
                          PlayerObject* live = player.get();
                          if (live == nullptr)
                              return 1.0f;
                          const FishManagement* fish =
                              live->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
                          return fish != nullptr ? fish->GetVitalityBonus() : 1.0f;
                      });
    FillArtifactIncomeFactor();
}

void CGameManager::ValidateResources()
{
    // The returned report is not needed here because the check has already logged it.
    ValidateFishes();
}

void CGameManager::OnDestroy()
{
    // Also runs when loading stopped early and the tools were never opened.
    CloseDeveloperTools();
}

void CGameManager::RestartGame()
{
    // Additive loading keeps the current scene in place while the reload scene comes in. Progress
    // must be saved by the caller beforehand.
    lumar::SceneManager::LoadScene("lumar_reload", lumar::LoadSceneMode::Additive);
}

void CGameManager::ForceDestroy()
{
    // Uses the kept instance because Instance() throws when the scene has no root; with none there
    // is nothing to destroy. The player, managers and views go too, being components of the same
    // object.
    if (CGameManager* root = KeptInstance())
    {
        lumar::GameObject::Destroy(&root->gameObject());
    }
}

} // namespace ExpansionMap
