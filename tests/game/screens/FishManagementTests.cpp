// The fish-management popup and its placement tab, driven by clicks and drags on their object paths:
// tank slots, pages, the stored fish, capacity, resets, the button set and every way of closing, on the
// real fish manager's placement messages.

#include "tests/game/ui/UiFrameworkFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishView.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/fish/CFishManagementTankCell.h"
#include "game/screens/fish/CFishPlacementFishListView.h"
#include "game/screens/fish/CFishPlacementTankView.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/ui/CDragChecker.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "tests/support/ScopedPrefs.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
constexpr S kPopup = S::POPUP_FISH_MANAGEMENT;
// Ends in a slash, so that the tests can append the path of a child directly.
const std::string kTab = "Management/Panel/Tab_Placement/";
// The ids rise from kA to kC, and the tests of list order rely on that.
constexpr int kA = 1001;
constexpr int kB = 1002;
constexpr int kC = 1003;

// Runs the popup against a real user and fish manager. Two records matter: ORIGINAL is the
// player's own and COPY is the one edited while the popup is open. A test prepares the original
// with Own, Placed and OwnTank, calls Open, and then clicks or drags, which changes the copy.
// Closing, Save, Apply and a confirmed reset carry the changes over to the original, and the
// preferences store is written after that, at the end of the frame.
class FishManagementTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override
    {
        tables = UserDataTest::LoadTables();
        RegisterScreenControllers();
    }
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        MakeUser();
        user->CreateUser(MAP_CODE::main);
        fishView = &lumar::GameObject::Create("FishView")->AddComponent<CFishView>();
        // The fakes' hooks capture this fixture and read its members when called, so `fishView`
        // has to be set before the manager uses them.
        fish.fishView.fishView = [this] { return fishView; };
        fish.screens.isFishManagementOpen = [this] { return ui->IsShowing(kPopup); };
        // Takes the place of the popup that asks how many fish to send. The request is only
        // recorded, so the fish stay where they are.
        fish.screens.showSendFishPopup = [this](GAME_MESSAGE type, const RefFish& row, FishTank&, int remain)
        {
            sendFish.push_back({type, row.idx, remain});
        };
        manager = &user->gameObject().AddComponent<CFishManager>();
        manager->user = user;
        manager->fishView = fishView;
        manager->RegisterHandlers();
        user->RegisterMessageHandler(GAME_MESSAGE::REFRESH_LIVE_FISHES,
                                     [this](const GameMessageArgs&) { ++liveRefreshes; });
    }
    void TearDown() override
    {
        UiFrameworkTest::TearDown();
        // The view is destroyed after the UI has been taken down, and one more frame runs before
        // the fakes and tables go.
        lumar::GameObject::Destroy(&fishView->gameObject());
        driver.Step(1);
        fish.Clear();
        tables.reset();
    }

    FishManagement& Original() { return *user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL); }
    // Null while the popup is closed, which tests use as the sign that editing has ended. Original
    // returns a reference, because that record exists for as long as the user does.
    FishManagement* Copy() { return user->userData().GetFishManagement(USERDATA_TYPE::COPY); }
    // The count of a kind in a tank of the record written to the preferences store; -1 when none is.
    static int Saved(int tankIdx, int idx)
    {
        const std::string text = lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN);
        if (text.empty())
            return -1;
        const UserData saved = CUserDataQueryManager::LoadData<UserData>(text);
        const FishTank* tank = saved.fishManagement.tankInventory.Find(tankIdx);
        // A result of 0 means that the tank was saved without this fish; -1 means that there is no
        // saved record or no such tank in it.
        return tank != nullptr ? tank->GetFishCount(idx) : -1;
    }
    static const RefFish& Fish(int idx) { return *RefFish::Find(idx); }
    static std::vector<const RefItem*> Tanks() { return RefItem::FindAll(ITEM_TYPE::TANK_PRESET); }
    // A failed ASSERT in a helper only leaves the helper. The test is marked as failed but goes
    // on.
    void Own(int idx, int count) { ASSERT_TRUE(Original().fishInventory.Add(Fish(idx), count).ok()); }
    // Owned and placed in that tank of the saved record.
    void Placed(int tankIdx, int idx, int count)
    {
        // Placed fish still count as owned, so they are added to the inventory first. What the
        // stored list shows is the difference: 2 owned and 2 placed leave nothing stored.
        Own(idx, count);
        ASSERT_TRUE(Original().tankInventory.Find(tankIdx)->Add(Fish(idx), count).ok());
    }
    void OwnTank(int tankIdx) { Original().tankInventory.AddTank(*RefItem::Find(tankIdx)); }
    void EmptyTanks()
    {
        // Removes the fish but keeps the tanks, so a tank added in an earlier round is still
        // owned.
        for (FishTank& tank : Original().tankInventory.tanks)
            tank.fishes.clear();
    }

    void Open()
    {
        CPopupFishManagement::Show();
        Settle();
        ASSERT_TRUE(ui->IsShowing(kPopup));
    }
    CPopupFishManagement& Popup() { return *CPopupFishManagement::Registered(); }
    // Slots are numbered from 1 and pages from 0, so tank 2 is Slot(2) and Page(1).
    std::string Slot(int i) const { return kTab + "Tank_Set/Tank (" + std::to_string(i) + ")"; }
    lumar::GameObject* Page(int uiIndex)
    {
        lumar::Transform* panel = Child(kPopup, kTab + "View_Tank/ScrollView")->transform().GetChild(uiIndex);
        return panel != nullptr ? &panel->gameObject() : nullptr;
    }
    // The shown cells of a list (pooled cells not in use left out), in list order.
    static std::vector<lumar::GameObject*> Cells(lumar::GameObject& listObject)
    {
        auto* list = listObject.GetComponentInChildren<lumar::ui::RecyclingList>(true);
        std::vector<lumar::GameObject*> cells;
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            if (lumar::GameObject* cell = list->CellAt(i))
                cells.push_back(cell);
        return cells;
    }
    std::vector<lumar::GameObject*> StoredCells() { return Cells(*Child(kPopup, kTab + "View_StoredFish")); }
    static std::string CountOf(lumar::GameObject& cell)
    {
        lumar::Transform* t = cell.transform().Find("Icon/Number/Text");
        return t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>()->text : "<none>";
    }
    static int FishOf(lumar::GameObject& cell)
    {
        auto* c = cell.GetComponent<CFishPlacementCell>();
        return c != nullptr && c->refFish() != nullptr ? c->refFish()->idx : 0;
    }
    // Press on `from`, hold past the drag delay, move onto `to` and release there.
    void Drag(lumar::GameObject& from, lumar::GameObject& to)
    {
        // Both centres are taken before the press, so a change of layout during the drag does not
        // move the target.
        const glm::vec2 a = CentreOf(from);
        const glm::vec2 b = CentreOf(to);
        lumar::platform::Input::QueueMouseButton(0, true, a);
        // The pointer has to rest on the cell for these frames. A move made too early would come
        // before the drag delay is over.
        driver.Step(12);
        lumar::platform::Input::QueueMouseMove(b);
        driver.Step(2);
        lumar::platform::Input::QueueMouseButton(0, false, b);
        driver.Step(3);
    }

    struct SendFish
    {
        GAME_MESSAGE type;
        int fish;
        int remain;
    };
    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    FishTest::FishFakes fish;
    CFishView* fishView = nullptr;
    CFishManager* manager = nullptr;
    std::vector<SendFish> sendFish;
    int liveRefreshes = 0;
};

TEST_F(FishManagementTest, TankSlotsShowHiddenAddOwnedAndCurrentStates)
{
    enum class State
    {
        Hidden,
        Add,
        Owned,
        Current,
    };
    struct Case
    {
        std::vector<int> owned; // besides the default tank 1
        int current;
        std::vector<State> slots;
    };
    using enum State;
    // A slot without a tank shows Add if the tank before it is owned, and is hidden otherwise.
    // With tanks 1 and 3 owned, slot 2 follows tank 1 and slot 4 follows tank 3, so both show Add;
    // with tank 1 alone, slot 3 follows the missing tank 2 and is hidden.
    const Case cases[] = {
        {{}, 1, {Current, Add, Hidden, Hidden}},
        {{2}, 2, {Owned, Current, Add, Hidden}},
        {{3}, 1, {Current, Add, Owned, Add}},
        {{2, 3, 4}, 3, {Owned, Owned, Current, Owned}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "current " << c.current << ", " << c.owned.size() << " more");
        // Drops the tanks of the previous case. PostLoad then puts the default tank 1 back, so
        // `owned` lists only the additional ones.
        Original().tankInventory = {};
        ASSERT_TRUE(Original().tankInventory.PostLoad().ok());
        for (int tank : c.owned)
            OwnTank(tank);
        Original().tankInventory.ActivateTank(c.current);
        Open();
        for (int i = 0; i < 4; ++i)
        {
            const State want = c.slots[static_cast<std::size_t>(i)];
            const std::string slot = Slot(i + 1);
            EXPECT_EQ(Active(kPopup, slot), want != Hidden) << slot;
            if (want == Hidden)
                continue;
            // Add, Tank_On and Tank_Off exclude each other: exactly one of them is active in a
            // visible slot.
            EXPECT_EQ(Active(kPopup, slot + "/Add"), want == Add) << slot;
            EXPECT_EQ(Active(kPopup, slot + "/Tank_On"), want == Current) << slot;
            EXPECT_EQ(Active(kPopup, slot + "/Tank_Off"), want == Owned) << slot;
            if (want != Add)
            {
                EXPECT_EQ(TextOf(kPopup, slot + (want == Current ? "/Tank_On/Text" : "/Tank_Off/Text")),
                          "Tank " + std::to_string(i + 1));
            }
        }
        Click(kPopup, "Management/Panel/Btn_Exit");
        Settle();
    }
}

TEST_F(FishManagementTest, TouchingAnOwnedSlotSelectsItsTankAndClosingMakesItTheActiveTank)
{
    OwnTank(2);
    Placed(1, kA, 2);
    Placed(2, kB, 1);
    Open();
    EXPECT_EQ(TextOf(kPopup, kTab + "Text_Placed/Text_Collect"), "2/5");

    Click(kPopup, Slot(2) + "/Tank_Off/BG");
    // Gives the pages time to finish moving, since the position is compared below.
    driver.Step(90);
    EXPECT_EQ(Copy()->tankInventory.refCurrentTankIdx, 2);
    EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, 1) << "only the copy changes while open";
    EXPECT_TRUE(Active(kPopup, Slot(2) + "/Tank_On"));
    EXPECT_TRUE(Active(kPopup, Slot(1) + "/Tank_Off"));
    EXPECT_EQ(TextOf(kPopup, kTab + "Text_Placed/Text_Collect"), "1/5");
    // The strip moves left by the offset of the wanted page, so its x is the negative of that
    // page's x, give or take one unit.
    EXPECT_NEAR(lumar::ui::EnsureRect(*Child(kPopup, kTab + "View_Tank/ScrollView")).anchoredPosition().x,
                -lumar::ui::EnsureRect(*Page(1)).anchoredPosition().x, 1.0f)
        << "the pages moved to the second tank";

    // The current slot has nothing to touch.
    Click(kPopup, Slot(2) + "/Tank_On");
    EXPECT_EQ(Copy()->tankInventory.refCurrentTankIdx, 2);

    Click(kPopup, "Management/Panel/Btn_Exit");
    Settle();
    // Selecting a tank changed only the copy. Closing takes that choice over into the original and
    // then drops the copy.
    EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, 2);
    EXPECT_EQ(Copy(), nullptr);
}

TEST_F(FishManagementTest, CapacityTextColourResetFadeAndEmptyNoticeFollowTheShownTank)
{
    struct Case
    {
        int placed;
        bool red;
    };
    // The limit is read from the manager, so the cases follow it: empty, one below the limit and
    // exactly full. Only the full tank turns the text red.
    const int cap = CFishManager::GetMaxLiveCount();
    for (const Case c : {Case{0, false}, Case{cap - 1, false}, Case{cap, true}})
    {
        SCOPED_TRACE(c.placed);
        Original().fishInventory.Clear();
        EmptyTanks();
        if (c.placed > 0)
            Placed(1, kA, c.placed);
        Open();
        EXPECT_EQ(TextOf(kPopup, kTab + "Text_Placed/Text_Collect"),
                  std::to_string(c.placed) + "/" + std::to_string(cap));
        const glm::vec4 colour =
            Child(kPopup, kTab + "Text_Placed/Text_Collect")->GetComponent<lumar::ui::Text>()->color;
        // The expected red is given in 0 to 255 and divided down to the 0 to 1 range of the text
        // colour: 84 becomes about 0.33.
        EXPECT_EQ(colour, c.red ? glm::vec4(255, 84, 81, 255) / 255.0f : glm::vec4(1.0f));
        EXPECT_FLOAT_EQ(Child(kPopup, kTab + "Btn_Reset")->GetComponent<lumar::ui::CanvasGroup>()->alpha,
                        c.placed == 0 ? 0.2f : 1.0f);
        EXPECT_EQ(Active(kPopup, kTab + "View_Tank/Empty_Set"), c.placed == 0);
        Click(kPopup, kTab + "Btn_Reset");
        Settle();
        EXPECT_EQ(ui->IsShowing(S::POPUP_DIALOG_COMMON), c.placed > 0) << "an empty tank asks nothing";
        // Back closes the topmost popup. The reset question has to go first, or the back press
        // below would close it instead of the fish popup.
        if (ui->IsShowing(S::POPUP_DIALOG_COMMON))
        {
            PressBack();
            Settle();
        }
        PressBack();
        Settle();
    }
}

TEST_F(FishManagementTest, OnlyAConfirmedResetEmptiesTheShownTankAndSavesIt)
{
    enum class Answer
    {
        Cancel,
        Close,
        Confirm,
    };
    for (const Answer answer : {Answer::Cancel, Answer::Close, Answer::Confirm})
    {
        SCOPED_TRACE(static_cast<int>(answer));
        OwnTank(2);
        // The confirmed round empties the tank for good, so each round sets up its fish again.
        Original().fishInventory.Clear();
        EmptyTanks();
        Placed(1, kA, 2);
        Placed(2, kB, 1);
        Open();
        const int refreshesBefore = liveRefreshes;
        Click(kPopup, kTab + "Btn_Reset");
        Settle();
        ASSERT_TRUE(ui->IsShowing(S::POPUP_DIALOG_COMMON));
        switch (answer)
        {
        case Answer::Cancel:
            Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_00");
            break;
        case Answer::Close:
            Click(S::POPUP_DIALOG_COMMON, "Btn_Exit");
            break;
        case Answer::Confirm:
            Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_01");
            break;
        }
        Settle();
        const bool confirmed = answer == Answer::Confirm;
        // Tank 1 starts with two fish and tank 2 with one. Cancelling and closing the question
        // both count as a no.
        EXPECT_EQ(Original().tankInventory.Find(1)->GetTotalFishCount(), confirmed ? 0 : 2);
        EXPECT_EQ(Original().tankInventory.Find(2)->GetTotalFishCount(), 1) << "only the shown tank";
        EXPECT_EQ(liveRefreshes - refreshesBefore, confirmed ? 1 : 0);
        EXPECT_EQ(TextOf(kPopup, kTab + "Text_Placed/Text_Collect"), confirmed ? "0/5" : "2/5");
        // At first each owned fish is placed, so the stored list is empty. After the reset the two
        // kA are stored, and as one kind they share a single cell.
        EXPECT_EQ(StoredCells().size(), confirmed ? 1u : 0u);
        PressBack();
        Settle();
    }
}

TEST_F(FishManagementTest, EveryWayOfClosingSavesThePlacementAndTheBackgroundKeepsItOpen)
{
    enum class Way
    {
        ExitButton,
        BackKey,
        HideAll,
        Background,
    };
    for (const Way way : {Way::ExitButton, Way::BackKey, Way::HideAll, Way::Background})
    {
        SCOPED_TRACE(static_cast<int>(way));
        // Without this the record written in the previous round would still be there, and Saved
        // could not return -1 for the background case.
        lumar::prefs::PlayerPrefs::DeleteAll();
        Original().fishInventory.Clear();
        EmptyTanks();
        Own(kA, 1);
        Open();
        ASSERT_EQ(StoredCells().size(), 1u);
        // Moves the one stored fish into tank 1 of the copy. The original has none there until the
        // popup closes.
        Drag(*StoredCells()[0], *Page(0));
        ASSERT_EQ(Copy()->tankInventory.Find(1)->GetFishCount(kA), 1);
        const int refreshesBefore = liveRefreshes;
        int cellRefreshes = 0;
        // Added after the drag, so only refreshes caused by the closing are counted.
        fishView->callbackRefreshCurrentCells.Add(this, [&] { ++cellRefreshes; });
        switch (way)
        {
        case Way::ExitButton:
            Click(kPopup, "Management/Panel/Btn_Exit");
            break;
        case Way::BackKey:
            PressBack();
            break;
        case Way::HideAll:
            ui->hide_all();
            break;
        case Way::Background:
            ClickBlocker();
            break;
        }
        Settle();
        const bool closes = way != Way::Background;
        EXPECT_EQ(ui->IsShowing(kPopup), !closes);
        EXPECT_EQ(Copy() == nullptr, closes);
        EXPECT_EQ(Original().tankInventory.Find(1)->GetFishCount(kA), closes ? 1 : 0);
        EXPECT_EQ(liveRefreshes - refreshesBefore, closes ? 1 : 0);
        EXPECT_EQ(cellRefreshes, closes ? 1 : 0);
        EXPECT_EQ(Saved(1, kA), closes ? 1 : -1) << "written at the end of the frame";
        // The background click left the popup open, so it is closed here and the next round can
        // start from a closed one.
        if (!closes)
            CPopupFishManagement::Hide();
        Settle();
        // The callback holds a reference to the local counter `cellRefreshes`, so it is removed
        // before the round ends.
        fishView->callbackRefreshCurrentCells.Remove(this);
    }
}

TEST_F(FishManagementTest, ShowingAndHidingAtOnceRunsTheWholeClose)
{
    Placed(1, kA, 1);
    // Changing the original writes nothing to the preferences by itself, so the record found later
    // comes from the close.
    ASSERT_EQ(Saved(1, kA), -1);
    CPopupFishManagement::Show();
    // No frame runs between Show and Hide. The copy must be gone and the live fish refreshed by
    // the time Hide returns; only the write to the preferences waits for a frame.
    CPopupFishManagement::Hide();
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_EQ(liveRefreshes, 1);
    Settle();
    EXPECT_EQ(Saved(1, kA), 1);
    EXPECT_FALSE(ui->IsShowing(kPopup));
}

TEST_F(FishManagementTest, AHideWhileClosedDoesNothingAndATankPaidAfterCloseGoesToTheSavedRecord)
{
    // The popup is opened and closed once first, so the Hide below meets a popup that exists but
    // is not shown.
    Open();
    PressBack();
    Settle();
    driver.Step(1);
    const int refreshes = liveRefreshes;
    CPopupFishManagement::Hide();
    EXPECT_EQ(liveRefreshes, refreshes);
    EXPECT_EQ(Copy(), nullptr);

    // With no copy to edit, the paid tank is added to the original directly and becomes its
    // current tank.
    manager->OnFishTankPaid(*RefItem::Find(2));
    EXPECT_TRUE(Original().tankInventory.Exists(2));
    EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, 2);
    EXPECT_EQ(Copy(), nullptr) << "no copy is left behind while the popup is closed";
}

TEST_F(FishManagementTest, AFishGrantedWhileOpenIsStillOwnedAfterClosing)
{
    Own(kA, 1);
    Open();
    Drag(*StoredCells()[0], *Page(0));
    // A grant on the saved record meanwhile (a verified package, a mail).
    Original().CreateNewFish(Fish(kB));
    Click(kPopup, "Management/Panel/Btn_Exit");
    Settle();
    // The copy was made before kB was granted. Writing it back whole would lose that fish, so the
    // close has to keep what the original owns and take only the placement from the copy.
    EXPECT_EQ(Original().fishInventory.GetFishCount(kB), 1);
    EXPECT_EQ(Original().fishInventory.GetFishCount(kA), 1);
    EXPECT_EQ(Original().tankInventory.Find(1)->GetFishCount(kA), 1) << "the placement is kept";
    EXPECT_EQ(Original().GetRemainFishCountInInventory(kB), 1) << "the granted fish is stored";
}

TEST_F(FishManagementTest, DragsMoveFishOnlyFromTheStoredListToATankAndBack)
{
    struct Case
    {
        const char* name;
        int storedA;         // kA owned and stored before
        int inTankB;         // kB in the tank before
        bool fromStored;     // drag a stored cell (else the tank cell)
        bool ontoPage;       // drop on the tank page (else on the stored list)
        int wantTankA;       // kA in the tank after
        int wantTankB;       // kB in the tank after
        int wantPopupRemain; // the send-fish popup's count, 0 for none
    };
    // A single fish moves at once. From two on, the move only asks for a number: with three kA
    // stored the tank stays at 0 and the request carries 3. A drop on the side the fish came from
    // changes nothing and asks nothing.
    const Case cases[] = {
        {"one stored fish moves at once", 1, 0, true, true, 1, 0, 0},
        {"three stored ask how many", 3, 0, true, true, 0, 0, 3},
        {"stored onto the stored list", 1, 0, true, false, 0, 0, 0},
        {"one tank fish goes back at once", 0, 1, false, false, 0, 0, 0},
        {"tank fish onto its page", 0, 1, false, true, 0, 1, 0},
        {"two tank fish ask how many", 0, 2, false, false, 0, 2, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sendFish.clear();
        Original().fishInventory.Clear();
        EmptyTanks();
        if (c.storedA > 0)
            Own(kA, c.storedA);
        if (c.inTankB > 0)
            Placed(1, kB, c.inTankB);
        Open();
        lumar::GameObject* storedList = Child(kPopup, kTab + "View_StoredFish");
        std::vector<lumar::GameObject*> from = c.fromStored ? StoredCells() : Cells(*Page(0));
        // A cell stands for a kind and not for one fish, so three kA still make one cell.
        ASSERT_EQ(from.size(), 1u);
        Drag(*from[0], c.ontoPage ? *Page(0) : *storedList);
        EXPECT_EQ(Copy()->tankInventory.Find(1)->GetFishCount(kA), c.wantTankA);
        EXPECT_EQ(Copy()->tankInventory.Find(1)->GetFishCount(kB), c.wantTankB);
        ASSERT_EQ(sendFish.size(), c.wantPopupRemain > 0 ? 1u : 0u);
        if (c.wantPopupRemain > 0)
        {
            EXPECT_EQ(sendFish[0].remain, c.wantPopupRemain);
            // The message type follows the direction of the drag: from the stored list to the
            // tank, or from the tank to the inventory.
            EXPECT_EQ(sendFish[0].type, c.fromStored ? GAME_MESSAGE::REQUEST_FISH_TO_TANK
                                                     : GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY);
        }
        // Every shown cell has its icon back, and the lists scroll again.
        for (lumar::GameObject* cell : StoredCells())
            EXPECT_TRUE(cell->transform().Find("Icon")->gameObject().activeSelf());
        for (lumar::GameObject* cell : Cells(*Page(0)))
            EXPECT_TRUE(cell->transform().Find("Icon")->gameObject().activeSelf());
        const int placed = c.wantTankA + c.wantTankB;
        EXPECT_EQ(TextOf(kPopup, kTab + "Text_Placed/Text_Collect"), std::to_string(placed) + "/5");
        // The empty notice must agree with the copy: it shows exactly when no owned fish is left
        // unplaced.
        EXPECT_EQ(Active(kPopup, kTab + "View_StoredFish/Empty_Set"),
                  Copy()->GetRemainFishesInInventory().empty());
        PressBack();
        Settle();
    }
}

TEST_F(FishManagementTest, ListsShowKindsByAscendingIdWithTheirCountsAndTouchingOneNamesIt)
{
    // Fish are added with kC before kA, so a list in order of arrival would fail the check.
    Own(kC, 2);
    Own(kA, 4);
    Placed(1, kA, 1);
    Placed(1, kB, 3);
    Original().tankInventory.Find(1)->Add(Fish(kA), 1);
    Own(kB, 1); // one more kB, stored
    Open();
    std::vector<std::pair<int, std::string>> stored, tank;
    for (lumar::GameObject* cell : StoredCells())
        stored.emplace_back(FishOf(*cell), CountOf(*cell));
    for (lumar::GameObject* cell : Cells(*Page(0)))
        tank.emplace_back(FishOf(*cell), CountOf(*cell));
    // Stored is owned less placed. For kA that is 4 + 1 owned and 1 + 1 placed, so 3; for kB 3 + 1
    // owned and 3 placed, so 1; kC has both of its fish stored.
    EXPECT_EQ(stored, (std::vector<std::pair<int, std::string>>{{kA, "3"}, {kB, "1"}, {kC, "2"}}));
    EXPECT_EQ(tank, (std::vector<std::pair<int, std::string>>{{kA, "2"}, {kB, "3"}}));

    EXPECT_FALSE(Active(kPopup, kTab + "Text_Fish_Name"));
    // The third stored cell is kC, by the ascending order checked above.
    ClickAt(CentreOf(*StoredCells()[2]));
    EXPECT_TRUE(Active(kPopup, kTab + "Text_Fish_Name"));
    EXPECT_EQ(TextOf(kPopup, kTab + "Text_Fish_Name/Text"),
              lumar::ui::Localization::Shared().Get(Fish(kC).textcode_name));
    // Any refresh clears the selection.
    Popup().Refresh();
    EXPECT_FALSE(Active(kPopup, kTab + "Text_Fish_Name"));
}

TEST_F(FishManagementTest, SaveRefreshesTheLiveFishOnlyForTheActiveTankAndApplyAlways)
{
    struct Case
    {
        const char* button;
        bool showActiveTank;
        int wantLiveRefreshes;
        int wantActive;
    };
    // Both buttons save the placement. Save leaves tank 1 active and refreshes the live fish only
    // if the shown tank is the active one. Apply also makes the shown tank active, so the live
    // fish change in either case.
    const Case cases[] = {
        {"Btn_Save", true, 1, 1},
        {"Btn_Save", false, 0, 1},
        {"Btn_Apply", true, 1, 1},
        {"Btn_Apply", false, 1, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + (c.showActiveTank ? " on the active tank" : " on tank 2"));
        OwnTank(2);
        Original().fishInventory.Clear();
        EmptyTanks();
        Original().tankInventory.ActivateTank(1);
        Own(kA, 1);
        Open();
        if (!c.showActiveTank)
        {
            // The second page shown while the copy's current tank stays the first.
            Click(kPopup, Slot(2) + "/Tank_Off/BG");
            // Touching slot 2 made it the current tank of the copy as well. Setting it back leaves
            // page 2 on screen with tank 1 current, the state in which Save and Apply differ.
            Copy()->tankInventory.ActivateTank(1);
            Settle();
        }
        Drag(*StoredCells()[0], *Page(c.showActiveTank ? 0 : 1));
        const int before = liveRefreshes;
        Click(kPopup, kTab + "Btn_Set/" + c.button);
        // Checked right after the click, without a frame in between, because the refresh and the
        // change to the original happen at once.
        EXPECT_EQ(liveRefreshes - before, c.wantLiveRefreshes);
        EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, c.wantActive);
        EXPECT_EQ(Original().tankInventory.Find(c.showActiveTank ? 1 : 2)->GetFishCount(kA), 1) << "saved";
        // The preferences store is written at the end of the frame, so one frame has to pass
        // before Saved can find the fish.
        driver.Step(1);
        EXPECT_EQ(Saved(c.showActiveTank ? 1 : 2, kA), 1);
        PressBack();
        Settle();
    }
}

TEST_F(FishManagementTest, RemovingAPagesFishKeepsThePooledCellsAndLookupsSkipUnusedOnes)
{
    Placed(1, kA, 1);
    Placed(1, kB, 1);
    Placed(1, kC, 1);
    Open();
    auto* page = Page(0)->GetComponent<CFishPlacementTankView>();
    ASSERT_EQ(Cells(*Page(0)).size(), 3u);
    // The pointer is kept from before the removal, to see later that the cell was put aside and
    // not destroyed.
    lumar::GameObject* third = Cells(*Page(0))[2];
    // Two kinds leave the tank of the copy, then the page drops their cells.
    for (int idx : {kB, kC})
    {
        // The fish leaves the copy's tank before the page is told, so the page and its data agree
        // when the list is laid out again.
        ASSERT_TRUE(Copy()->tankInventory.Find(1)->Remove(Fish(idx), 1).ok());
        FishTankSlot gone;
        // Only the kind is filled in, which is enough for the page to find the cell to drop.
        gone.refFishIdx = idx;
        page->Remove(gone);
    }
    driver.Step(2);
    ASSERT_EQ(Cells(*Page(0)).size(), 1u);
    EXPECT_FALSE(third->isDestroyed()) << "the pooled cell stays the list's";
    EXPECT_EQ(page->FindCell(kC), nullptr) << "an unused pooled cell is no fish's cell";
    EXPECT_NE(page->FindCell(kA), nullptr);
    auto* stored = Child(kPopup, kTab + "View_StoredFish")->GetComponent<CFishPlacementFishListView>();
    // kB and kC are now owned but not placed, so the refreshed list has a cell for kC. The only kA
    // is still in the tank and must not be found here.
    stored->Refresh();
    EXPECT_NE(stored->FindCell(Fish(kC)), nullptr);
    EXPECT_EQ(stored->FindCell(Fish(kA)), nullptr);
}

TEST_F(FishManagementTest, TheListTabStartsOnItsFirstPageAndReopeningShowsTheLastTab)
{
    Open();
    EXPECT_TRUE(Active(kPopup, "Management/Panel/Tab_Placement"));
    Click(kPopup, "Management/Panel/Btn_Tab/Btn_List/Content");
    Settle();
    EXPECT_TRUE(Active(kPopup, "Management/Panel/Tab_List"));
    EXPECT_FALSE(Active(kPopup, "Management/Panel/Tab_Placement"));
    PressBack();
    Settle();
    Open();
    // No tab was touched since reopening, so the list tab shown here was remembered from before
    // the close.
    EXPECT_TRUE(Active(kPopup, "Management/Panel/Tab_List"));
    Click(kPopup, "Management/Panel/Btn_Tab/Btn_Placement/Content");
    Settle();
    EXPECT_TRUE(Active(kPopup, "Management/Panel/Tab_Placement"));
}

TEST_F(FishManagementTest, ATankPaidWhileOpenIsSavedAtOnceAndShownAsTheCurrentTank)
{
    Own(kA, 1);
    Open();
    Drag(*StoredCells()[0], *Page(0));
    // The payment arrives while the copy holds an unsaved placement. That placement and the new
    // tank both have to reach the original, and the popup has to go on with a copy that knows the
    // new tank.
    manager->OnFishTankPaid(*RefItem::Find(2));
    Settle();
    EXPECT_TRUE(Original().tankInventory.Exists(2));
    EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, 2);
    EXPECT_EQ(Original().tankInventory.Find(1)->GetFishCount(kA), 1) << "the placement so far is saved too";
    ASSERT_NE(Copy(), nullptr) << "editing goes on";
    EXPECT_TRUE(Active(kPopup, Slot(2) + "/Tank_On"));
    EXPECT_TRUE(Active(kPopup, Slot(1) + "/Tank_Off"));
    // Tanks 1 and 2 are owned now, so slot 3 offers the next one, and slot 4 stays hidden as long
    // as tank 3 is missing.
    EXPECT_TRUE(Active(kPopup, Slot(3) + "/Add"));
    EXPECT_FALSE(Active(kPopup, Slot(4)));
    EXPECT_EQ(TextOf(kPopup, kTab + "Text_Placed/Text_Collect"), "0/5") << "the new tank is shown";
}

} // namespace
} // namespace ExpansionMap::testing
