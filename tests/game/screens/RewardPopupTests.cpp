// The achievement and mailbox popups on the shipped tables with a live player: the achievement cells'
// states, gauge and number texts and the first opening's tutorial mark; the mail cells' titles and
// messages by language, plain mail texts, the empty set, and the messages of the get buttons.
#include "tests/game/ui/UiFrameworkFixture.h"

#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/progression/CMailboxManager.h"
#include "game/screens/CPopupAchievement.h"
#include "game/screens/CPopupMailBox.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/WorldEnums.h"
#include "game/base/Service.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/ITutorialHost.h"
#include "game/userdata/AchievementInventory.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
// The start condition as a plain number, the form in which the tutorial progress and the end scene
// table are looked up.
constexpr int kAchievementSeq = static_cast<int>(TutorialDefine::START_CONDITION::ACHIEVEMENT);

// Runs the achievement and mailbox popups against shipped tables and a live user. The messages the
// popups send are recorded instead of carried out, so a test sets the mails or the progress
// itself, opens the popup and then reads the cells and the recorded messages.
class RewardPopupTest : public UiFrameworkTest
{
public:
    void BeforeCreate() override
    {
        // The tables are made current and loaded before the screen controllers are registered. As
        // a plain member they last until the fixture object is destroyed, which is after TearDown.
        tables.MakeCurrent();
        tables.LoadCommon();
        tables.Initialize(MAP_CODE::main);
        RegisterScreenControllers();
    }
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        MakeUser();
        Achievements().SetDefaultData();
        // The mail list is static and survives the user, so it is emptied on both sides of a test.
        CMailboxManager::mails.clear();
        for (GAME_MESSAGE m :
             {GAME_MESSAGE::CHECK_VITALITY_AMOUNT, GAME_MESSAGE::MAILBOX_GETLIST,
              GAME_MESSAGE::MAILBOX_GETREWARD, GAME_MESSAGE::RECEIVE_ACHIEVEMENT_MISSION_REWARD})
            user->RegisterMessageHandler(m,
                                         [this, m](const GameMessageArgs& args) {
                                             // The arguments are copied, so they can be read after
                                             // the handler has returned. The message is captured
                                             // by value because the loop variable is gone by the
                                             // time the handler runs.
                                             sent.push_back({m, args});
                                         });
    }
    void TearDown() override
    {
        CMailboxManager::mails.clear();
        lumar::Settings::Reset();
        lumar::ui::Localization::Shared().SetLanguage("en");
        UiFrameworkTest::TearDown();
    }

    AchievementInventory& Achievements() { return user->userData().achievementInventory; }
    int Count(GAME_MESSAGE m) const
    {
        int n = 0;
        for (const auto& s : sent)
            n += s.first == m ? 1 : 0;
        return n;
    }
    // The bound achievement cell of the mission.
    lumar::GameObject* AchievementCell(MISSION_TYPE type)
    {
        // Gives null both when the popup has no content object and when no visible cell shows the
        // mission, so callers assert on the result before using it.
        lumar::GameObject* content = Child(S::POPUP_ACHIEVEMENT, "Panel/Scroll View/Viewport/Content");
        if (content == nullptr)
            return nullptr;
        for (int i = 0; i < content->transform().childCount(); ++i)
        {
            lumar::GameObject& cell = content->transform().GetChild(i)->gameObject();
            auto* component = cell.GetComponent<CPopupAchievement_Cell>();
            // Hidden cells are skipped even if their mission matches, since the player would not
            // see them.
            if (cell.activeInHierarchy() && component != nullptr && component->GetMissionType() == type)
                return &cell;
        }
        return nullptr;
    }
    std::vector<lumar::GameObject*> MailCells()
    {
        std::vector<lumar::GameObject*> cells;
        lumar::GameObject* content = Child(S::POPUP_MAILBOX, "Panel/Scroll View/Viewport/Content");
        // Collects the visible cells in child order, which tests rely on to match cell 0 with the
        // first mail. If the content object is missing, the loop does not start and the list is
        // empty.
        for (int i = 0; content != nullptr && i < content->transform().childCount(); ++i)
            if (content->transform().GetChild(i)->gameObject().activeInHierarchy())
                cells.push_back(&content->transform().GetChild(i)->gameObject());
        return cells;
    }
    static std::string CellText(lumar::GameObject& cell, std::string_view path)
    {
        lumar::Transform* t = cell.transform().Find(path);
        auto* text = t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    static bool CellActive(lumar::GameObject& cell, std::string_view path)
    {
        // Looks at the whole chain of parents: a child that is on under a hidden parent counts as
        // not active.
        lumar::Transform* t = cell.transform().Find(path);
        return t != nullptr && t->gameObject().activeInHierarchy();
    }

    CTableManager tables;
    std::vector<std::pair<GAME_MESSAGE, GameMessageArgs>> sent;
};

// Builds a mail with a different text for each language it fills, so the text shown tells which
// field was read.
Protocol::UserMailBox Mail(int64_t idx, REWARD_TYPE type, int rewardIdx, int quantity)
{
    Protocol::UserMailBox mail;
    mail.idx = idx;
    // The cast to a byte also lets a test pass a number that stands for no known reward, such as
    // 77.
    mail.reward_type = static_cast<uint8_t>(type);
    mail.reward_idx = rewardIdx;
    mail.quantity = quantity;
    // The claim test expects this same value back as the second argument of the reward message.
    mail.mailbox_type = 3;
    mail.text_en = "english";
    mail.text_ko = "korean";
    mail.text_jp = "japanese";
    mail.text_zh_hans = "simplified";
    // Left empty on purpose: a reader with traditional Chinese must then get the English text and
    // not a blank cell.
    mail.text_zh_hant = "";
    return mail;
}

// Records the tutorial's attribution events.
class TutorialHostRecorder : public ITutorialHost
{
public:
    void ReportTutorialStart() override {}
    void ReportTutorialCompleted() override {}
    void ReportTutorialSkip() override { ++skips; }
    void MoveToHiddenCell() override {}
    int skips = 0;
};

// Opening the popup for the first time marks its tutorial as seen without playing it: the sequence
// starts and ends as a skip within Show. The progress entry goes from absent to a scene past the
// end, and a second opening must leave that scene as it is.
TEST_F(RewardPopupTest, TheFirstOpeningMarksTheAchievementTutorialSeenAndLaterOnesLeaveIt)
{
    TutorialHostRecorder host;
    // The host is registered before the manager is created and before the popup opens, so the skip
    // has somewhere to go.
    ScopedServices<ITutorialHost> hostGuard(host);
    user->gameObject().AddComponent<CTutorialManager>().Initialize(*user);
    ASSERT_EQ(user->userData().tutorialManagement.GetProgressOrNull(kAchievementSeq), nullptr);
    CPopupAchievement::Show();
    // The sequence ended as skipped at once: reported, nothing left playing.
    EXPECT_EQ(host.skips, 1);
    EXPECT_FALSE(CTutorialManager::isPlaying());
    Settle();
    EXPECT_EQ(Stack().back(), S::POPUP_ACHIEVEMENT);
    EXPECT_EQ(Count(GAME_MESSAGE::CHECK_VITALITY_AMOUNT), 1);
    const auto* progress = user->userData().tutorialManagement.GetProgressOrNull(kAchievementSeq);
    ASSERT_NE(progress, nullptr);
    const int marked = progress->scene;
    // The stored scene lies beyond the end scene listed for this sequence, which is more than
    // merely having an entry.
    EXPECT_GT(marked, tables.seqByEndScene[kAchievementSeq]);
    // False means there was nothing left to mark.
    EXPECT_FALSE(CPopupAchievement::MarkTutorialSeen());
    PressBack();
    Settle();
    EXPECT_FALSE(ui->IsShowing(S::POPUP_ACHIEVEMENT));
    CPopupAchievement::Show();
    EXPECT_EQ(user->userData().tutorialManagement.GetProgressOrNull(kAchievementSeq)->scene, marked);
}

// Compares three missions in different states: taps past their goal, vitality written in units,
// and a stone level still short of its goal. Only a reached goal makes the button usable.
TEST_F(RewardPopupTest, AchievementCellsShowTheStateGaugeAndNumbersOfTheNextTier)
{
    // Taps: 150 of 100 (claimable, gauge full); stone: level 1 of its first goal; vitality in units.
    Achievements().Increase(MISSION_TYPE::TAP_COUNT, BigInteger(150));
    Achievements().Overwrite(MISSION_TYPE::OWN_VITALITY, BigInteger(std::string_view("2.500A")));
    CPopupAchievement::Show();
    Settle();

    lumar::GameObject* tap = AchievementCell(MISSION_TYPE::TAP_COUNT);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(CellText(*tap, "Cell/Gauge_Bar/Text"), "150/100");
    // Progress of 150 against 100 would scale the bar to 1.5; it is held at 1.0 while the text
    // still shows the real count.
    EXPECT_FLOAT_EQ(tap->transform().Find("Cell/Gauge_Bar/Bar/Fill")->localScale().x, 1.0f);
    EXPECT_EQ(CellText(*tap, "Cell/Btn_Set/Text_Reward/Text_01"), "5");
    EXPECT_TRUE(CellActive(*tap, "Cell/Btn_Set/Text_Reward"));
    EXPECT_FALSE(CellActive(*tap, "Cell/Btn_Set/Text_Complete"));
    EXPECT_EQ(
        CellText(*tap, "Cell/Main_Text"),
        lumar::ui::Localization::Shared().GetFormat(
            "panel_listName", {"1", lumar::ui::Localization::Shared().Get("achievement_name_tap_count")}));
    auto* button = tap->transform().Find("Cell/Btn_Set/Btn")->gameObject().GetComponent<lumar::ui::Button>();
    EXPECT_TRUE(button->interactable());

    lumar::GameObject* vitality = AchievementCell(MISSION_TYPE::OWN_VITALITY);
    ASSERT_NE(vitality, nullptr);
    // Amounts given in units keep them on both sides of the slash, unlike the plain digits of the
    // tap count.
    EXPECT_EQ(CellText(*vitality, "Cell/Gauge_Bar/Text"), "2.500A/1.000A");

    lumar::GameObject* stone = AchievementCell(MISSION_TYPE::STONE_LEVEL);
    ASSERT_NE(stone, nullptr);
    auto* stoneButton =
        stone->transform().Find("Cell/Btn_Set/Btn")->gameObject().GetComponent<lumar::ui::Button>();
    EXPECT_FALSE(stoneButton->interactable());
    EXPECT_LT(stone->transform().Find("Cell/Gauge_Bar/Bar/Fill")->localScale().x, 1.0f);

    // The disabled button is pressed first and must send nothing. Only then does the tap button
    // raise the count to 1, so the message can be traced to it.
    stoneButton->Press();
    EXPECT_EQ(Count(GAME_MESSAGE::RECEIVE_ACHIEVEMENT_MISSION_REWARD), 0);
    button->Press();
    ASSERT_EQ(Count(GAME_MESSAGE::RECEIVE_ACHIEVEMENT_MISSION_REWARD), 1);
    // The claim is the last message recorded, and its argument points to the achievement itself.
    // The cast needs exactly this pointer type and throws for any other.
    EXPECT_EQ(std::any_cast<TierAchievement*>(sent.back().second[0])->missionType, MISSION_TYPE::TAP_COUNT);
}

TEST_F(RewardPopupTest, AMissionWithEveryTierTakenShowsItsLastRowCompleteAndDisabled)
{
    TierAchievement* taps = Achievements().Find(MISSION_TYPE::TAP_COUNT);
    // The progress lies above the last goal of 500000 and the sixth tier is already taken, so
    // there is no next tier to show. The cell stays on the last row with the full count, swaps the
    // reward for the complete mark and disables its button.
    taps->progressBigInt = BigInteger(900000);
    taps->rewardedTier = 6;
    CPopupAchievement::Show();
    Settle();
    lumar::GameObject* tap = AchievementCell(MISSION_TYPE::TAP_COUNT);
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(CellActive(*tap, "Cell/Btn_Set/Text_Complete"));
    EXPECT_FALSE(CellActive(*tap, "Cell/Btn_Set/Text_Reward"));
    EXPECT_EQ(CellText(*tap, "Cell/Gauge_Bar/Text"), "900000/500000");
    EXPECT_NE(CellText(*tap, "Cell/Main_Text").find("6"), std::string::npos);
    EXPECT_FALSE(tap->transform()
                     .Find("Cell/Btn_Set/Btn")
                     ->gameObject()
                     .GetComponent<lumar::ui::Button>()
                     ->interactable());
}

TEST_F(RewardPopupTest, AnEmptyMailboxShowsTheEmptySetAndOpeningAsksForTheList)
{
    CPopupMailBox::Show();
    Settle();
    // The request is only recorded, so no list comes back and the popup has to show its empty
    // state from what it already holds.
    EXPECT_EQ(Count(GAME_MESSAGE::MAILBOX_GETLIST), 1);
    EXPECT_TRUE(Active(S::POPUP_MAILBOX, "Panel/Scroll View/Empty_Set"));
    EXPECT_EQ(TextOf(S::POPUP_MAILBOX, "Panel/Scroll View/Empty_Set/Text"),
              lumar::ui::Localization::Shared().Get("mailbox_outmessage"));
    EXPECT_TRUE(MailCells().empty());
}

TEST_F(RewardPopupTest, MailMessagesFollowTheLanguageWithEnglishForTheRest)
{
    struct Case
    {
        const char* language;
        const char* shown;
    };
    const Case cases[] = {{"en", "english"},         {"fr", "english"},      {"de", "english"},
                          {"ru", "english"},         {"ko", "korean"},       {"ja", "japanese"},
                          {"zh-Hans", "simplified"}, {"zh-Hant", "english"}, {"id", "english"},
                          {"es", "english"}};
    // The language choice is checked directly on the static function, without a popup and without
    // needing these languages to be loaded.
    for (const Case& c : cases)
        EXPECT_EQ(CPopupMailboxCell::MessageFor(Mail(1, REWARD_TYPE::PEARL, 0, 5), c.language), c.shown)
            << c.language;

    // The mails are put in place before the popup opens, since the list request it sends gets no
    // answer here.
    CMailboxManager::mails = {Mail(1, REWARD_TYPE::PEARL, 0, 5)};
    CPopupMailBox::Show();
    Settle();
    ASSERT_EQ(MailCells().size(), 1u);
    EXPECT_EQ(CellText(*MailCells()[0], "Cell/SubText/Text"), "english");
    // A language change while the popup is open rewrites the cells.
    if (lumar::ui::Localization::Shared().HasLanguage("ko"))
    {
        lumar::ui::Localization::Shared().SetLanguage("ko");
        // Read right after the switch with no settling in between, so the cells must be rewritten
        // during the language change itself.
        EXPECT_EQ(CellText(*MailCells()[0], "Cell/SubText/Text"), "korean");
        EXPECT_EQ(CellText(*MailCells()[0], "Cell/Main_Text"),
                  lumar::ui::Localization::Shared().GetFormat("popup_giftbox_cash", {"5"}));
    }
}

// Mails the client cannot name, with the unknown reward type 77 or the product 999999, still get a
// cell, but with an empty title. Markup in a mail's text must appear as typed and not be
// interpreted.
TEST_F(RewardPopupTest, MailTitlesByRewardTypeAndHostileMailsShowNoTitleAndPlainText)
{
    Protocol::UserMailBox tagged = Mail(5, REWARD_TYPE::PEARL, 0, 5);
    tagged.text_en = "<color=#ff0000>FREE</color>";
    CMailboxManager::mails = {Mail(1, REWARD_TYPE::PEARL, 0, 1200), Mail(2, REWARD_TYPE::CHARACTER, 1001, 1),
                              Mail(3, static_cast<REWARD_TYPE>(77), 1, 1),
                              Mail(4, REWARD_TYPE::INSTANT_PRODUCT, 999'999, 1), tagged};
    CPopupMailBox::Show();
    Settle();
    auto cells = MailCells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_FALSE(Active(S::POPUP_MAILBOX, "Panel/Scroll View/Empty_Set"));
    auto& texts = lumar::ui::Localization::Shared();
    // The quantity is grouped by thousands before it goes into the title, so 1200 reads 1,200.
    EXPECT_EQ(CellText(*cells[0], "Cell/Main_Text"), texts.GetFormat("popup_giftbox_cash", {"1,200"}));
    EXPECT_EQ(CellText(*cells[1], "Cell/Main_Text"), texts.Get(RefFish::Find(1001)->textcode_name));
    EXPECT_EQ(CellText(*cells[2], "Cell/Main_Text"), "");
    EXPECT_EQ(CellText(*cells[3], "Cell/Main_Text"), "");
    auto* message =
        cells[4]->transform().Find("Cell/SubText/Text")->gameObject().GetComponent<lumar::ui::Text>();
    EXPECT_EQ(message->text, "<color=#ff0000>FREE</color>");
    // With rich text off, the colour tag is shown letter by letter and a mail cannot style its own
    // message.
    EXPECT_FALSE(message->richText);
}

TEST_F(RewardPopupTest, AVitalityMailTitleShowsTheAmountTheClaimGrantsAfterTheCap)
{
    // The cap is set before the popup opens, so the titles are built with it: the huge amount is
    // shown as 1000, while 250 lies below the cap and stays 250.
    lumar::Settings::Set("mail.max_vitality", "1000");
    Protocol::UserMailBox huge = Mail(6, REWARD_TYPE::VITALITY, 0, 0);
    // The amount comes from the text here, as the number field is 0. The second mail has no text
    // and uses its number field.
    huge.quantity_string = "999.999ZZ";
    CMailboxManager::mails = {huge, Mail(7, REWARD_TYPE::VITALITY, 0, 250)};
    CPopupMailBox::Show();
    Settle();
    auto cells = MailCells();
    ASSERT_EQ(cells.size(), 2u);
    auto& texts = lumar::ui::Localization::Shared();
    EXPECT_EQ(CellText(*cells[0], "Cell/Main_Text"),
              texts.GetFormat("popup_giftbox_vatality", {NumberUtil::StringTrans(BigInteger(1000), 3)}));
    EXPECT_EQ(CellText(*cells[1], "Cell/Main_Text"),
              texts.GetFormat("popup_giftbox_vatality", {NumberUtil::StringTrans(BigInteger(250), 3)}));
}

TEST_F(RewardPopupTest, TheGetButtonClaimsTheMailAndClosesThePopup)
{
    CMailboxManager::mails = {Mail(41, REWARD_TYPE::PEARL, 0, 5)};
    CPopupMailBox::Show();
    Settle();
    ASSERT_EQ(MailCells().size(), 1u);
    // The path is built from the cell's actual name, so it does not depend on how the list names
    // its cells.
    Click(S::POPUP_MAILBOX,
          "Panel/Scroll View/Viewport/Content/" + MailCells()[0]->name() + "/Cell/Btn_Set/Btn");
    Settle();
    ASSERT_EQ(Count(GAME_MESSAGE::MAILBOX_GETREWARD), 1);
    // The claim comes after the list request, so it is the last message. The id and the mailbox
    // type are read back with their exact types, 64 bits and one byte; a sender that used a plain
    // int would make the cast throw.
    EXPECT_EQ(std::any_cast<int64_t>(sent.back().second[0]), 41);
    EXPECT_EQ(std::any_cast<uint8_t>(sent.back().second[1]), 3);
    EXPECT_FALSE(ui->IsShowing(S::POPUP_MAILBOX));
}

} // namespace
} // namespace ExpansionMap::testing
