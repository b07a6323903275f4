/*
 * Checks the popup that sets another account's data against the current data, and the load
 * confirmation that opens above it. Each test fills a LinkAccountAck by hand, gives it to
 * CPopupDataConflict::Show and reads the texts of the two cells by path. The data of a cell comes
 * from the main map's row in the ack; without such a row the current cell falls back to the live
 * player, and a cell with neither shows dashes. The tables must be loaded first, because rows are
 * matched by the server index found in them.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <nlohmann/json.hpp>

#include "game/screens/CPopupDataConflict.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefMapDefine.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/UserData.h"
#include "game/screens/PlaydataSummary.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
constexpr S kConflict = S::POPUP_DATA_CONFLICT;
constexpr S kServer = S::POPUP_SERVER;
constexpr const char* kOther = "Main_Container/Popup_L/Popup_Progress/Container_AnotherData";
constexpr const char* kCurrent = "Main_Container/Popup_L/Popup_Progress/Container_CurrentData";

class DataConflictTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override
    {
        // The tables are made current and loaded before the controllers are registered, so that
        // map lookups work from the first popup on.
        tables.MakeCurrent();
        tables.LoadCommon();
        tables.Initialize(MAP_CODE::main);
        RegisterScreenControllers();
    }

    // A map's server row holding a save record of that stone level.
    static Protocol::UserPlayData Row(int tankId, int stoneLevel)
    {
        // Only the stone level is set and the rest keeps its defaults, which is why a shown row
        // has a fish count of "0".
        UserData data;
        data.stone.level = stoneLevel;
        Protocol::UserPlayData row;
        row.tank_id = tankId;
        row.playdata = CUserDataQueryManager::Encode(data.ToJson().dump());
        row.timestamp = 1700000000000;
        return row;
    }
    std::string Cell(const char* cell, const char* line) const
    {
        return TextOf(kConflict, std::string(cell) + "/" + line);
    }

    void TearDown() override
    {
        // The test time is static and would carry over to later tests, so it is cleared even when
        // a test did not set it.
        ServerTime::SetTestTime(std::nullopt);
        UiFrameworkTest::TearDown();
    }

    CTableManager tables;
};

TEST_F(DataConflictTest, OnlyTheMainMapRowIsShownAndAnAccountWithoutOneShowsDashes)
{
    const RefMapDefine* main = RefMapDefine::FindByMapCode(MAP_CODE::main);
    ASSERT_NE(main, nullptr);
    struct Case
    {
        const char* name;
        std::vector<Protocol::UserPlayData> rows;
        const char* level;
    };
    // Rows are chosen by server index and not by position: in the last case the row of level 7
    // comes first, yet level 1234 is shown.
    const Case cases[] = {
        {"no rows", {}, "-"},
        {"other map only", {Row(main->server_idx + 1, 7)}, "-"},
        {"other map first", {Row(main->server_idx + 1, 7), Row(main->server_idx, 1234)}, "Lv.1,234"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Protocol::LinkAccountAck ack;
        ack.situation = 1;
        ack.other_user = Protocol::Account{};
        ack.otherUserData = c.rows;
        // The current account has level 5 in each case, so swapped cells or a row read from the
        // wrong list would show.
        ack.userData = {Row(main->server_idx, 5)};
        CPopupDataConflict::Show(ack);
        EXPECT_EQ(Cell(kOther, "Level/Text"), c.level);
        EXPECT_EQ(Cell(kOther, "Fish/Text"), std::string(c.level) == "-" ? "-" : "0");
        // The cost must be a dash exactly when the level is one; its value is not compared.
        EXPECT_EQ(Cell(kOther, "Cost/Text") == "-", std::string(c.level) == "-");
        // The date is filled in even when the account has no main map row.
        EXPECT_FALSE(Cell(kOther, "Text_Date").empty());
        EXPECT_EQ(Cell(kCurrent, "Level/Text"), "Lv.5");
        EXPECT_EQ(Cell(kOther, "Title"),
                  lumar::ui::Localization::Shared().Get("popup_dataintegration_label2"));
        CUIManager::Instance().hide(kConflict);
        Settle();
    }
}

TEST_F(DataConflictTest, LoadWithoutCurrentDataConfirmsWithDashesAndTheBackKeyClosesLikeKeep)
{
    Protocol::LinkAccountAck ack;
    ack.situation = 1;
    // No current rows and no player object: the current cell has no data to show.
    CPopupDataConflict::Show(ack);
    Settle();
    EXPECT_EQ(Cell(kCurrent, "Level/Text"), "-");
    Click(kConflict, "Main_Container/Popup_L/Popup_Progress/Btn_Load/BG");
    Settle();
    ASSERT_TRUE(ui->IsShowing(kServer));
    EXPECT_TRUE(ui->IsShowing(kConflict)) << "the conflict stays open beneath";
    EXPECT_TRUE(Active(kServer, "Popup_Loadgame"));
    EXPECT_EQ(TextOf(kServer, "Popup_Loadgame/Container_CurrentData/Level/Text"), "-");
    // Cancels the confirmation only. The conflict popup beneath stays for the back key to close.
    Click(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_00");
    Settle();
    EXPECT_FALSE(ui->IsShowing(kServer));
    PressBack();
    Settle();
    EXPECT_FALSE(ui->IsShowing(kConflict));

    // The same ack is shown again, so that Keep is tested from the same start as the back key.
    CPopupDataConflict::Show(ack);
    Settle();
    Click(kConflict, "Main_Container/Popup_L/Popup_Progress/Btn_Keep/BG");
    Settle();
    EXPECT_FALSE(ui->IsShowing(kConflict));
}

TEST_F(DataConflictTest, WithoutServerDataForTheCurrentAccountTheLiveDataIsShownAtServerTime)
{
    MakeUser();
    user->userData().stone.level = 42;
    const auto now =
        *lumar::compat::DateTime::FromParts(2026, 3, 4, 5, 6, 7, lumar::compat::DateTimeKind::Utc);
    ServerTime::SetTestTime(now);
    Protocol::LinkAccountAck ack;
    ack.situation = 1;
    ack.other_user = Protocol::Account{};
    ack.other_user->reg_date =
        *lumar::compat::DateTime::FromParts(2025, 1, 2, 3, 4, 5, lumar::compat::DateTimeKind::Utc);
    CPopupDataConflict::Show(ack);
    EXPECT_EQ(Cell(kCurrent, "Level/Text"), "Lv.42");
    // Live data has no save time of its own, so its date is the server time set above. The other
    // account has no row either and shows its registration date instead.
    EXPECT_EQ(Cell(kCurrent, "Text_Date"), DateTimeText(now));
    EXPECT_EQ(Cell(kOther, "Text_Date"), DateTimeText(ack.other_user->reg_date));
    EXPECT_EQ(Cell(kOther, "Level/Text"), "-");

    // The confirmation shows the data that loading the other account discards.
    Settle();
    Click(kConflict, "Main_Container/Popup_L/Popup_Progress/Btn_Load/BG");
    EXPECT_EQ(TextOf(kServer, "Popup_Loadgame/Container_CurrentData/Level/Text"), "Lv.42");
    EXPECT_EQ(TextOf(kServer, "Popup_Loadgame/Container_CurrentData/Top_BG/Text"),
              lumar::ui::Localization::Shared().Get("popup_dataintegration_label3"));
}

} // namespace
} // namespace ExpansionMap::testing
