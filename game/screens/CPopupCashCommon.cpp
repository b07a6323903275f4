/*
 * Keeps one payment waiting for the player's OK and a list of sent payments that have not been
 * accepted, all in one static State. Show fills the waiting slot and opens the dialog;
 * OnResultDialog empties the slot, takes an id from RequestIdFor and sends. The answer ends in
 * OnCashSucceeded, which drops the list entry, or in OnCashFailed, which keeps it so that the same
 * payment can reuse its id.
 */
#include "game/screens/CPopupCashCommon.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/frame/Utility.h"
#include "game/protocol/ErrorCode.h"
#include "game/protocol/ProtocolJson.h"
#include "game/screens/ICashPaymentServer.h"
#include "game/ui/CPopupDialog.h"

namespace ExpansionMap
{

CPopupCashCommon::State& CPopupCashCommon::state()
{
    static State s;
    return s;
}

void CPopupCashCommon::Reset()
{
    state() = State{};
}

void CPopupCashCommon::Show(const Protocol::CashPaymentReq& cashPaymentReq, int cost, Callback callback)
{
    // Stored before the dialog opens, so its answer finds the request in place.
    State& s = state();
    s.callbackResultServer = std::move(callback);
    s.request = cashPaymentReq;
    CPopupDialog::Show_CANCEL_OK(false, "pearl_use_name", "pearl_use_desc",
                                 &CPopupCashCommon::OnResultDialog);
    if (CPopupDialog* dialog = CPopupDialog::get_instance())
    {
        lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
        dialog->SetText(texts.Get("pearl_use_name"),
                        texts.GetFormat("pearl_use_desc", {Utility::Comma(cost)}));
    }
}

void CPopupCashCommon::OnResultDialog(DIALOG_CALLBACK result)
{
    // After a cancel the request and callback stay stored, unsent, until the next Show or Reset
    // replaces them.
    if (result != DIALOG_CALLBACK::TWOBTN_RIGHT)
        return;
    State& s = state();
    if (!s.request)
    {
        lumar::Log::Warning("CPopupCashCommon: OK without a payment waiting; nothing is sent");
        return;
    }
    // The slot is emptied before sending, so a second OK sends nothing, and a Show made from a
    // callback is not wiped afterwards. The callback is set to null explicitly because a
    // moved-from std::function has an unspecified value.
    const Protocol::CashPaymentReq request = *s.request;
    Callback callback = std::move(s.callbackResultServer);
    s.request.reset();
    s.callbackResultServer = nullptr;

    const std::string requestId = RequestIdFor(Protocol::Write(request));
    Service<ICashPaymentServer>::Get().SendCashPayment(
        request, requestId,
        [requestId, callback = std::move(callback)](const Protocol::CashPaymentAck& ack)
        { OnCashSucceeded(requestId, ack, callback); },
        [requestId](Protocol::ErrorCode code) { OnCashFailed(requestId, code); });
}

bool CPopupCashCommon::IsInFlight(const Protocol::CashPaymentReq& request)
{
    const std::string body = Protocol::Write(request);
    const std::vector<Unanswered>& list = state().unanswered;
    return std::any_of(list.begin(), list.end(),
                       [&](const Unanswered& u) { return u.inFlight && u.body == body; });
}

std::string CPopupCashCommon::RequestIdFor(const std::string& body)
{
    std::vector<Unanswered>& list = state().unanswered;
    // Only a failed entry lends its id. If an identical payment is still in flight, this one gets
    // its own entry and a new id.
    auto kept = std::find_if(list.begin(), list.end(),
                             [&](const Unanswered& u) { return !u.inFlight && u.body == body; });
    if (kept != list.end())
    {
        // The same purchase again after its answer was lost: the server replays what it did then.
        kept->inFlight = true;
        return kept->requestId;
    }
    // With 16 entries the first is erased before the new one is added, so the list stays at 16.
    // The erased entry may still be in flight; its answer is handled all the same, because the
    // reply handlers carry the id and callback themselves.
    if (list.size() >= kMaxUnanswered)
        list.erase(list.begin());
    list.push_back(Unanswered{body, Service<ICashPaymentServer>::Get().NewRequestId(), true});
    return list.back().requestId;
}

void CPopupCashCommon::OnCashSucceeded(const std::string& requestId, const Protocol::CashPaymentAck& ack,
                                       const Callback& callback)
{
    std::vector<Unanswered>& list = state().unanswered;
    // Matched by id, since two entries can have the same body. Removed before the callback runs,
    // so buying the same thing again from there counts as a new payment.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Unanswered& u) { return u.requestId == requestId; }),
               list.end());
    Service<ICashPaymentServer>::Get().OnPearlChanged();
    if (callback)
        callback(ack);
}

void CPopupCashCommon::OnCashFailed(const std::string& requestId, Protocol::ErrorCode code)
{
    std::vector<Unanswered>& list = state().unanswered;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Unanswered& u) { return u.requestId == requestId; });
    // Clearing the flag is what lets RequestIdFor find this entry again. The entry can be absent
    // after a Reset or once newer payments pushed it out.
    if (it != list.end())
        it->inFlight = false;
    lumar::Log::Warning("CPopupCashCommon: the pearl payment failed ({}); nothing was bought",
                        Protocol::ErrorCodeName(code));
}

} // namespace ExpansionMap
