/*
 * Registers the components and scenes of the start-up chain and holds the entry component of its
 * scenes other than gameplay. TestIntro prepares language, sound and texts, gets past the terms
 * and loads the gateway, where CGlobalEntry brings up the tables, the server client and the
 * screens. On a reload, SceneReloader tears down the game root and the screens and goes through
 * the data-progress scene back to gameplay. The scene callbacks only create objects and add
 * components; the work begins in the Start methods.
 */
#include "game/root/GameScenes.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Weak.h"
#include "engine/nav/NavComponents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiComponents.h"
#include "game/fish/ai/flock/Lumaro_FlockComponents.h"
#include "game/fish/ai/flock/SchoolControllerRegistry.h"
#include "game/frame/SystemLanguage.h"
#include "game/frame/Utility.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/protocol/ErrorCode.h"
#include "game/root/CGameManager.h"
#include "game/root/FishManagerHooks.h"
#include "game/root/FishSceneHooks.h"
#include "game/root/FishUnlockHooks.h"
#include "game/root/GameServices.h"
#include "game/root/SoundHooks.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CameraMovement.h"
#include "game/scene/TouchRotation.h"
#include "game/root/PhotoServices.h"
#include "game/scene/RenderEffectComponents.h"
#include "game/scene/effects/EffectComponents.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CTermsAgreementManager.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/fish/FishScreenComponents.h"
#include "game/services/GlobalExceptionHandler.h"
#include "game/services/CSandboxStoreDialog.h"
#include "game/services/ServiceControllers.h"
#include "game/tables/CTableManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/ui/menus/CSkillEffect.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/HudHooks.h"
#include "game/userdata/OptionKey.h"

namespace ExpansionMap
{

// RegisterGameScenes calls this before it registers a scene, so the component types are known by
// the time a scene loads a prefab that names them.
void RegisterGameComponents()
{
    RegisterScreenControllers();
    RegisterServiceControllers();
    RegisterSandboxStoreDialog();
    RegisterFishManagerComponents();
    RegisterFishSceneComponents();
    RegisterEffectComponents();
    RegisterSchoolBirdPathComponents();
    RegisterLumaroFlockComponents();
    // The fish list tab's and the fish popups' components.
    RegisterFishScreenComponents();
    RegisterSkillEffectComponents();
    // The HUD's controllers.
    RegisterHudControllers();
    // The tutorial overlay and its skip dialog.
    CTutorialUI::RegisterControllers();
    // Blurred backdrops, the shadow rig and photo mode.
    RegisterRenderEffectComponents();
    RegisterPhotoControllers();
}

// RegisterGameScenes does not call this, so start-up code has to do so itself before it loads
// prefabs that use these modules.
void RegisterEngineComponents()
{
    lumar::physics::RegisterPhysicsComponents();
    lumar::anim::RegisterAnimationComponents();
    lumar::nav::RegisterNavComponents();
    lumar::audio::RegisterAudioComponents();
    lumar::particles::RegisterParticleComponents();
    lumar::ui::RegisterUiComponents();
}

// Components and services come first because the scenes' objects rely on both once they start.
// Nothing is loaded here: each callback waits until its scene is.
void RegisterGameScenes()
{
    RegisterGameComponents();
    InstallGameServices();
    TouchRotation::RegisterComponent();
    CameraMovement::RegisterComponents();
    using lumar::GameObject;
    using lumar::Scene;
    using lumar::SceneManager;
    SceneManager::Register(std::string(kBootScene), kBootSceneIndex,
                           [](Scene&) { GameObject::Create("Intro")->AddComponent<TestIntro>(); });
    SceneManager::Register(std::string(kGatewayScene), kGatewaySceneIndex,
                           [](Scene&) { GameObject::Create("GlobalEntry")->AddComponent<CGlobalEntry>(); });
    SceneManager::Register(std::string(kGameplayScene), kGameplaySceneIndex,
                           [](Scene&) { GameObject::Create("GameManager")->AddComponent<CGameManager>(); });
    // Index -1 stands for no build index, so this scene and the data-progress scene can be loaded
    // only by name, as Reload does with kDataProgressScene.
    SceneManager::Register(std::string(kReloadScene), -1,
                           [](Scene&)
                           { GameObject::Create("SceneReloader")->AddComponent<SceneReloader>(); });
    SceneManager::Register(std::string(kDataProgressScene), -1,
                           [](Scene&)
                           {
                               // The two components work as a pair: CDataLoadingManager::Start
                               // creates the screen registry and shows DATA_UI, and
                               // CDataProgress::Start uses that registry to hide it again. The
                               // first has to start before the second, so keep this order of
                               // adding.
                               GameObject* entry = GameObject::Create("DataProgress");
                               entry->AddComponent<CDataLoadingManager>();
                               entry->AddComponent<CDataProgress>();
                           });
}

void TestIntro::Start()
{
    // Comes before Initialize_Localization, so the language is already chosen when the text table
    // loads.
    SetInitialLanguage();
    // One audio manager for the process; it keeps itself across scene loads.
    if (AudioManager::AM() == nullptr)
    {
        // Looking for the resource first lets a run without it go on with a warning. AM() then
        // stays null, which is why code that plays sounds tests it.
        if (lumar::Resources::Exists(kAudioManagerResource))
            AudioManager::Create();
        else
            lumar::Log::Warning("boot: no audio manager at {}; the game runs without sound",
                                kAudioManagerResource);
    }
    Initialize_Localization();
    // One exception handler for the process; it keeps itself across scene loads.
    if (lumar::GameObject::FindObjectOfType<GlobalExceptionHandler>() == nullptr)
        lumar::GameObject::Create("GlobalExceptionHandler")->AddComponent<GlobalExceptionHandler>();
    if (unattended)
    {
        lumar::Log::Info("boot: unattended run; the terms screen is skipped and no agreement is recorded");
        // Takes the same step as a given agreement would; the return after it keeps the terms
        // manager from starting as well.
        Callback_TermsAgreement();
        return;
    }
    // The answer may come when this object is already gone, so the callback holds it weakly and in
    // that case loads nothing.
    lumar::Weak<TestIntro> self(this);
    CTermsAgreementManager::Initialize(
        [self]
        {
            if (TestIntro* intro = self.get())
                intro->Callback_TermsAgreement();
        });
}

void TestIntro::SetInitialLanguage()
{
    using lumar::prefs::PlayerPrefs;
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    const std::string_view system = LanguageCodeOf(Utility::GetSystemLanguage());
    // With nothing stored, GetInt gives the default 0, so the system's language is set, 1 is
    // stored and SELECT_LANGUAGE is not read. The next launch reads 1, skips this branch and looks
    // for the player's choice.
    if (PlayerPrefs::GetInt(kFirstLaunchKey, 0) <= 0)
    {
        texts.SetLanguage(system);
        PlayerPrefs::SetInt(kFirstLaunchKey, 1);
        return;
    }
    const std::string chosen = PlayerPrefs::GetString(OptionKey::SELECT_LANGUAGE, "");
    // An empty string counts as no choice. The system code is copied into a std::string so that
    // both arms of the conditional have one type.
    texts.SetLanguage(chosen.empty() ? std::string(system) : chosen);
}

void TestIntro::Initialize_Localization()
{
    lumar::ui::Localization::Shared().LoadDefault();
}

void TestIntro::Callback_TermsAgreement()
{
    OpenMainScene();
}

void TestIntro::OpenMainScene()
{
    lumar::SceneManager::LoadScene(kGatewaySceneIndex);
}

void CGlobalEntry::Start()
{
    CTableManager::Create();
    // The server client gets its wait hooks before the gateway screen is shown, because that
    // screen's page contacts the server and the loading popup must be ready for its first wait.
    CApiManager& api = CApiManager::Instance();
    api.Initialize();
    api.SetNetworkWaitHooks(&CPopupNetworkLoading::Show, &CPopupNetworkLoading::Hide);
    CUIManager::Create();
    CUIManager::Instance().show(UI_STATE::DATA_UI);
}

void SceneReloader::Start()
{
    StartCoroutine(Reload());
}

// The order matters: the game root and the screens are destroyed first, then the routine waits
// until the gameplay scene is fully unloaded. Only after that does the data-progress scene load,
// since it loads gameplay again and the old scene must be gone by then.
lumar::Routine SceneReloader::Reload()
{
    CGameManager::ForceDestroy();
    CUIManager::ForceDestroy();
    co_await lumar::SceneManager::UnloadSceneAsync(kGameplayScene);
    lumar::SceneManager::LoadScene(kDataProgressScene, lumar::LoadSceneMode::Single);
}

void CDataLoadingManager::Start()
{
    // Reload has destroyed the screen registry, so a new one must be created before a screen can
    // be shown.
    CUIManager::Create();
    CUIManager::Instance().show(UI_STATE::DATA_UI);
}

// Relies on the registry made by CDataLoadingManager::Start. Loading the gameplay scene creates a
// new CGameManager in place of the one that Reload destroyed.
void CDataProgress::Start()
{
    lumar::Log::Info("============= data progress started. =============");
    CUIManager::Instance().hide(UI_STATE::DATA_UI);
    lumar::SceneManager::LoadScene(kGameplaySceneIndex);
}

} // namespace ExpansionMap
