/*
 * Drives the pearl payment confirmation through its dialog and answers its server calls by hand.
 * Show hands over a request and opens the common dialog; OK passes that request, an id and two
 * callbacks to FakeCashServer, which holds them in `sent` until a test calls Accept or Fail. An
 * accepted payment runs the callback given to Show, which adds an entry to `granted`, and
 * refreshes the pearls. The confirmation is used through static functions and its state outlives a
 * single dialog, so the fixture resets it around each test.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "game/screens/CPopupCashCommon.h"
#include "game/screens/ICashPaymentServer.h"
#include "game/screens/ScreenControllers.h"

namespace ExpansionMap::testing
{
namespace
{

using Protocol::CashPaymentAck;
using Protocol::CashPaymentReq;
using Protocol::ErrorCode;
constexpr UI_STATE kDialog = UI_STATE::POPUP_DIALOG_COMMON;

// The game server as the confirmation sees it: every payment is kept until the test answers it.
struct FakeCashServer : ICashPaymentServer
{
    struct Sent
    {
        CashPaymentReq req;
        std::string requestId;
        // Both callbacks stay here after an answer, so the caller picks the payment by index and
        // answers each one once.
        std::function<void(const CashPaymentAck&)> onPaid;
        std::function<void(ErrorCode)> onFailed;
    };
    std::vector<Sent> sent;
    int pearlRefreshes = 0;
    int ids = 0;

    // Ids count up from "id1" and the counter goes on when a test clears `sent`. Two payments can
    // share an id only if the confirmation reused the earlier one instead of asking for a new one.
    std::string NewRequestId() override { return "id" + std::to_string(++ids); }
    void SendCashPayment(const CashPaymentReq& req, const std::string& requestId,
                         std::function<void(const CashPaymentAck&)> onPaid,
                         std::function<void(ErrorCode)> onFailed) override
    {
        sent.push_back({req, requestId, std::move(onPaid), std::move(onFailed)});
    }
    void OnPearlChanged() override { ++pearlRefreshes; }

    void Accept(std::size_t i, std::int64_t balance)
    {
        // The ack echoes the content type and index of the stored request, so the answer matches
        // the payment it belongs to. `at` throws if payment i was never sent.
        CashPaymentAck ack;
        ack.contents_type = sent.at(i).req.contents_type;
        ack.contents_idx = sent.at(i).req.contents_idx;
        ack.currentCash = balance;
        sent.at(i).onPaid(ack);
    }
    void Fail(std::size_t i, ErrorCode code) { sent.at(i).onFailed(code); }
};

// Booster and Tank differ by default in content type, index, price and secret, so a request mixed
// up with the other shows in each of these fields.
CashPaymentReq Booster(int idx = 1, int cost = 30)
{
    return CashPaymentReq(Protocol::CashPaymentContent::PURCHASE_BOOSTER, idx, cost, "s-booster", 0);
}
CashPaymentReq Tank(int idx = 2, int cost = 1200)
{
    return CashPaymentReq(Protocol::CashPaymentContent::PURCHASE_FISH_TANK, idx, cost, "s-tank", 0);
}

class CashPaymentTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override
    {
        CPopupCashCommon::Reset();
        RegisterScreenControllers();
    }
    void TearDown() override
    {
        // The callbacks given to Show capture this fixture, so the confirmation drops them before
        // the fixture goes away.
        CPopupCashCommon::Reset();
        UiFrameworkTest::TearDown();
    }
    // Shows the confirmation; its callback records the accepted content index and balance.
    void Show(const CashPaymentReq& req, int cost, const std::string& who)
    {
        // An entry is the label, a colon and the balance of the ack: a tank accepted with 800 left
        // gives "tank:800".
        CPopupCashCommon::Show(req, cost,
                               [this, who](const CashPaymentAck& ack)
                               { granted.push_back(who + ":" + std::to_string(ack.currentCash)); });
        Settle();
    }
    // Btn_01 is OK and Btn_00 is cancel. The comma runs Settle after the click, so the result is
    // in place when the helper returns.
    void PressOk() { Click(kDialog, "Btn_Set/Btn_TwoBtn/Btn_01"), Settle(); }
    void PressCancel() { Click(kDialog, "Btn_Set/Btn_TwoBtn/Btn_00"), Settle(); }

    FakeCashServer server;
    // Holds a reference to `server` and is declared after it, so it is destroyed first.
    ScopedServices<ICashPaymentServer> serverGuard{server};
    std::vector<std::string> granted;
};

TEST_F(CashPaymentTest, TheDialogShowsTheCostInThousandsInEachLanguage)
{
    struct Case
    {
        const char* language;
        int cost;
        const char* title;
        const char* body;
    };
    // A separator stands before each group of three digits: 35 has none, 1200 has one and 1234567
    // has two. The Korean and Japanese texts put the number in the middle of the sentence, so the
    // whole body is compared.
    const Case cases[] = {
        {"en", 1200, "Use pearls", "Use 1,200 pearls?"},
        {"en", 35, "Use pearls", "Use 35 pearls?"},
        {"en", 1234567, "Use pearls", "Use 1,234,567 pearls?"},
        {"ko", 1200, "진주 사용", "진주 1,200개를 사용할까요?"},
        {"ja", 1200, "真珠を使う", "真珠を1,200個使いますか?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.cost));
        // The language belongs to the shared Localization, so it is set before Show builds the
        // dialog's texts.
        lumar::ui::Localization::Shared().SetLanguage(c.language);
        Show(Tank(2, c.cost), c.cost, "tank");
        ASSERT_TRUE(ui->IsShowing(kDialog));
        EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), c.title);
        EXPECT_EQ(TextOf(kDialog, "Text"), c.body);
        EXPECT_TRUE(Active(kDialog, "Title_BG"));
        EXPECT_TRUE(Active(kDialog, "Btn_Set/Btn_TwoBtn"));
        EXPECT_FALSE(Active(kDialog, "Btn_Exit"));
        // Closes the dialog for the next case, and adds a cancel that the last check expects to
        // have sent nothing.
        PressCancel();
    }
    EXPECT_TRUE(server.sent.empty());
}

TEST_F(CashPaymentTest, OnlyOkSendsAndItSendsTheStoredRequestOnce)
{
    enum class Answer
    {
        Cancel,
        Back,
        Blocker,
        Ok,
    };
    struct Case
    {
        Answer answer;
        std::size_t sends;
    };
    const Case cases[] = {{Answer::Cancel, 0}, {Answer::Back, 0}, {Answer::Blocker, 0}, {Answer::Ok, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.answer));
        server.sent.clear();
        Show(Tank(), 1200, "tank");
        switch (c.answer)
        {
        case Answer::Cancel:
            PressCancel();
            break;
        case Answer::Back:
            PressBack();
            Settle();
            break;
        case Answer::Blocker:
            ClickBlocker();
            Settle();
            break;
        case Answer::Ok:
            PressOk();
            break;
        }
        // An answer that leaves the dialog open is followed by a cancel, so that the next case
        // starts with it closed. This cancel must not send either.
        if (ui->IsShowing(kDialog))
            PressCancel();
        // A sent payment is never sent again without a new Show.
        if (c.sends == 1)
            CPopupCashCommon::OnResultDialog(DIALOG_CALLBACK::TWOBTN_RIGHT);
        // In the Ok case the handler has now run twice, by the click and by the direct call. A
        // count of 1 means the first run used up the stored request.
        ASSERT_EQ(server.sent.size(), c.sends);
        if (c.sends == 1)
        {
            EXPECT_EQ(server.sent[0].req.contents_type, Protocol::CashPaymentContent::PURCHASE_FISH_TANK);
            EXPECT_EQ(server.sent[0].req.contents_idx, 2);
            EXPECT_EQ(server.sent[0].req.cash_unsafe, 1200);
            EXPECT_EQ(server.sent[0].req.secret, "s-tank");
            EXPECT_EQ(server.sent[0].req.version, CashPaymentReq::CASH_PAYMENT_API_VERSION);
        }
    }
    // No payment is answered in this test, so sending alone must not grant the purchase.
    EXPECT_TRUE(granted.empty());
}

TEST_F(CashPaymentTest, ASecondShowBeforeTheAnswerReplacesTheFirstPurchase)
{
    Show(Booster(), 30, "booster");
    Show(Tank(), 1200, "tank");
    PressOk();
    ASSERT_EQ(server.sent.size(), 1u);
    // Index 2 is the tank's; the booster has index 1. One OK therefore sends the later request,
    // and its answer must run the later callback alone.
    EXPECT_EQ(server.sent[0].req.contents_idx, 2);
    server.Accept(0, 800);
    EXPECT_EQ(granted, std::vector<std::string>{"tank:800"});
    EXPECT_EQ(server.pearlRefreshes, 1);
}

TEST_F(CashPaymentTest, EachPaymentInFlightGrantsOnlyItsOwnPurchase)
{
    Show(Booster(), 30, "booster");
    PressOk();
    // Another purchase is confirmed while the first payment waits for its answer.
    Show(Tank(), 1200, "tank");
    PressOk();
    ASSERT_EQ(server.sent.size(), 2u);
    EXPECT_NE(server.sent[0].requestId, server.sent[1].requestId);

    server.Accept(0, 1970);
    EXPECT_EQ(granted, std::vector<std::string>{"booster:1970"});
    // The second balance is the first less the price of the tank: 1970 - 1200 = 770. The entries
    // come in the order of the answers, each under the label of its own purchase.
    server.Accept(1, 770);
    EXPECT_EQ(granted, (std::vector<std::string>{"booster:1970", "tank:770"}));
    EXPECT_EQ(server.pearlRefreshes, 2);
}

TEST_F(CashPaymentTest, APaymentIsInFlightFromOkUntilItsAnswerOrFailure)
{
    Show(Tank(), 1200, "tank");
    EXPECT_FALSE(CPopupCashCommon::IsInFlight(Tank())) << "waiting for OK is not sent";
    PressOk();
    EXPECT_TRUE(CPopupCashCommon::IsInFlight(Tank()));
    // The price is part of what identifies a payment, so a tank with the same index at 1300 is not
    // in flight while the one at 1200 is.
    EXPECT_FALSE(CPopupCashCommon::IsInFlight(Tank(2, 1300))) << "another price is another payment";
    EXPECT_FALSE(CPopupCashCommon::IsInFlight(Booster()));
    server.Fail(0, ErrorCode::NetworkError);
    EXPECT_FALSE(CPopupCashCommon::IsInFlight(Tank())) << "a failed payment may be tried again";

    Show(Tank(), 1200, "tank");
    PressOk();
    EXPECT_TRUE(CPopupCashCommon::IsInFlight(Tank()));
    // The failed payment keeps index 0 in `sent`, so the second attempt is at index 1.
    server.Accept(1, 800);
    EXPECT_FALSE(CPopupCashCommon::IsInFlight(Tank()));
}

TEST_F(CashPaymentTest, AFailedPaymentGrantsNothingAndALaterOneOnlyItself)
{
    for (ErrorCode code : {ErrorCode::NotEnoughCash, ErrorCode::NetworkError, ErrorCode::KeepOfflinePlay})
    {
        SCOPED_TRACE(Protocol::ErrorCodeName(code));
        // Drops what the previous error code left in the confirmation, so each code is tested from
        // the same start.
        CPopupCashCommon::Reset();
        server.sent.clear();
        granted.clear();
        Show(Tank(), 1200, "tank");
        PressOk();
        server.Fail(0, code);
        EXPECT_TRUE(granted.empty());
        Show(Booster(), 30, "booster");
        PressOk();
        ASSERT_EQ(server.sent.size(), 2u);
        // Index 0 is the failed tank and index 1 the booster. Only the booster's callback may run,
        // so the failed purchase must not be granted along with the next accepted one.
        server.Accept(1, 1970);
        EXPECT_EQ(granted, std::vector<std::string>{"booster:1970"});
    }
}

TEST_F(CashPaymentTest, TheSamePurchaseRetriedAfterAFailureKeepsItsRequestId)
{
    enum class First
    {
        Failed,
        InFlight,
        Paid,
    };
    struct Case
    {
        First first;
        CashPaymentReq retry;
        bool sameId;
    };
    // The id is kept only if the first payment failed and the retry has the same index and price.
    // For Failed with Tank() both sends carry one id; in the other four cases the second send
    // needs an id of its own.
    const Case cases[] = {
        {First::Failed, Tank(), true},         // the answer was lost: the server replays the first payment
        {First::Failed, Tank(3, 1200), false}, // another tank is another purchase
        {First::Failed, Tank(2, 1300), false}, // so is another price
        {First::InFlight, Tank(), false},      // a second purchase while the first is on its way
        {First::Paid, Tank(), false},          // bought again after the first was accepted
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.first));
        CPopupCashCommon::Reset();
        server.sent.clear();
        granted.clear();
        Show(Tank(), 1200, "first");
        PressOk();
        if (c.first == First::Failed)
            server.Fail(0, ErrorCode::NetworkError);
        if (c.first == First::Paid)
            server.Accept(0, 800);
        // The dialog is given the price held in the request, so the Tank(2, 1300) case shows and
        // sends 1300.
        Show(c.retry, c.retry.cash_unsafe, "retry");
        PressOk();
        ASSERT_EQ(server.sent.size(), 2u);
        EXPECT_EQ(server.sent[0].requestId == server.sent[1].requestId, c.sameId);
        server.Accept(1, 800);
        // Only the last entry is compared, because in the Paid case "first:800" already stands
        // before it.
        EXPECT_EQ(granted.back(), "retry:800");
    }
}

TEST_F(CashPaymentTest, AcceptedPaymentsLeaveNoIdBehindAndUnansweredOnesAreBounded)
{
    // Index i + 1 makes each booster a different purchase, so no failure can reuse an earlier id.
    // The loop leaves five more failed payments than the limit allows.
    for (int i = 0; i < static_cast<int>(CPopupCashCommon::kMaxUnanswered) + 5; ++i)
    {
        Show(Booster(i + 1), 30, "b");
        PressOk();
        server.Fail(server.sent.size() - 1, ErrorCode::NetworkError);
    }
    EXPECT_EQ(CPopupCashCommon::UnansweredCount(), CPopupCashCommon::kMaxUnanswered);
    Show(Booster(100), 30, "b");
    PressOk();
    server.Accept(server.sent.size() - 1, 5);
    // With an index beyond those of the loop, the new payment needs room in a full store, so an
    // older id has to go. Accepting it then removes its own id, which leaves one less than the
    // limit.
    EXPECT_EQ(CPopupCashCommon::UnansweredCount(), CPopupCashCommon::kMaxUnanswered - 1);
}

} // namespace
} // namespace ExpansionMap::testing
