#include "game/root/GameScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/standin/Screens.h"
#include "game/root/standin/ServerClient.h"

namespace ExpansionMap
{

void RegisterGameScenes()
{
    using lumar::GameObject;
    using lumar::Scene;
    using lumar::SceneManager;
    SceneManager::Register(std::string(kBootScene), kBootSceneIndex,
                           [](Scene&) { GameObject::Create("Boot")->AddComponent<BootSceneStandIn>(); });
    SceneManager::Register(std::string(kGatewayScene), kGatewaySceneIndex,
                           [](Scene&) { GameObject::Create("GlobalEntry")->AddComponent<GatewaySceneStandIn>(); });
    SceneManager::Register(std::string(kGameplayScene), kGameplaySceneIndex,
                           [](Scene&) { GameObject::Create("GameManager")->AddComponent<CGameManager>(); });
    SceneManager::Register(std::string(kReloadScene), -1,
                           [](Scene&) { GameObject::Create("SceneReloader")->AddComponent<SceneReloader>(); });
    SceneManager::Register(std::string(kDataProgressScene), -1, [](Scene&) {
        GameObject* entry = GameObject::Create("DataProgress");
        entry->AddComponent<CDataLoadingManager>();
        entry->AddComponent<CDataProgress>();
    });
}

void BootSceneStandIn::Start()
{
    lumar::SceneManager::LoadScene(kGatewaySceneIndex);
}

void GatewaySceneStandIn::Start()
{
    standin::CApiManager::Instance().Initialize();
    standin::CUIManager::Create();
    standin::CUIManager::Instance().show(standin::UI_STATE::DATA_UI);
    lumar::Log::Info("gateway: no game server configured, offline play");
    lumar::SceneManager::LoadScene(kGameplaySceneIndex);
}

void SceneReloader::Start()
{
    StartCoroutine(Reload());
}

lumar::Routine SceneReloader::Reload()
{
    CGameManager::ForceDestroy();
    standin::CUIManager::ForceDestroy();
    co_await lumar::SceneManager::UnloadSceneAsync(kGameplayScene);
    lumar::SceneManager::LoadScene(kDataProgressScene, lumar::LoadSceneMode::Single);
}

void CDataLoadingManager::Start()
{
    standin::CUIManager::Create();
    standin::CUIManager::Instance().show(standin::UI_STATE::DATA_UI);
}

void CDataProgress::Start()
{
    lumar::Log::Info("============= data progress started. =============");
    standin::CUIManager::Instance().hide(standin::UI_STATE::DATA_UI);
    lumar::SceneManager::LoadScene(kGameplaySceneIndex);
}

} // namespace ExpansionMap
