/*
 * Checks three kinds of singleton: one searched for in the scene and created when missing, one
 * built from a prefab template that outlives scene loads, and one plain shared object. The scene
 * tests each run under their own TestDriver. Several of them use the same resource singleton type
 * and expect exactly one Initialize call, so an instance kept from an earlier test would break
 * them.
 */
#include "game/base/CSingleton.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/base/CSingletonResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/core/TestDriver.h"

namespace ExpansionMap
{
namespace
{

class CSceneService : public CSingletonMonobehaviour<CSceneService>
{
};

class CMadeFromTemplate : public CSingletonResources<CMadeFromTemplate>
{
public:
    // Counts the calls, so a second initialisation shows up as 2.
    void Initialize() override { ++initializeCalls; }
    int initializeCalls = 0;
};

struct PlainShared : CSingleton<PlainShared>
{
    int value = 0;
};

TEST(SingletonTests, SceneSingletonIsFoundThenKeptAndCreatedWhenMissing)
{
    lumar::TestDriver driver;
    // An inactive one in the scene is not found: a new one is made, named after the type.
    lumar::GameObject* hidden = lumar::GameObject::Create("Hidden");
    hidden->AddComponent<CSceneService>();
    hidden->SetActive(false);
    CSceneService& made = CSceneService::Instance();
    EXPECT_NE(&made.gameObject(), hidden);
    EXPECT_EQ(made.gameObject().name(), "CSceneService");
    EXPECT_EQ(&CSceneService::Instance(), &made);

    // Once the kept one is destroyed, the next call searches again.
    lumar::GameObject::Destroy(&made.gameObject());
    // Runs a frame between Destroy and the next Instance call, so the search below starts after
    // the old object is gone.
    driver.Step(1);
    lumar::GameObject* placed = lumar::GameObject::Create("Placed");
    CSceneService& inScene = placed->AddComponent<CSceneService>();
    EXPECT_EQ(&CSceneService::Instance(), &inScene);
}

TEST(SingletonTests, ResourceSingletonPlacedByHandIsFoundAndStillInitialised)
{
    lumar::TestDriver driver;
    lumar::GameObject* placed = lumar::GameObject::Create("ByHand");
    CMadeFromTemplate& byHand = placed->AddComponent<CMadeFromTemplate>();
    CMadeFromTemplate& first = CMadeFromTemplate::Instance();
    EXPECT_EQ(&first, &byHand);
    // Read only after Instance, so this does not tell whether adding the component or the lookup
    // made the call; it pins that there was one in total.
    EXPECT_EQ(first.initializeCalls, 1);
    CMadeFromTemplate::Instance();
    EXPECT_EQ(first.initializeCalls, 1);
}

TEST(SingletonTests, ResourceSingletonWithoutTemplateIsMadeNamedAfterItsTypeAndInitialised)
{
    // Relies on the content root in force having no SingletonLoad prefab for this type; the next
    // test therefore resets the root it sets.
    lumar::TestDriver driver;
    CMadeFromTemplate& made = CMadeFromTemplate::Instance();
    EXPECT_EQ(made.gameObject().name(), "CMadeFromTemplate");
    EXPECT_EQ(made.initializeCalls, 1);
}

TEST(SingletonTests, ResourceSingletonIsBuiltFromItsTemplateAndSurvivesSceneLoads)
{
    const std::filesystem::path content =
        std::filesystem::temp_directory_path() / "lumar_frame_singleton_content";
    std::filesystem::create_directories(content / "SingletonLoad");
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // anything loads it. The root name differs from the type name to show the renaming, and the
    // child shows that the template was used.
    std::ofstream(content / "SingletonLoad/CMadeFromTemplate.prefab.json")
        << R"({"name": "template_root", "children": [{"name": "part"}]})";
    lumar::Resources::SetContentRoot(content);
    {
        // The inner block ends the driver before the content root is reset and the folder deleted.
        lumar::TestDriver driver;
        lumar::SceneManager::Register("singleton_a", -1, [](lumar::Scene&) {});
        lumar::SceneManager::Register("singleton_b", -1, [](lumar::Scene&) {});
        lumar::SceneManager::LoadScene("singleton_a");
        // The load is requested above and the frame step lets it take place, so the singleton is
        // made inside the first scene and has a real scene change to outlive.
        driver.Step(1);
        CMadeFromTemplate& made = CMadeFromTemplate::Instance();
        EXPECT_EQ(made.gameObject().name(), "CMadeFromTemplate");
        EXPECT_NE(made.transform().Find("part"), nullptr);
        EXPECT_EQ(made.initializeCalls, 1);
        lumar::SceneManager::LoadScene("singleton_b");
        driver.Step(2);
        EXPECT_EQ(&CMadeFromTemplate::Instance(), &made);
        EXPECT_EQ(made.initializeCalls, 1);
    }
    lumar::Resources::SetContentRoot({});
    std::filesystem::remove_all(content);
}

TEST(SingletonTests, PlainSingletonIsOneInstance)
{
    // The value stays set for the rest of the process; no other test here reads this type.
    PlainShared::Instance().value = 7;
    EXPECT_EQ(PlainShared::Instance().value, 7);
    EXPECT_EQ(&PlainShared::Instance(), &PlainShared::Instance());
}

} // namespace
} // namespace ExpansionMap
