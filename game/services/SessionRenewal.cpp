/*
 * Parks calls refused for an expired token, signs in once and sends them all again. OnApiError
 * collects the calls and starts the sign-in; its answer reaches Resend, while a failed sign-in
 * comes back through OnApiError as an error of the login call. Both paths work on the one static
 * Renewal, whose generation number tells an answer from before a Reset apart from a current one.
 */
#include "game/services/SessionRenewal.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/protocol/ErrorCode.h"
#include "game/services/GameServerUtil.h"

namespace ExpansionMap
{
namespace
{

struct Renewal
{
    bool signingIn = false;
    unsigned generation = 0; // a sign-in answered after Reset belongs to no renewal
    std::vector<CApiRequest> waiting;
};

Renewal& State()
{
    static Renewal renewal;
    return renewal;
}

// The list is moved out and signingIn cleared before anything is sent, so a call refused during
// the loop meets a finished renewal and cannot change the list being walked.
void Resend(const Protocol::LoginAck& ack)
{
    Renewal& renewal = State();
    std::vector<CApiRequest> waiting = std::move(renewal.waiting);
    renewal.waiting.clear();
    renewal.signingIn = false;
    lumar::Log::Info("session: signed in again to account {}; sending {} call(s) again", ack.user.idx,
                     waiting.size());
    for (CApiRequest& request : waiting)
    {
        // This mark makes OnApiError decline a second expiry of the same call, which is what
        // prevents an endless loop.
        request.resent_after_sign_in = true;
        CApiManager::Instance().send(std::move(request));
    }
}

} // namespace

bool SessionRenewal::OnApiError(const Protocol::Result& result, const CApiRequest& request)
{
    Renewal& renewal = State();
    // The login call is handled before the expiry test, because a refused sign-in must end the
    // renewal and never wait for itself.
    if (request.uri == CApiSender::uri_login)
    {
        if (renewal.signingIn)
        {
            lumar::Log::Warning("session: the new sign-in failed ({}); {} call(s) are not sent again",
                                Protocol::ErrorCodeName(result.errorCode), renewal.waiting.size());
            renewal.signingIn = false;
            renewal.waiting.clear();
        }
        return false;
    }
    if (result.errorCode != Protocol::ErrorCode::TokenExpired || request.resent_after_sign_in)
        return false;

    // The call is queued before the sign-in starts, so Resend finds it. Later refusals only join
    // the list: three expired calls cause one sign-in and three resends.
    renewal.waiting.push_back(request);
    if (renewal.signingIn)
        return true;
    lumar::Log::Info("session: the login token has expired ({}); signing in again", request.uri);
    renewal.signingIn = true;
    // Captured by value: if Reset raises the number from 0 to 1 meanwhile, the answer still
    // carries 0 and is ignored.
    const unsigned generation = renewal.generation;
    // The refusal came as a connection error, which left the client offline.
    CApiManager::Instance().EnableConnectionChecking();
    GameServerUtil::LoginToGameServer(request.request_owner,
                                      [generation](const Protocol::LoginAck& ack)
                                      {
                                          if (State().generation == generation)
                                              Resend(ack);
                                      });
    return true;
}

bool SessionRenewal::InProgress()
{
    return State().signingIn;
}

void SessionRenewal::Reset()
{
    Renewal& renewal = State();
    renewal.signingIn = false;
    renewal.waiting.clear();
    ++renewal.generation;
}

} // namespace ExpansionMap
