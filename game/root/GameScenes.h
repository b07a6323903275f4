#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

// Scene names and build indexes of the start-up chain.
inline constexpr int kBootSceneIndex = 0;
inline constexpr int kGatewaySceneIndex = 1;
inline constexpr int kGameplaySceneIndex = 2;
inline constexpr std::string_view kBootScene = "lumar_boot";
inline constexpr std::string_view kGatewayScene = "lumar_gateway";
inline constexpr std::string_view kGameplayScene = "lumar_gameplay";
inline constexpr std::string_view kDataProgressScene = "lumar_dataprogress";
inline constexpr std::string_view kReloadScene = "lumar_reload";

// Registers the game's screen, service and HUD controllers and its components for prefabs.
void RegisterGameComponents();

// The component types of the engine's modules that prefabs and scene files name (not the renderer's).
void RegisterEngineComponents();

// Registers the five scenes with the engine's scene manager: boot (index 0), gateway (1),
// "lumar_gameplay" (2, the game root), "lumar_reload" and "lumar_dataprogress" (by name); registers
// the game's components and installs its services first.
void RegisterGameScenes();

// Boot scene: the first-launch language, the audio manager, the texts, then the terms agreement;
// once the player has agreed (or no agreement is due) the gateway scene loads. Runs once per start.
class TestIntro : public lumar::Component
{
public:
    static constexpr const char* kFirstLaunchKey = "FirstLaunch";
    static constexpr const char* kAudioManagerResource = "Prefabs/audio/AudioManager";

    // Set for runs that nobody watches (headless): the terms screen is skipped and no agreement is
    // recorded, so the next run with a window asks for it.
    static inline bool unattended = false;

    void Start() override;

    // First launch ("FirstLaunch" 0 or absent): the texts follow the system language and
    // "FirstLaunch" becomes 1. Later launches keep the language the player chose in the options,
    // else the system's.
    static void SetInitialLanguage();
    // Loads the text table, replacing any loaded before.
    void Initialize_Localization();
    void Callback_TermsAgreement();
    void OpenMainScene();
};

// Gateway scene: the common tables, the server client and the screen registry with the gateway
// screen, whose page checks the server and logs in (it loads the gameplay scene).
class CGlobalEntry : public lumar::Component
{
public:
    void Start() override;
};

// Reload scene: destroys the game root and the screen registry, unloads the gameplay scene, waits
// until the unload has completed and loads the data-progress scene.
class SceneReloader : public lumar::Component
{
public:
    void Start() override;

private:
    lumar::Routine Reload();
};

// Data-progress scene: the screen registry with the gateway screen on it while the game reloads.
class CDataLoadingManager : public lumar::Component
{
public:
    void Start() override;
};

// Data-progress scene: loads the gameplay scene again.
class CDataProgress : public lumar::Component
{
public:
    void Start() override;
};

} // namespace ExpansionMap
