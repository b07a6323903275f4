#include "game/devtools/scenes/DevelopmentScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/devtools/scenes/CLoginManager_Test.h"
#include "game/devtools/scenes/FrameRateCounters.h"
#include "game/devtools/scenes/TestVideoAdGUI.h"
#include "game/net/CApiManager.h"
#include "game/services/CVideoAdManager.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{
namespace
{
using lumar::GameObject;

// What every test scene needs of the game: the common tables and the server client.
void CommonServices()
{
    if (CTableManager::Instance() == nullptr)
        CTableManager::Create();
    CApiManager::Instance().Initialize();
}

struct SceneEntry
{
    std::string_view name;
    void (*setup)();
};

const SceneEntry kScenes[] = {
    {"test_login",
     []
     {
         CommonServices();
         GameObject::Create("LoginTest")->AddComponent<CLoginManager_Test>();
     }},
    {"test_video",
     []
     {
         CommonServices();
         GameObject* test = GameObject::Create("VideoTest");
         test->AddComponent<CVideoAdManager>();
         test->AddComponent<TestVideoAdGUI>();
     }},
    {"test_fps",
     []
     {
         GameObject* counters = GameObject::Create("Counters");
         counters->AddComponent<FPS>();
         counters->AddComponent<Fps>();
         counters->AddComponent<gameTester>();
         counters->AddComponent<ForceFps>();
         counters->AddComponent<FrameRate>();
     }},
    {"test_math", [] { GameObject::Create("MathTest")->AddComponent<MathTest>(); }},
};
} // namespace

void RegisterDevelopmentScenes()
{
    int index = kFirstDevelopmentSceneIndex;
    for (const SceneEntry& scene : kScenes)
        lumar::SceneManager::Register(std::string(scene.name), index++,
                                      [setup = scene.setup](lumar::Scene&) { setup(); });
}

const std::vector<std::string_view>& DevelopmentSceneNames()
{
    static const std::vector<std::string_view> names = []
    {
        std::vector<std::string_view> list;
        for (const SceneEntry& scene : kScenes)
            list.push_back(scene.name);
        return list;
    }();
    return names;
}

int DevelopmentSceneIndex(std::string_view name)
{
    int index = kFirstDevelopmentSceneIndex;
    for (const SceneEntry& scene : kScenes)
    {
        if (scene.name == name)
            return index;
        ++index;
    }
    return -1;
}

} // namespace ExpansionMap
