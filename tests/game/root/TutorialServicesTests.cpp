// Which tutorial the HUD's buttons start: the menu button, the view button and the shop tab.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/root/HudServices.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

using START = TutorialDefine::START_CONDITION;

class TutorialServicesTest : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        user = &lumar::GameObject::Create("user")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        manager = &user->gameObject().AddComponent<CTutorialManager>();
        manager->Initialize(*user);
    }

    void Finish(START seq)
    {
        const int number = static_cast<int>(seq);
        user->userData().tutorialManagement.SetProgress(number, tables->seqByEndScene[number] + 1);
    }

    // The sequence the call started; none when it started nothing. This fixture has no overlay, so a
    // started sequence gives control back at once and says which it was.
    template <class Call> std::optional<int> Started(Call call)
    {
        lumar::testing::LogCapture log;
        call();
        for (int seq : {101, 201, 301, 401, 1}) // "seq:1" is a prefix of the others
            if (log.Contains("tutorial overlay is missing. seq:" + std::to_string(seq)))
                return seq;
        return std::nullopt;
    }

    lumar::TestDriver driver;
    TutorialsService tutorials;
    CUser* user = nullptr;
    CTutorialManager* manager = nullptr;
};

TEST_F(TutorialServicesTest, TheHudsButtonsStartTheirTutorialsWhenDue)
{
    struct Row
    {
        const char* name;
        std::vector<START> finished;
        std::optional<int> menu; // started by the menu button
        std::optional<int> view;
        std::optional<int> shop;
    };
    const Row rows[] = {
        {"Fresh", {}, 301, 301, 401},
        {"CameraViewSeen", {START::CAMERA_VIEW}, 101, std::nullopt, 401},
        {"AllSeen",
         {START::CAMERA_VIEW, START::ACHIEVEMENT, START::SHOP_SUBMENU},
         std::nullopt,
         std::nullopt,
         std::nullopt},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        user->userData().tutorialManagement.tutorialProgress.clear();
        for (START seq : row.finished)
            Finish(seq);
        // Each button on its own record: what the menu button started is not due for the next.
        const auto saved = user->userData().tutorialManagement.tutorialProgress;
        EXPECT_EQ(Started([&] { tutorials.StartDueMenuTutorial(); }), row.menu);
        user->userData().tutorialManagement.tutorialProgress = saved;
        bool viewStarted = false;
        EXPECT_EQ(Started([&] { viewStarted = tutorials.StartViewTutorialIfDue(); }), row.view);
        EXPECT_EQ(viewStarted, row.view.has_value()) << "the view button skips its own effect only then";
        user->userData().tutorialManagement.tutorialProgress = saved;
        EXPECT_EQ(Started([&] { tutorials.OnShopTabShown(); }), row.shop);
    }
}

TEST_F(TutorialServicesTest, NoFeatureTutorialStartsDuringTheFirstPlayTutorial)
{
    ASSERT_TRUE(manager->IsNeedToPlayTutorial(START::FORCE));
    EXPECT_EQ(Started([&] { tutorials.StartDueMenuTutorial(); }), std::nullopt);
    EXPECT_EQ(Started([&] { EXPECT_FALSE(tutorials.StartViewTutorialIfDue()); }), std::nullopt);
    EXPECT_EQ(Started([&] { tutorials.OnShopTabShown(); }), std::nullopt);
    EXPECT_TRUE(tutorials.IsFirstPlayTutorialPlaying());
    EXPECT_TRUE(tutorials.IsTutorialPlaying());
}

} // namespace
} // namespace ExpansionMap::UserDataTest
