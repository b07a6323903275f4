// Draws the achievement list and the mailbox on a real GL context (xvfb-run with Mesa).
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/progression/CMailboxManager.h"
#include "game/screens/CPopupAchievement.h"
#include "game/screens/CPopupMailBox.h"
#include "game/screens/ScreenControllers.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/AchievementInventory.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

// Draws two popups from hand-made user data and samples single pixels to tell that something was
// painted. Setup loads the tables and creates a user; the test then fills in achievement progress
// and the mail list before showing the popup that displays them. Each popup is hidden and the
// engine stepped before the next one opens, which keeps the shots apart.
class AchievementMailRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        OpenUi(&RegisterScreenControllers);
    }
    void TearDown() override
    {
        // The mail list is static and outlives the fixture, so mails left here would still be
        // present in a later test of the same process.
        CMailboxManager::mails.clear();
        lumar::GameObject::Destroy(&user->gameObject());
        UiRenderFixture::TearDown();
        // The tables go last, after the user and the UI that were set up while they were loaded.
        tables.reset();
    }
    // Mean brightness of a screen row band (0..255).
    static int Brightness(const lumar::render::Image& image, int x, int y)
    {
        // Reads one pixel and averages its three colour channels in whole numbers: (219, 237, 245)
        // gives 701 / 3 = 233.
        const auto p = At(image, x, y);
        return (p.r + p.g + p.b) / 3;
    }
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
};

TEST_F(AchievementMailRender, TheAchievementListAndTheMailboxDraw)
{
    AchievementInventory& achievements = user->userData().achievementInventory;
    achievements.Overwrite(MISSION_TYPE::STONE_LEVEL, BigInteger(12));
    achievements.Overwrite(MISSION_TYPE::OWN_VITALITY, BigInteger(std::string_view("2.500A")));
    // Writes through the pointer that Find returns, so this achievement's entry must already exist
    // in the new user's inventory.
    achievements.Find(MISSION_TYPE::SUM_CORAL_LEVEL)->progressBigInt = BigInteger(4);
    CPopupAchievement::Show();
    const lumar::render::Image list = Shot("popup_achievement.png");
    // The frame is light; the dimmed map around it is not.
    EXPECT_GT(Brightness(list, list.width / 2, list.height / 2), 150);
    EXPECT_LT(Brightness(list, 4, 4), 150);
    ui->hide(UI_STATE::POPUP_ACHIEVEMENT);
    driver.Step(30);

    CPopupMailBox::Show();
    // The list is still empty here. The shot only exercises drawing without mails; no pixel is
    // compared.
    Shot("popup_mail_empty.png");
    ui->hide(UI_STATE::POPUP_MAILBOX);
    driver.Step(30);

    Protocol::UserMailBox pearls;
    pearls.idx = 1;
    pearls.reward_type = static_cast<uint8_t>(REWARD_TYPE::PEARL);
    pearls.quantity = 300;
    pearls.text_en = "Sorry for the outage";
    Protocol::UserMailBox fish = pearls;
    fish.idx = 2;
    fish.reward_type = static_cast<uint8_t>(REWARD_TYPE::CHARACTER);
    fish.reward_idx = 1001;
    fish.quantity = 1;
    fish.text_en = "A new friend for your tank";
    // Copied from the pearl mail, so the numeric quantity stays 300 beside the quantity string set
    // below.
    Protocol::UserMailBox vitality = pearls;
    vitality.idx = 3;
    vitality.reward_type = static_cast<uint8_t>(REWARD_TYPE::VITALITY);
    vitality.quantity_string = "12.500B";
    // The colour tag is part of the mail's text, to exercise a mail body that contains markup.
    vitality.text_en = "<color=#ff0000>Shown as written</color>";
    CMailboxManager::mails = {pearls, fish, vitality};
    CPopupMailBox::Show();
    const lumar::render::Image mail = Shot("popup_mail.png");
    EXPECT_GT(Brightness(mail, mail.width / 2, mail.height / 2), 120);
}

} // namespace
} // namespace ExpansionMap
