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

// Registers the five scenes with the engine's scene manager: boot (index 0), gateway (1),
// "lumar_gameplay" (2, the game root), "lumar_reload" and "lumar_dataprogress" (by name).
void RegisterGameScenes();

// Boot scene stand-in: goes straight on to the gateway scene (language, audio, texts and the terms
// agreement are not built yet).
class BootSceneStandIn : public lumar::Component
{
public:
    void Start() override;
};

// Gateway scene stand-in: starts the server client (offline), makes the screen registry, shows the
// gateway screen and, with no server to log in to, goes on to the gameplay scene (offline play).
class GatewaySceneStandIn : public lumar::Component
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
