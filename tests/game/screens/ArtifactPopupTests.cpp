// The artifact popup: the texts and the price of the next step, the 3D copy of the artifact (one at
// a time, at the height and scale of its rows), and the purchase or the pearl guide.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/IArtifactViews.h"
#include "game/screens/CPopupArtifact.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/userdata/ArtifactManagement.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using Artifact::CPopupArtifact;
using State = Artifact::Define::ACTIVATE_STATE;

// Tests the artifact popup without drawing, by reading the fields of a component placed on an
// instantiated prefab. Two small JSON tables describe one artifact with levels 0 to 2, and their
// values change with the level, so an expected number reveals which row the popup read. A test
// first builds the artifact at a chosen level, then creates the popup and opens it with Refresh;
// Exit or a press on the purchase button closes it. The outcome of a purchase is seen from the
// message sent to the user or from the captured log.
struct NoViews final : Artifact::IArtifactViews
{
    void ShowCashPayment(const Protocol::CashPaymentReq&, int,
                         std::function<void(const Protocol::CashPaymentAck&)>) override
    {
    }
    void ShowPearlGuide() override {}
    void HideLevelUpPopup() override {}
    void RefreshIncomes() override {}
    void ShowPurchaseToast(std::string_view, const RefArtifact&) override {}
    void PlayEffectSound(std::string_view) override {}
    void SavePlayDataToServer() override {}
    void BeginLevelUpScene(int) override {}
    void EndLevelUpScene() override {}
};

// One artifact with three levels: price 1500 to unlock, its copy's height and scale per level.
std::string Artifacts()
{
    // The index ties this row to the level rows, and the object name must equal that of the scene
    // object built in Model. The text codes are ones the default localization knows, where the
    // name reads "Amber Lamp" in English.
    return nlohmann::json::array({{{"idx", 7},
                                   {"skill_type", "PASSIVE"},
                                   {"skill_kind", "LIFE_GAIN_INCREASE"},
                                   {"unlock_level", 1},
                                   {"currency_type", "PEARL"},
                                   {"obj_name", "artifact_seven"},
                                   {"icon", "IC_seven"},
                                   {"textcode_name", "artifact_lamp_name"},
                                   {"textcode_desc", "artifact_lamp_desc"}}})
        .dump();
}

std::string Levels()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int level = 0; level < 3; ++level)
    {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        const std::string idle = "idle_" + std::to_string(level);
        const std::string secret = "s" + std::to_string(level);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
        // Level 1, for example, has amount 150, scale 2, height 10 and cost 100. Only level 0
        // costs 1500, so a price taken from the next level's row would be noticed.
        rows.push_back({{"idx", 7},
                        {"level", level},
                        {"increase_amount", 150.0 * level},
                        {"anim_idle", idle},
                        {"popup_view_scale", 1.0 + level},
                        {"popup_view_pos_y", 10.0 * level},
                        {"cost", level == 0 ? 1500 : 100},
                        {"_secret", secret}});
    }
    return rows.dump();
}

class ArtifactPopupTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseTables({{"Table/main/main_artifact", Artifacts()}, {"Table/main/main_artifact_level", Levels()}});
        lumar::ui::UiSystem::Options options;
        // With renderer drawing off, these tests need no graphics context.
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        // The tests compare English words, so the language is fixed rather than left to the
        // default.
        lumar::ui::Localization::Shared().SetLanguage("en");
        canvas = lumar::GameObject::Create("Canvas");
        canvas->AddComponent<lumar::ui::Canvas>();
        lumar::ui::EnsureRect(*canvas);
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(canvas);
        // One step runs between destroying the canvas and uninstalling, so that whatever the
        // destruction leaves for the next step still finds the UI system.
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        ProgressionFixture::TearDown();
    }

    // The artifact at `level` with its scene object (a parent with the model as first child).
    Artifact::CModel& Model(int level)
    {
        // Replaces the user's whole artifact data, leaving artifact 7 as the only entry. Call this
        // once per test, because it also adds a manager and a new scene branch.
        ArtifactManagement management;
        management.datas = {{7, level}};
        user->userData().artifactManagement = management;
        lumar::GameObject* env = lumar::GameObject::Create("MainEnv(Clone)");
        env->transform().SetParent(&user->transform());
        lumar::GameObject* group = lumar::GameObject::Create("artifact");
        group->transform().SetParent(&env->transform());
        lumar::GameObject* object = lumar::GameObject::Create("artifact_seven");
        object->transform().SetParent(&group->transform());
        // The model has no mesh: the tests look only at the copy's count, transform and layer.
        lumar::GameObject::Create("model")->transform().SetParent(&object->transform());
        CArtifactManager& manager = user->gameObject().AddComponent<CArtifactManager>();
        manager.Initialize(*user);
        // The models are created from the data set above, so the level must be stored before this
        // call.
        manager.CreateModel();
        manager.CreateArtifactObject();
        manager.CalculateArtifactAbilityOfAll();
        // The reference leads into the manager on the user's object and is good only while that
        // manager exists.
        return *manager.GetModel(7);
    }
    CPopupArtifact& Popup()
    {
        lumar::GameObject* object =
            lumar::Resources::Instantiate("UI/prefabs/popups/Popup_Artifact", &canvas->transform());
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // hence EXPECT.
        EXPECT_NE(object, nullptr);
        return object->AddComponent<CPopupArtifact>();
    }
    int Copies(const CPopupArtifact& popup) const { return popup.goModelContainer->transform().childCount(); }

    lumar::GameObject* canvas = nullptr;
    NoViews views;
    ScopedServices<Artifact::IArtifactViews> guard{views};
};

TEST_F(ArtifactPopupTests, ItShowsTheNextStepWithItsPriceInThousands)
{
    Artifact::CModel& model = Model(0);
    CPopupArtifact& popup = Popup();
    popup.Refresh(CPopupArtifact::POPUP_TYPE::UNLOCK, model, State::UNLOCK);
    EXPECT_EQ(popup.txtName->text, "Amber Lamp");
    // The model is at level 0, but the text must be that of level 1, whose amount is 150 * 1 =
    // 150.
    EXPECT_EQ(popup.txtDesc->text, model.GetArtifactDesc(1)) << "the ability the unlock gives";
    EXPECT_NE(popup.txtDesc->text.find("150"), std::string::npos);
    EXPECT_EQ(popup.txtType->text, "Unlock");
    // The price is on the current level's row: 1500 from level 0, not the 100 of level 1.
    EXPECT_EQ(popup.txtCostValue->text, "1,500");
}

// Opens the popup twice on the artifact at `level`: one copy, at `height` and `scale`.
void ExpectOneCopy(CPopupArtifact& popup, Artifact::CModel& model, float scale, float height)
{
    popup.Refresh(CPopupArtifact::POPUP_TYPE::UNLOCK, model, State::UNLOCK);
    // Refreshed again without closing in between, so the copy from the first call must have been
    // replaced, not joined by a second.
    popup.Refresh(CPopupArtifact::POPUP_TYPE::UNLOCK, model, State::UNLOCK);
    // Must hold before child 0 is read below. On failure it leaves this helper only, not the
    // calling test.
    ASSERT_EQ(popup.goModelContainer->transform().childCount(), 1);
    const lumar::Transform& copy = *popup.goModelContainer->transform().GetChild(0);
    EXPECT_FLOAT_EQ(copy.localScale().x, scale) << "the scale of the current level's row";
    EXPECT_FLOAT_EQ(copy.localPosition().y, height) << "the height of the next level's row";
    EXPECT_EQ(copy.gameObject().layer(), CPopupArtifact::kUiLayer);
    popup.Exit();
    // Checked without an engine step, so the copy must be detached by the time Exit returns.
    EXPECT_EQ(popup.goModelContainer->transform().childCount(), 0) << "closing removes the copy";
}

TEST_F(ArtifactPopupTests, OpeningTwiceLeavesOneCopyAtTheNextLevelsHeight)
{
    Artifact::CModel& model = Model(0);
    // At level 0 the scale is 1 + 0 = 1 from its own row, and the height is 10 * 1 = 10 from the
    // row of level 1.
    ExpectOneCopy(Popup(), model, 1.0f, 10.0f);
}

TEST_F(ArtifactPopupTests, AtTheHighestLevelTheCopyUsesThatLevelNotOneBeyond)
{
    Artifact::CModel& model = Model(2);
    // There is no row for level 3, so the height comes from level 2 as well: 10 * 2 = 20, with
    // scale 1 + 2 = 3.
    ExpectOneCopy(Popup(), model, 3.0f, 20.0f);
}

struct Bought
{
    std::vector<GameMessageArgs> messages;
    bool guide = false;
};

Bought PressPurchase(CUser& user, CPopupArtifact& popup, Artifact::CModel& model, int64_t pearls)
{
    // Capturing starts before the popup opens, because the guide is recognised by its title key in
    // the log.
    lumar::testing::LogCapture logs;
    popup.Refresh(CPopupArtifact::POPUP_TYPE::UNLOCK, model, State::UNLOCK);
    // The balance is set after the popup has opened, so the decision must use the pearls held at
    // the moment of the press.
    user.account().UpdateCash(pearls);
    Bought bought;
    // The handler writes into the local result, so the press has to happen inside this function.
    user.RegisterMessageHandler(GAME_MESSAGE::BUY_ARTIFACT,
                                [&](const GameMessageArgs& args) { bought.messages.push_back(args); });
    popup.btnPurchase->GetComponent<lumar::ui::Button>()->Press();
    bought.guide = logs.Contains("popup_pearlnoti_title");
    // Holds for both outcomes: the popup closes whether the purchase goes ahead or the guide
    // appears.
    EXPECT_EQ(popup.goModelContainer->transform().childCount(), 0) << "the popup closed";
    return bought;
}

TEST_F(ArtifactPopupTests, PearlsEqualToThePriceBuy)
{
    Artifact::CModel& model = Model(0);
    // 1500 against a price of 1500 is the lowest balance that buys, so the comparison must include
    // equality.
    const Bought bought = PressPurchase(*user, Popup(), model, 1500);
    ASSERT_EQ(bought.messages.size(), 1u);
    EXPECT_EQ(GetGameMessageArg<SHOP_PURCHASE_CURRENCY>(bought.messages[0], 0),
              SHOP_PURCHASE_CURRENCY::PEARL);
    // The message carries the currency, the artifact's index and the price, in that order.
    EXPECT_EQ(GetGameMessageArg<int>(bought.messages[0], 1), 7);
    EXPECT_EQ(GetGameMessageArg<int>(bought.messages[0], 2), 1500);
    EXPECT_FALSE(bought.guide);
}

TEST_F(ArtifactPopupTests, OnePearlLessOpensThePearlGuideInstead)
{
    Artifact::CModel& model = Model(0);
    // 1499 is one below the price: no message may be sent, and the guide must appear instead.
    const Bought bought = PressPurchase(*user, Popup(), model, 1499);
    EXPECT_TRUE(bought.messages.empty());
    EXPECT_TRUE(bought.guide);
}

} // namespace
} // namespace ExpansionMap
