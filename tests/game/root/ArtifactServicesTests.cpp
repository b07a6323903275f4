// The root's artifact wiring: the composition root builds the artifact manager with its models and
// sums, the income multiplier takes its factor and the hidden fish its cool-time decrease.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/base/Service.h"
#include "game/economy/IncomeEffect.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/progression/CArtifactManager.h"
#include "game/root/ArtifactServices.h"
#include "game/root/CExpansionMapUserFactory.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/userdata/ArtifactManagement.h"
#include "game/userdata/CUser.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

// Saved artifact levels are written into a new user's data, the composition root builds the
// managers over them, and the effect is read back through the static IncomeEffect and the
// installed IArtifactBonuses service. The test then destroys the user and reads both again, so it
// covers the wiring while a manager lives and after it has gone.
class ArtifactServicesTests : public RecordTest
{
protected:
    void TearDown() override
    {
        // The income factors and the service slot are static and outlive the test object, so what
        // one test leaves there would reach the next.
        IncomeEffect::ClearAll();
        Service<IArtifactBonuses>::Install(nullptr);
        RecordTest::TearDown();
    }

    FishTest::FishFakes fishFakes;
    QuietSceneServices sceneServices;
    ProgressionTest::QuietProgressionServices progressionServices;
    lumar::TestDriver driver;
};

TEST_F(ArtifactServicesTests, TheSavedLevelsReachTheIncomeAndTheCoolDowns)
{
    CUser& user = lumar::GameObject::Create("user")->AddComponent<CUser>();
    user.Initialize(CUser::Account{});
    user.CreateUser(MAP_CODE::main);
    // The lamp at level 3 (x300%) and the tower at level 6 (20 percent shorter cool-downs).
    for (ArtifactData& entry : user.userData().artifactManagement.datas)
    {
        const RefArtifact* row = RefArtifact::Find(entry.idx);
        if (row->skill_kind == Artifact::Define::SKILL_KIND::LIFE_GAIN_INCREASE)
            entry.level = 3;
        if (row->skill_kind == Artifact::Define::SKILL_KIND::SKILL_COOLTIME_DECREASE)
            entry.level = 6;
    }
    // The levels are already in the user data when the factory runs.
    CUserFactory::Create(user, MAP_CODE::main);
    auto* artifacts = user.gameObject().GetComponent<CArtifactManager>();
    ASSERT_NE(artifacts, nullptr) << "the composition root adds it";
    EXPECT_EQ(artifacts->Models().size(), CTableManager::Tables().artifacts.size());

    InstallArtifactServices();
    FillArtifactIncomeFactor();
    EXPECT_FLOAT_EQ(IncomeEffect::AllEffect(), 3.0f) << "the only factor set here";
    // The decrease is a fraction, 20 percent reading 0.2, while the income above is a multiplier,
    // 300% reading 3.0.
    EXPECT_FLOAT_EQ(Service<IArtifactBonuses>::Get().CooltimeDecrease(), 0.2f);

    lumar::GameObject::Destroy(&user.gameObject());
    // One frame passes after Destroy, then both reads must give their neutral values.
    driver.Step(1);
    EXPECT_FLOAT_EQ(IncomeEffect::AllEffect(), 1.0f) << "no manager, no factor";
    EXPECT_FLOAT_EQ(Service<IArtifactBonuses>::Get().CooltimeDecrease(), 0.0f);
}

} // namespace
} // namespace ExpansionMap::UserDataTest
