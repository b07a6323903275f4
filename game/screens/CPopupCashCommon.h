#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/Messages.h"
#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{

// The pearl payment confirmation every pearl purchase goes through (tanks, boosters, characters,
// instant products, skill and artifact level-ups, artifact unlocks). A feature builds the payment
// request and hands it over with the price to show and the callback that applies the purchase; the
// request goes to the game server (ICashPaymentServer) only when the player presses OK in the common
// dialog. Main thread only; static state only.
//
// Each sent payment carries its own callback: a later Show never receives an earlier payment's
// acceptance. A refused, failed or timed-out payment calls nothing and changes nothing here. A payment
// whose answer was lost (it failed after being sent) keeps its request id, and the next identical
// payment is sent under that id, so the server charges it once however often it was retried.
class CPopupCashCommon
{
public:
    CPopupCashCommon() = delete;

    using Callback = std::function<void(const Protocol::CashPaymentAck&)>;

    // The most unanswered payments kept for a retry; the oldest goes first.
    static constexpr std::size_t kMaxUnanswered = 16;

    // Stores the request and the callback (replacing any stored earlier, which is then never sent)
    // and opens the Cancel / OK dialog with the cost in thousands; returns at once.
    static void Show(const Protocol::CashPaymentReq& cashPaymentReq, int cost, Callback callback);
    // The dialog's answer: OK (TWOBTN_RIGHT) sends the stored request once; Cancel, close and the
    // back key send nothing.
    static void OnResultDialog(DIALOG_CALLBACK result);

    // The request waiting for OK, if any.
    static const std::optional<Protocol::CashPaymentReq>& serverCashPaymentReq() { return state().request; }
    // Payments sent and not accepted yet (in flight, or failed with their id kept for a retry).
    static std::size_t UnansweredCount() { return state().unanswered.size(); }
    // Whether this very payment was sent and its answer has not come yet.
    static bool IsInFlight(const Protocol::CashPaymentReq& request);
    // Forgets the waiting request and every kept payment id (a new player; tests).
    static void Reset();

private:
    struct Unanswered
    {
        std::string body; // the request's JSON: an identical purchase matches it
        std::string requestId;
        bool inFlight = false;
    };
    struct State
    {
        std::optional<Protocol::CashPaymentReq> request;
        Callback callbackResultServer;
        std::vector<Unanswered> unanswered;
    };
    static State& state();

    static std::string RequestIdFor(const std::string& body);
    static void OnCashSucceeded(const std::string& requestId, const Protocol::CashPaymentAck& ack,
                                const Callback& callback);
    static void OnCashFailed(const std::string& requestId, Protocol::ErrorCode code);
};

} // namespace ExpansionMap
