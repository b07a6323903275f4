// The add-tank, send-fish and new-fish-friend popups on the game's canvas (headless), driven by
// taps on their object paths.
#include "tests/game/ui/UiFrameworkFixture.h"
#include "tests/game/userdata/UserDataFixture.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "game/fish/CFishView.h"
#include "game/fish/IGameFishView.h"
#include "game/frame/GameMessageArgs.h"
#include "game/screens/CPopupAddFishTank.h"
#include "game/ui/CAtlasManager.h"
#include "game/screens/CPopupNewFishFriend.h"
#include "game/screens/CPopupSendFish.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/ui/hud/HudHooks.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/FishTank.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
constexpr S kAddTank = S::POPUP_ADD_FISH_TANK;
constexpr S kSendFish = S::POPUP_SEND_FISH;
constexpr S kFriend = S::POPUP_NEW_FISH_FRIEND;
// The dialog that opens over the add-tank popup when the pearls do not cover the price.
constexpr S kDialog = S::POPUP_DIALOG_COMMON;

// Hands out whatever view the fixture has put in, and null until SetUp has made one.
struct FakeGameFishView : IGameFishView
{
    CFishView* view = nullptr;
    CFishView* FishView() override { return view; }
};

// Runs the popups against a real user and a real fish view. What a popup asks for is seen from
// outside: game messages land in `messages`, visits to the pearl shop in `pearlShops`, and cancels
// in the view's callbacks. Settle follows each Show and each tap that opens or closes something,
// before the result is checked.
class FishPopupTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override
    {
        // Static and shared with other tests, so TearDown sets it back to 0.15.
        CUIManager::popupTweenSeconds = 0.0f;
        RegisterHudControllers();
        RegisterScreenControllers();
    }
    void SetUp() override
    {
        // The tables are loaded before the base SetUp and released after the base TearDown, so
        // they are there for the whole life of the UI and the user.
        tables = UserDataTest::LoadTables();
        UiFrameworkTest::SetUp();
        atlas = &lumar::GameObject::Create("AtlasManager")->AddComponent<CAtlasManager>();
        ASSERT_TRUE(atlas->AddAtlas("Sprites/ui_atlas"));
        MakeUser();
        // The tank and the fish are filled in by hand and belong to the fixture. Messages carry
        // pointers to them, so the tests can compare addresses and not just ids.
        tank.idx = 2;
        tank.price = 1200;
        tank.capacity = 20;
        tank._secret = "s-tank";
        fish.idx = 1001;
        fish.icon = "IC_Fish_pebble_penguin";
        fish.textcode_name = "fish_name_pebble_penguin";
        view = &lumar::GameObject::Create("FishView")->AddComponent<CFishView>();
        // The fake was registered as a service when the fixture was constructed; from here on it
        // returns a real view.
        fishView.view = view;
        // These are the three messages the popups send on OK. The handler stores the id beside the
        // arguments, because one list collects all three kinds. A message of another kind would
        // not show up in `messages`.
        for (GAME_MESSAGE m : {GAME_MESSAGE::BUY_FISH_TANK, GAME_MESSAGE::CONFIRM_FISH_TO_TANK,
                               GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY})
            user->RegisterMessageHandler(m,
                                         [this, m](const GameMessageArgs& args) {
                                             messages.push_back({m, args});
                                         });
        // Stands in for the shop screen, so a test can count the visits without opening it.
        fakes->shop.showShopPearlTab = [this] { ++pearlShops; };
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&view->gameObject());
        lumar::GameObject::Destroy(&atlas->gameObject());
        UiFrameworkTest::TearDown();
        CUIManager::popupTweenSeconds = 0.15f;
        tables.reset();
    }
    // Replaces the balance and does not add to it, so a loop can go from 5000 pearls down to 0.
    void SetPearls(std::int64_t pearls) { user->account().UpdateCash(pearls); }

    // The editor's copy with the tank holding `inTank` of the fish, `stored` more owned.
    FishTank& CopyWithTank(int inTank, int stored)
    {
        // The fish and the tank are written to the original data, and MakeTempData then derives
        // the copy from it. The returned reference points into that copy, so it is good only until
        // the next MakeTempData or ClearTempData.
        FishManagement& real = *user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
        // Clearing both inventories lets a loop call this again without adding to the fish of the
        // row before.
        real.tankInventory.tanks.clear();
        real.tankInventory.tanks.emplace_back(tank);
        real.fishInventory = {};
        // All the fish are created first and part of them then goes into the tank. With inTank 3
        // and stored 3, six are created and three are put in.
        for (int i = 0; i < inTank + stored; ++i)
            real.CreateNewFish(fish);
        if (inTank > 0)
        {
            EXPECT_TRUE(real.tankInventory.tanks[0].Add(fish, inTank).ok());
        }
        user->userData().MakeTempData();
        return *user->userData().GetFishManagement(USERDATA_TYPE::COPY)->tankInventory.Find(tank.idx);
    }
    lumar::ui::Slider& Slider() { return *Child(kSendFish, "Slider")->GetComponent<lumar::ui::Slider>(); }

    struct Message
    {
        GAME_MESSAGE message;
        GameMessageArgs args;
    };
    std::unique_ptr<CTableManager> tables;
    CAtlasManager* atlas = nullptr;
    RefItem tank;
    RefFish fish;
    CFishView* view = nullptr;
    FakeGameFishView fishView;
    // Declared after `fishView`, so it is built after it and destroyed before it. The registration
    // therefore never outlives the fake it refers to.
    ScopedServices<IGameFishView> fishViewGuard{fishView};
    std::vector<Message> messages;
    int pearlShops = 0;
};

TEST_F(FishPopupTest, TheAddTankPopupShowsThePearlsAndThePriceInThousands)
{
    SetPearls(12345);
    CPopupAddFishTank::Show(tank);
    Settle();
    ASSERT_TRUE(ui->IsShowing(kAddTank));
    // Thousands are split by a comma, so a balance of 12345 reads 12,345.
    EXPECT_EQ(TextOf(kAddTank, "Container_Cost/Cost_Pearl/Text"), "12,345");
    EXPECT_EQ(TextOf(kAddTank, "Btn_Set/Btn_TwoBtn/Btn_01/Text_Icon"), "1,200");
    EXPECT_EQ(TextOf(kAddTank, "Title"), "A new tank");
    EXPECT_EQ(TextOf(kAddTank, "Text"), "Open another tank to keep more friends.");
    EXPECT_EQ(TextOf(kAddTank, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), "Cancel");
    // The popup stays open while the language changes, so its labels have to follow the broadcast
    // without another Show.
    lumar::ui::Localization::Shared().SetLanguage("ja");
    lumar::ui::BroadcastLocalize();
    EXPECT_EQ(TextOf(kAddTank, "Title"), "新しい水槽");
    EXPECT_EQ(TextOf(kAddTank, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), "キャンセル");
}

TEST_F(FishPopupTest, OkBuysWithPearlsEqualToThePriceAndOffersTheShopBelowIt)
{
    struct Case
    {
        std::int64_t pearls;
        bool buys;
    };
    // 1199 and 1200 sit on either side of the price and prove that an equal balance is enough. The
    // popup only sends a message here, so the balance is set again for each row.
    for (const Case c : {Case{1199, false}, Case{1200, true}, Case{5000, true}, Case{0, false}})
    {
        SCOPED_TRACE(c.pearls);
        messages.clear();
        SetPearls(c.pearls);
        CPopupAddFishTank::Show(tank);
        Settle();
        Click(kAddTank, "Btn_Set/Btn_TwoBtn/Btn_01");
        Settle();
        if (c.buys)
        {
            EXPECT_FALSE(ui->IsShowing(kAddTank));
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, GAME_MESSAGE::BUY_FISH_TANK);
            // The message must point at the very item given to Show, not at an equal one.
            EXPECT_EQ(GetGameMessageArg<const RefItem*>(messages[0].args, 0), &tank);
            EXPECT_FALSE(ui->IsShowing(kDialog));
        }
        else
        {
            EXPECT_TRUE(messages.empty());
            // A shortage does not close the offer: the dialog lies on top of it, and nothing has
            // been sent.
            EXPECT_TRUE(ui->IsShowing(kAddTank));
            ASSERT_TRUE(ui->IsShowing(kDialog));
            EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), "Not enough pearls");
            // The left button puts the dialog away and leaves the offer open. Both have to be
            // closed by hand, or the next row would start with an old popup on the screen.
            Click(kDialog, "Btn_Set/Btn_TwoBtn/Btn_00");
            Settle();
            CPopupAddFishTank* popup = ui->get_component<CPopupAddFishTank>();
            popup->Exit();
            Settle();
        }
    }
}

TEST_F(FishPopupTest, ThePearlShortageDialogLeadsToThePearlShopOrBackToTheOffer)
{
    struct Case
    {
        const char* dialogButton;
        bool toShop;
    };
    // The left button returns to the offer and the right one goes to the shop.
    for (const Case c : {Case{"Btn_Set/Btn_TwoBtn/Btn_00", false}, Case{"Btn_Set/Btn_TwoBtn/Btn_01", true}})
    {
        SCOPED_TRACE(c.dialogButton);
        pearlShops = 0;
        // 10 pearls are well below the price of 1200, so OK leads to the dialog in both rows.
        SetPearls(10);
        CPopupAddFishTank::Show(tank);
        Settle();
        Click(kAddTank, "Btn_Set/Btn_TwoBtn/Btn_01");
        Settle();
        Click(kDialog, c.dialogButton);
        Settle();
        EXPECT_FALSE(ui->IsShowing(kDialog));
        // Going to the shop closes the offer as well as the dialog; going back leaves the offer
        // open.
        EXPECT_EQ(ui->IsShowing(kAddTank), !c.toShop);
        EXPECT_EQ(pearlShops, c.toShop ? 1 : 0);
        EXPECT_TRUE(messages.empty());
        // After the shop row the offer is already closed, so Exit is called only where it is still
        // showing.
        if (ui->IsShowing(kAddTank))
            ui->get_component<CPopupAddFishTank>()->Exit();
        Settle();
    }
}

TEST_F(FishPopupTest, EveryWayOutOfTheAddTankPopupBuysNothing)
{
    enum class Way
    {
        Cancel,
        Exit,
        Back,
        Blocker,
    };
    // The balance covers the price, so an empty message list proves that the way out did not buy,
    // and not that the pearls were short.
    SetPearls(5000);
    for (Way way : {Way::Cancel, Way::Exit, Way::Back, Way::Blocker})
    {
        SCOPED_TRACE(static_cast<int>(way));
        CPopupAddFishTank::Show(tank);
        Settle();
        switch (way)
        {
        case Way::Cancel:
            Click(kAddTank, "Btn_Set/Btn_TwoBtn/Btn_00");
            break;
        case Way::Exit:
            Click(kAddTank, "Btn_Exit");
            break;
        case Way::Back:
            PressBack();
            break;
        case Way::Blocker:
            ClickBlocker();
            break;
        }
        Settle();
        EXPECT_FALSE(ui->IsShowing(kAddTank));
    }
    // Checked once after the loop: the list is not cleared in between, so one purchase in any of
    // the four ways would show.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FishPopupTest, TheSendFishSliderStartsAtOneAndOkSendsTheWholeQuantity)
{
    struct Case
    {
        GAME_MESSAGE request;
        int remain;
        float value; // < 0: a click at the slider's right end
        // False turns off the slider's snapping to whole numbers, so that a fraction reaches the
        // popup.
        bool whole;
        GAME_MESSAGE confirm;
        int quantity;
    };
    const GAME_MESSAGE toTank = GAME_MESSAGE::REQUEST_FISH_TO_TANK;
    const GAME_MESSAGE toInventory = GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY;
    // 2.9 without snapping must give 2, so the quantity is cut down and not rounded. The row with
    // NONE covers a popup opened without a direction: OK closes it and sends nothing. Its quantity
    // of 0 means that no message is expected, not that the slider stands at 0.
    const Case cases[] = {
        {toTank, 4, 3.0f, true, GAME_MESSAGE::CONFIRM_FISH_TO_TANK, 3},
        {toTank, 4, 1.0f, true, GAME_MESSAGE::CONFIRM_FISH_TO_TANK, 1},
        {toInventory, 4, 2.9f, false, GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY, 2},
        {toInventory, 6, -1.0f, true, GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY, 6},
        {GAME_MESSAGE::NONE, 4, 3.0f, true, GAME_MESSAGE::NONE, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.request)) + " " + std::to_string(c.value));
        messages.clear();
        // Fish that go back to the inventory must be in the tank first, so only those rows fill
        // it. With toInventory and remain 4 the tank holds four and four more are owned; with
        // toTank the tank is empty.
        FishTank& copyTank = CopyWithTank(c.request == toInventory ? c.remain : 0, c.remain);
        CPopupSendFish::Show(c.request, fish, copyTank, c.remain);
        Settle();
        ASSERT_TRUE(ui->IsShowing(kSendFish));
        // The row before may have left the slider elsewhere, for instance at 3, so this also
        // checks that each Show starts again at 1 with its own upper end.
        EXPECT_EQ(Slider().value(), 1.0f);
        EXPECT_EQ(Slider().minValue, 1.0f);
        EXPECT_EQ(Slider().maxValue, static_cast<float>(c.remain));
        EXPECT_EQ(TextOf(kSendFish, "Text_Number"), "1");
        EXPECT_EQ(lumar::ui::EnsureRect(*Child(kSendFish, "Icon/Icon")).sizeDelta(), glm::vec2(64.0f, 64.0f));
        EXPECT_EQ(Child(kSendFish, "Icon/Icon")->GetComponent<lumar::ui::Image>()->sprite(),
                  atlas->GetSprite("IC_Fish_pebble_penguin"));
        // OK is the left button here and Cancel the right one, the other way round from the
        // add-tank popup.
        EXPECT_EQ(TextOf(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), "Done");
        EXPECT_EQ(TextOf(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_01/Text"), "Cancel");
        // The title is tied to a direction, so it is not checked for NONE.
        if (c.request != GAME_MESSAGE::NONE)
        {
            EXPECT_EQ(TextOf(kSendFish, "Title"), "Move friends");
        }
        // Set in each row, because the row with 2.9 switches it off.
        Slider().wholeNumbers = c.whole;
        if (c.value < 0)
        {
            // The point lies 2 canvas units inside the right edge, so the tap still hits the
            // slider. The value there is close enough to the end to snap to the maximum of 6.
            const lumar::ui::Rect r = lumar::ui::EnsureRect(*Child(kSendFish, "Slider")).CanvasRect();
            ClickAt(ui->canvas()->CanvasToScreen({r.max.x - 2.0f, r.center().y}));
        }
        else
            Slider().SetValue(c.value);
        // The row with NONE has quantity 0 but moves the slider to 3, so its label must read 3.
        EXPECT_EQ(TextOf(kSendFish, "Text_Number"), std::to_string(c.quantity == 0 ? 3 : c.quantity));
        Click(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_00");
        Settle();
        EXPECT_FALSE(ui->IsShowing(kSendFish));
        if (c.confirm == GAME_MESSAGE::NONE)
        {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, c.confirm);
        EXPECT_EQ(GetGameMessageArg<const RefFish*>(messages[0].args, 0), &fish);
        // Nothing has remade the copy since Show, so the tank in the message is the same object
        // that was passed in.
        EXPECT_EQ(GetGameMessageArg<FishTank*>(messages[0].args, 1), &copyTank);
        EXPECT_EQ(GetGameMessageArg<int>(messages[0].args, 2), c.quantity);
    }
}

TEST_F(FishPopupTest, TheSendFishLabelsReadAsAMoveInEachLanguage)
{
    struct Case
    {
        const char* language;
        const char* title;
        const char* ok;
        const char* cancel;
    };
    const Case cases[] = {{"en", "Move friends", "Done", "Cancel"},
                          {"ko", "친구 옮기기", "완료", "취소"},
                          {"ja", "仲間を移す", "完了", "キャンセル"}};
    FishTank& copyTank = CopyWithTank(0, 3);
    // Shown once, before the loop. The rows change only the language, so each label has to be
    // translated again while the popup is open.
    CPopupSendFish::Show(GAME_MESSAGE::REQUEST_FISH_TO_TANK, fish, copyTank, 3);
    Settle();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        lumar::ui::Localization::Shared().SetLanguage(c.language);
        lumar::ui::BroadcastLocalize();
        EXPECT_EQ(TextOf(kSendFish, "Title"), c.title);
        EXPECT_EQ(TextOf(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), c.ok);
        EXPECT_EQ(TextOf(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_01/Text"), c.cancel);
    }
}

TEST_F(FishPopupTest, CancelCloseAndBackTellTheMatchingCancelAndTheBackgroundKeepsItOpen)
{
    enum class Way
    {
        Cancel,
        Close,
        Back,
        Blocker,
    };
    struct Case
    {
        GAME_MESSAGE request;
        Way way;
        // A tap on the background is the one way that leaves this popup open, unlike the add-tank
        // popup, which it closes.
        bool closes;
    };
    const GAME_MESSAGE toTank = GAME_MESSAGE::REQUEST_FISH_TO_TANK;
    const GAME_MESSAGE toInventory = GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY;
    const Case cases[] = {
        {toTank, Way::Cancel, true},        {toInventory, Way::Cancel, true}, {toTank, Way::Close, true},
        {toInventory, Way::Back, true},     {toTank, Way::Back, true},        {toTank, Way::Blocker, false},
        {toInventory, Way::Blocker, false},
    };
    int toTankCancels = 0;
    int toInventoryCancels = 0;
    const FishTank* cancelledTank = nullptr;
    // The comparison adds 1 only if the callback hands over the same fish object, so a wrong fish
    // counts as no cancel at all.
    view->callbackCancelledToSendTank.Add(this, [&](const RefFish& f) { toTankCancels += &f == &fish; });
    // A cancel towards the inventory also names the tank the fish would have left, and that tank
    // is kept for the check below.
    view->callbackCancelledToSendInventory.Add(this,
                                               [&](const RefFish& f, FishTank& t)
                                               {
                                                   toInventoryCancels += &f == &fish;
                                                   cancelledTank = &t;
                                               });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.request)) + " way " +
                     std::to_string(static_cast<int>(c.way)));
        // Only the counters are reset. `cancelledTank` may stay as it was, because it is read only
        // after a cancel in the same row has set it.
        toTankCancels = toInventoryCancels = 0;
        // Three fish in the tank and three outside it, so there is something to move in either
        // direction.
        FishTank& copyTank = CopyWithTank(3, 3);
        CPopupSendFish::Show(c.request, fish, copyTank, 3);
        Settle();
        switch (c.way)
        {
        case Way::Cancel:
            Click(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_01");
            break;
        case Way::Close:
            Click(kSendFish, "Btn_Exit");
            break;
        case Way::Back:
            PressBack();
            break;
        case Way::Blocker:
            ClickBlocker();
            break;
        }
        Settle();
        EXPECT_EQ(ui->IsShowing(kSendFish), !c.closes);
        // Just one of the two callbacks may fire, and just once. For toInventory with Back the
        // counts are 0 and 1; for a tap on the background both stay 0.
        EXPECT_EQ(toTankCancels, c.closes && c.request == toTank ? 1 : 0);
        EXPECT_EQ(toInventoryCancels, c.closes && c.request == toInventory ? 1 : 0);
        if (toInventoryCancels == 1)
        {
            EXPECT_EQ(cancelledTank, &copyTank);
        }
        EXPECT_TRUE(messages.empty());
        // The background rows leave the popup open, so it is closed here for the next row. This
        // comes after the checks, and the counters start again from zero, so a cancel told by Exit
        // would not disturb them.
        if (!c.closes)
        {
            ui->get_component<CPopupSendFish>()->Exit();
            Settle();
        }
    }
}

TEST_F(FishPopupTest, OkMovesFishIntoTheTankOfTheCopyAsItIsNow)
{
    FishTank& before = CopyWithTank(0, 4);
    CPopupSendFish::Show(GAME_MESSAGE::REQUEST_FISH_TO_TANK, fish, before, 4);
    Settle();
    Slider().SetValue(2.0f);
    // A save point makes the copy afresh while the popup is open; the first tank record is gone.
    user->userData().MakeTempData();
    // `before` belongs to the replaced copy and must not be used any more. The tank is looked up
    // again by its idx, which is the same in both copies.
    FishTank* now = user->userData().GetFishManagement(USERDATA_TYPE::COPY)->tankInventory.Find(tank.idx);
    Click(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_00");
    Settle();
    ASSERT_EQ(messages.size(), 1u);
    // The popup must send the tank of the newest copy and not the one it was shown with, or the
    // fish would go into a record that no longer exists.
    EXPECT_EQ(GetGameMessageArg<FishTank*>(messages[0].args, 1), now);

    // Without a copy (the editor closed) nothing is moved.
    messages.clear();
    FishTank& again = CopyWithTank(0, 4);
    CPopupSendFish::Show(GAME_MESSAGE::REQUEST_FISH_TO_TANK, fish, again, 4);
    Settle();
    // Drops the copy while the popup is open, and `again` must not be used after this. OK then
    // finds no tank to move into, yet it still has to close the popup.
    user->userData().ClearTempData();
    Click(kSendFish, "Btn_Set/Btn_TwoBtn/Btn_00");
    Settle();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(ui->IsShowing(kSendFish));
}

TEST_F(FishPopupTest, TheNewFriendCaptionGreetsTheFishUprightAndTurnsOnlyWhileOpen)
{
    struct Case
    {
        const char* language;
        const char* title;
        const char* name;
    };
    const Case cases[] = {{"en", "A new friend!", "Pebble Penguin"},
                          {"ko", "새로운 친구!", "조약돌 펭귄"},
                          {"ja", "新しい仲間!", "こいしペンギン"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        // No broadcast follows, since the caption is closed at this point. Show itself has to pick
        // up the new language.
        lumar::ui::Localization::Shared().SetLanguage(c.language);
        CPopupNewFishFriend::Show(fish);
        Settle();
        ASSERT_TRUE(ui->IsShowing(kFriend));
        EXPECT_TRUE(Active(kFriend, "NF_Port"));
        EXPECT_FALSE(Active(kFriend, "NF_Land"));
        EXPECT_EQ(TextOf(kFriend, "NF_Port/Title"), c.title);
        EXPECT_EQ(TextOf(kFriend, "NF_Port/Text_Fish/Text"), c.name);
        // The title and the name are read again after the turn, because each layout has text
        // objects of its own.
        CPopupNewFishFriend::SetLandscape();
        EXPECT_FALSE(Active(kFriend, "NF_Port"));
        EXPECT_TRUE(Active(kFriend, "NF_Land"));
        EXPECT_EQ(TextOf(kFriend, "NF_Land/Title"), c.title);
        EXPECT_EQ(TextOf(kFriend, "NF_Land/Text_Fish/Text"), c.name);
        // The back key belongs to photo mode below: the caption stays.
        PressBack();
        EXPECT_TRUE(ui->IsShowing(kFriend));
        // With the back key ignored, the caption has to be closed from code.
        CPopupNewFishFriend::Close();
        Settle();
        EXPECT_FALSE(ui->IsShowing(kFriend));
        // Turning the frame back while the caption is closed changes nothing; the next Show is upright.
        CPopupNewFishFriend::SetPortrait();
        // The caption is closed, so the objects' own flags are read with activeSelf. They still
        // hold the landscape state, which shows that SetPortrait did nothing.
        EXPECT_FALSE(Child(kFriend, "NF_Port")->activeSelf());
        EXPECT_TRUE(Child(kFriend, "NF_Land")->activeSelf());
        CPopupNewFishFriend::Show(fish);
        Settle();
        // The landscape state was left over from before, so it is Show that brings back the
        // upright layout.
        EXPECT_TRUE(Active(kFriend, "NF_Port"));
        EXPECT_FALSE(Active(kFriend, "NF_Land"));
        // Closed again so that the next language also starts from a hidden caption.
        CPopupNewFishFriend::Close();
        Settle();
    }
}

} // namespace
} // namespace ExpansionMap::testing
