#pragma once

#include "game/net/CApiRequest.h"
#include "game/protocol/Envelope.h"

namespace ExpansionMap
{

// Keeps the server calls of a long session working: the server's login tokens expire (after a day),
// and a call refused with 9002 is sent again after a new sign-in. One sign-in at a time; calls
// refused while it runs wait for it. A copy sent again is never renewed a second time, and a sign-in
// that fails drops the waiting calls (logged), so a server that keeps refusing ends in the caller's
// connection-error handling instead of a loop.
class SessionRenewal
{
public:
    SessionRenewal() = delete;

    // For the game's error callback, before its own handling. True when it took the failure: a 9002
    // of a call that was not yet sent again, which is now resent after a new sign-in. False for
    // everything else (a failed renewal sign-in ends the renewal and is returned as not taken).
    static bool OnApiError(const Protocol::Result& result, const CApiRequest& request);
    // True while a renewal sign-in is under way.
    static bool InProgress();
    // Forgets the renewal under way and its waiting calls (a restart of the game).
    static void Reset();
};

} // namespace ExpansionMap
