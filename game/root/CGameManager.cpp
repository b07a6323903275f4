#include "game/root/CGameManager.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "game/frame/RuntimeClientOption.h"
#include "game/net/CApiManager.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CPopupServer.h"
#include "game/services/CGatewayPage.h"
#include "game/services/CSocialManager.h"
#include "game/services/GameServerUtil.h"
#include "game/services/GlobalExceptionHandler.h"
#include "game/services/SessionRenewal.h"
#include "game/net/UserContainer.h"
#include "game/protocol/ErrorCode.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishView.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/FishEnums.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"
#include "game/root/CExpansionMapUserFactory.h"
#include "game/root/CameraRig.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CSocialView.h"
#include "game/ui/menus/CStoneView.h"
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
    StopAllCoroutines();
    StartCoroutine(LoadingWithRendering());
}

void CGameManager::SetupSystemValue()
{
    // A phone would be told never to dim the screen; a desktop window keeps its session's setting.
}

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
    SetRuntimeOption();
    // With the debug log on (a developer's run-time option) the fish content is checked against the tables.
    if (lumar::Log::level() == lumar::LogLevel::Debug)
        ValidateResources();
    SendGameMessage(GAME_MESSAGE::USER_LOAD_FINISHED);
    LoadingFinished();
    stepsDone = 3;
}

void CGameManager::InitializeManagers()
{
    currentMapCode = GlobalDataContainer::mapCode;
    appNotiManager = &gameObject().AddComponent<standin::CAppNotificationManager>();
    CSocialManager::Instance().Initialize();
    // The common tables are loaded again with the map's: the table manager is rebuilt per scene.
    CTableManager& tables = CTableManager::Create();
    tables.Initialize(currentMapCode);
    GameFormula::Initialize();
    CCameraManager::Instance().CreateViewProperties(currentMapCode);
    fishResourceManager = &gameObject().AddComponent<CFishResourceManager>();
    mapManager = &gameObject().AddComponent<CMapManager>();
    mapManager->Initialize(currentMapCode);
    orbitCamera = CreateCameraRig();
    CCameraManager::Instance().Initialize(orbitCamera);
    PlaceCameraOnView(CCameraViewProperty::VIEW_TARGET::INTRO);
    CUIManager::Create();
    videoManager = &gameObject().AddComponent<standin::CVideoAdManager>();
    stoneView = &gameObject().AddComponent<CStoneView>();
    coralView = &gameObject().AddComponent<CCoralView>();
    socialView = &gameObject().AddComponent<CSocialView>();
    fishView = &gameObject().AddComponent<CFishView>();
    lumar::Log::Info("game root: step 0 done (map {})", EnumName(currentMapCode));
}

void CGameManager::CreateUser()
{
    PlayerObject& user = gameObject().AddComponent<PlayerObject>();
    owner_ = &user;
    user.Initialize(UserContainer::Instance().account);
    user.CreateUser(currentMapCode);
    CUserFactory::Create(user, currentMapCode);
    FillIncomeEffect(user);
    user.Save(false);
    ApplyGDPRToVideoAds();
    CUIManager& ui = CUIManager::Instance();
    ui.show(UI_STATE::MAIN_DEFAULT);
    ui.show(UI_STATE::MAIN_UI);
    ui.show(UI_STATE::MAIN_TOP);
    lumar::Log::Info("game root: step 1 done (player object created)");
}

void CGameManager::ApplyGDPRToVideoAds()
{
    const int adsOut = lumar::prefs::PlayerPrefs::GetInt("AdsOut", 0);
    if (videoManager != nullptr)
    {
        videoManager->Initialize(adsOut == 0);
    }
}

void CGameManager::MakeUICache()
{
    // The fish-management popup is shown and hidden here once its screen exists.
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
    CApiManager& api = CApiManager::Instance();
    SessionRenewal::Reset();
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
    using Tutorial = standin::CTutorialManager;
    const bool longIntro =
        Tutorial::IsNeedToPlayTutorial(Tutorial::START_CONDITION::FORCE) && Tutorial::IsPlaying(1, 1);
    SendGameMessage(longIntro ? GAME_MESSAGE::START_INTRO_MOVIE : GAME_MESSAGE::START_INTRO);
}

void CGameManager::SendGameMessage(GAME_MESSAGE message, const GameMessageArgs& args)
{
    PlayerObject* user = owner();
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

void CGameManager::FillIncomeEffect(PlayerObject& user)
{
    // The skill, booster and artifact factors join once their managers exist; until then their
    // slots count as 1. A factor of a player object that is gone is 1 as well.
    IncomeEffect::Set(IncomeEffect::Factor::PackageBonus, &CFishManager::GetVitalityBonusByPackage);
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
}

void CGameManager::OnApiError(const Protocol::Result& result, const CApiRequest& request)
{
    CPopupNetworkLoading::Hide();
    // An expired login token: signed in again and sent again.
    if (SessionRenewal::OnApiError(result, request))
        return;
    const Protocol::ErrorCode code = result.errorCode;
    if (code == Protocol::ErrorCode::NetworkError || code == Protocol::ErrorCode::SystemError ||
        code == Protocol::ErrorCode::KeepOfflinePlay || code == Protocol::ErrorCode::TokenExpired)
    {
        SendGameMessage(GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST);
        if (request.request_owner == CApiRequest::REQUEST_OWNER::USER)
        {
            CPopupServer::Show(CPopupServer::POPUP::CONNECTION_LOST, true,
                               [this](CPopupServer::POPUP popup, bool isOK)
                               { OnRetryButtonClicked(popup, isOK); });
        }
        return;
    }
    SendGameMessage(GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST);
    CPopupDialog::Show_CONFIRM(false, "common_error_title", "common_error_text",
                               [](DIALOG_CALLBACK) { lumar::Application::Quit(0); });
    const std::string codeName = Protocol::ErrorCodeName(code);
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    CPopupDialog::SetCustomText(texts.Get("common_error_title"),
                                texts.Get("common_error_text") + "\nErrorCode : " + codeName);
}

void CGameManager::OnRetryButtonClicked(CPopupServer::POPUP popup, bool isOK)
{
    if (popup != CPopupServer::POPUP::CONNECTION_LOST || !isOK)
    {
        return;
    }
    CApiManager::Instance().EnableConnectionChecking();
    lumar::Weak<CGameManager> self(this);
    GameServerUtil::LoginToGameServer(CApiRequest::REQUEST_OWNER::USER,
                                      [self](const Protocol::LoginAck& ack)
                                      {
                                          CGameManager* root = self.get();
                                          if (root == nullptr)
                                          {
                                              return;
                                          }
                                          if (PlayerObject* user = root->owner())
                                          {
                                              user->UpdateAccount(ack.user);
                                          }
                                          CPopupDialog::Show_CONFIRM(
                                              false, "cloud_dialog_title_and_load", "cloud_load_success_desc",
                                              [self](DIALOG_CALLBACK)
                                              {
                                                  CGameManager* again = self.get();
                                                  if (again == nullptr)
                                                  {
                                                      return;
                                                  }
                                                  // The restart rebuilds the player from the store:
                                                  // write what is not saved yet.
                                                  if (PlayerObject* user = again->owner())
                                                  {
                                                      user->Save(true);
                                                  }
                                                  again->RestartGame();
                                              });
                                      });
}

void CGameManager::ValidateResources()
{
    ValidateFishes();
}

namespace
{

// Every object name of a prefab tree, the root included.
void CollectNames(const lumar::resources::Prefab::Json& node, std::set<std::string>& names)
{
    if (!node.is_object())
    {
        return;
    }
    names.insert(node.value("name", std::string("GameObject")));
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            CollectNames(child, names);
        }
    }
}

// The first object of a prefab tree that carries an Animator, and that animator's controller resource.
const lumar::resources::Prefab::Json* FindAnimator(const lumar::resources::Prefab::Json& node,
                                                   std::string& controller)
{
    if (!node.is_object())
    {
        return nullptr;
    }
    if (auto components = node.find("components"); components != node.end() && components->is_array())
    {
        for (const auto& c : *components)
        {
            if (c.is_object() && c.value("type", std::string()) == "Animator")
            {
                controller = c.value("controller", std::string());
                return &node;
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (const auto* found = FindAnimator(child, controller); found != nullptr)
            {
                return found;
            }
        }
    }
    return nullptr;
}

// The child paths below `node` ("Model", "Model/body", ...), as clip curves name them.
void CollectPaths(const lumar::resources::Prefab::Json& node, const std::string& prefix,
                  std::set<std::string>& paths)
{
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (!child.is_object())
            {
                continue;
            }
            const std::string name = child.value("name", std::string("GameObject"));
            const std::string path = prefix.empty() ? name : prefix + "/" + name;
            paths.insert(path);
            CollectPaths(child, path, paths);
        }
    }
}

// The animation names a fish can be asked to play: per behaviour its family's rows for its size,
// else those of family None.
std::vector<std::string> NeededAnimationNames(const RefFish& fish)
{
    std::vector<std::string> names;
    for (const auto& [state, stateName] : EnumNames<ANIMAL_AI_STATE>::kNames)
    {
        auto rows = RefFishAnimation::FindAnmationNames(fish.family_type, fish.size, state);
        if (rows.empty())
        {
            rows = RefFishAnimation::FindAnmationNames(FISH_FAMILY_TYPE::None, fish.size, state);
        }
        for (const RefFishAnimation* row : rows)
        {
            if (std::find(names.begin(), names.end(), row->animation_name) == names.end())
            {
                names.push_back(row->animation_name);
            }
        }
    }
    return names;
}

// The fish idx list of a report line: "1003, 1006".
std::string JoinIdx(const std::vector<int32_t>& idx)
{
    std::string text;
    for (int32_t i : idx)
    {
        text += (text.empty() ? "" : ", ") + std::to_string(i);
    }
    return text;
}

// The child of `node` with that object name, or null.
const lumar::resources::Prefab::Json* FindChild(const lumar::resources::Prefab::Json& node,
                                                std::string_view name)
{
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (child.is_object() && child.value("name", std::string("GameObject")) == name)
            {
                return &child;
            }
        }
    }
    return nullptr;
}

// Every object name below `node` (not its own), leaving out the subtrees of the children named in `skip`.
std::set<std::string> NamesBelow(const lumar::resources::Prefab::Json* node,
                                 std::initializer_list<std::string_view> skip = {})
{
    std::set<std::string> names;
    if (node == nullptr)
    {
        return names;
    }
    if (auto children = node->find("children"); children != node->end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            const std::string name =
                child.is_object() ? child.value("name", std::string("GameObject")) : std::string();
            if (std::find(skip.begin(), skip.end(), name) == skip.end())
            {
                CollectNames(child, names);
            }
        }
    }
    return names;
}

// The names the container children of `node` bear (their own names only).
std::set<std::string> ChildNames(const lumar::resources::Prefab::Json* node)
{
    std::set<std::string> names;
    if (node == nullptr)
    {
        return names;
    }
    if (auto children = node->find("children"); children != node->end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (child.is_object())
            {
                names.insert(child.value("name", std::string("GameObject")));
            }
        }
    }
    return names;
}

bool IsFlying(FISH_MOVEMENT_TYPE type)
{
    return type == FISH_MOVEMENT_TYPE::Land_Fly || type == FISH_MOVEMENT_TYPE::Land_Fly_Surface;
}

// One expansion step's set of walk controllers: the names each kind of lookup finds in it.
struct WalkSetNames
{
    std::string name;
    std::set<std::string> places;     // fixed walk controllers and diving-point containers
    std::set<std::string> jumpouts;   // containers under "JumpoutControllers"
    std::set<std::string> breachings; // containers under "BreachingControllers"
};

// Controllers and diving points named in the fish table that the map's AI controller lacks: schools
// under "SchoolControllers" (flying fish: "FlyControllers"), the rest in every expansion step's set
// under "WalkControllers" (a step without the name falls back to a random place or none).
std::string ValidateFishControllerNames(const std::vector<RefFish>& fishes,
                                        const std::string& aiControllerPath)
{
    enum class Where
    {
        Schools,
        Flocks,
        Places,
        Jumpouts,
        Breachings
    };
    // (column, name) -> where it is looked up and the fish that name it, in table order.
    std::map<std::pair<std::string, std::string>, std::pair<Where, std::vector<int32_t>>> named;
    for (const RefFish& fish : fishes)
    {
        const Where school = IsFlying(fish.movement_type) ? Where::Flocks : Where::Schools;
        const std::tuple<const char*, const std::string*, Where> columns[] = {
            {"fixed_walk_controller_name", &fish.fixed_walk_controller_name, Where::Places},
            {"school_controller_name", &fish.school_controller_name, school},
            {"jumpout_controller_name", &fish.jumpout_controller_name, Where::Jumpouts},
            {"breaching_controller_name", &fish.breaching_controller_name, Where::Breachings},
            {"divingpoint_name", &fish.divingpoint_name, Where::Places}};
        for (const auto& [column, name, where] : columns)
        {
            if (!name->empty())
            {
                auto& entry = named[{column, *name}];
                entry.first = where;
                entry.second.push_back(fish.idx);
            }
        }
    }
    if (named.empty())
    {
        return {};
    }
    auto controller = lumar::resources::Prefab::Load(aiControllerPath);
    if (!controller)
    {
        return fmt::format("not found AI controller : path [{}]\n\n", aiControllerPath);
    }
    const lumar::resources::Prefab::Json& tree = controller.value()->tree();
    const std::set<std::string> schools = NamesBelow(FindChild(tree, "SchoolControllers"));
    const std::set<std::string> flocks = NamesBelow(FindChild(tree, "FlyControllers"));
    std::vector<WalkSetNames> sets;
    if (const auto* walk = FindChild(tree, "WalkControllers"); walk != nullptr)
    {
        for (const auto& set : walk->value("children", lumar::resources::Prefab::Json::array()))
        {
            // The navigation-mesh builder sits beside the sets and holds nothing.
            if (!set.is_object() || set.value("children", lumar::resources::Prefab::Json::array()).empty())
            {
                continue;
            }
            sets.push_back({set.value("name", std::string("GameObject")),
                            NamesBelow(&set, {"JumpoutControllers", "BreachingControllers"}),
                            ChildNames(FindChild(set, "JumpoutControllers")),
                            ChildNames(FindChild(set, "BreachingControllers"))});
        }
    }

    std::string report;
    for (const auto& [key, entry] : named)
    {
        const auto& [column, name] = key;
        const auto& [where, idx] = entry;
        std::string missingIn;
        if (where == Where::Schools || where == Where::Flocks)
        {
            const std::set<std::string>& found = where == Where::Schools ? schools : flocks;
            if (found.count(name) == 0)
            {
                missingIn = where == Where::Schools ? "SchoolControllers" : "FlyControllers";
            }
        }
        else if (sets.empty())
        {
            missingIn = "WalkControllers";
        }
        else
        {
            for (const WalkSetNames& set : sets)
            {
                const std::set<std::string>& found = where == Where::Jumpouts     ? set.jumpouts
                                                     : where == Where::Breachings ? set.breachings
                                                                                  : set.places;
                if (found.count(name) == 0)
                {
                    missingIn += (missingIn.empty() ? "" : ", ") + set.name;
                }
            }
        }
        if (!missingIn.empty())
        {
            report += fmt::format("not found {} : name [{}], in [{}], fish idx [{}]\n\n", column, name,
                                  missingIn, JoinIdx(idx));
        }
    }
    return report;
}

// Animation names of the animation table that a fish's animator controller has no state for.
std::string ValidateFishAnimations(const std::vector<RefFish>& fishes)
{
    lumar::anim::RegisterAnimationLoaders();
    // (controller, name) -> the fish that need it; controllers that do not load, likewise.
    std::map<std::pair<std::string, std::string>, std::vector<int32_t>> missing, withoutClip;
    // (controller, name, part path) -> the fish whose model lacks a part that clip moves.
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<int32_t>> missingParts;
    std::map<std::string, std::vector<int32_t>> unloadable;
    std::string report;
    for (const RefFish& fish : fishes)
    {
        auto prefab = lumar::resources::Prefab::Load(fish.resource);
        if (!prefab)
        {
            continue; // reported as a missing template
        }
        std::string path;
        const auto* animated = FindAnimator(prefab.value()->tree(), path);
        if (animated == nullptr || path.empty())
        {
            report += fmt::format("no animator : idx [{}], path [{}]\n\n", fish.idx, fish.resource);
            continue;
        }
        auto controller = lumar::Resources::Load<lumar::anim::AnimatorController>(path);
        if (!controller || controller.value()->layers.empty())
        {
            unloadable[path].push_back(fish.idx);
            continue;
        }
        std::set<std::string> parts;
        CollectPaths(*animated, "", parts);
        const lumar::anim::AnimatorLayerDesc& layer = controller.value()->layers.front();
        for (const std::string& name : NeededAnimationNames(fish))
        {
            const int index = layer.FindState(std::string_view(name));
            if (index < 0)
            {
                missing[{path, name}].push_back(fish.idx);
                continue;
            }
            const lumar::anim::ClipPtr& clip = layer.states[static_cast<std::size_t>(index)].clip;
            if (clip == nullptr)
            {
                withoutClip[{path, name}].push_back(fish.idx);
                continue;
            }
            std::set<std::string> reported;
            for (const lumar::anim::TransformCurve& curve : clip->curves)
            {
                if (!curve.path.empty() && parts.count(curve.path) == 0 && reported.insert(curve.path).second)
                {
                    missingParts[{path, name, curve.path}].push_back(fish.idx);
                }
            }
        }
    }
    for (const auto& [path, idx] : unloadable)
    {
        report +=
            fmt::format("not found animator controller : path [{}], fish idx [{}]\n\n", path, JoinIdx(idx));
    }
    for (const auto& [key, idx] : missing)
    {
        report += fmt::format("missing animation : controller [{}], name [{}], fish idx [{}]\n\n", key.first,
                              key.second, JoinIdx(idx));
    }
    for (const auto& [key, idx] : withoutClip)
    {
        report += fmt::format("missing clip : controller [{}], name [{}], fish idx [{}]\n\n", key.first,
                              key.second, JoinIdx(idx));
    }
    for (const auto& [key, idx] : missingParts)
    {
        report += fmt::format("missing clip part : controller [{}], name [{}], path [{}], fish idx [{}]\n\n",
                              std::get<0>(key), std::get<1>(key), std::get<2>(key), JoinIdx(idx));
    }
    return report;
}

} // namespace

std::string CGameManager::ValidateFishes()
{
    std::string report;
    const CTableManager* tables = CTableManager::Instance();
    if (tables != nullptr)
    {
        for (const RefFish& fish : tables->fishes)
        {
            if (!lumar::Resources::Exists(fish.resource))
            {
                report += fmt::format("not found fish : idx [{}], path [{}], text {}\n\n", fish.idx,
                                      fish.resource, fish.textcode_name);
            }
        }
        report += ValidateFishControllerNames(
            tables->fishes, fmt::format("AI/{}/navmesh/AIController", EnumName(currentMapCode)));
        report += ValidateFishAnimations(tables->fishes);
    }
    lumar::Log::Info("------------------------");
    lumar::Log::Info("[Validate Fish]");
    lumar::Log::Info("{}", report);
    lumar::Log::Info("------------------------");
    return report;
}

void CGameManager::RestartGame()
{
    lumar::SceneManager::LoadScene("lumar_reload", lumar::LoadSceneMode::Additive);
}

void CGameManager::ForceDestroy()
{
    if (CGameManager* root = KeptInstance())
    {
        lumar::GameObject::Destroy(&root->gameObject());
    }
}

} // namespace ExpansionMap
