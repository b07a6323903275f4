#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CUser;

// The pre-play sequence, a manager on the player object: when play begins (POST_CREATE_USER) it
// shows the update notice when a newer version is known, then starts the entry timing control
// (CHECK_TIMING_CONTROL) and the mailbox fetch (MAILBOX_GETLIST). Both messages are handled in full
// before the next handler of POST_CREATE_USER runs.
class CPrePlaySequenceManager : public lumar::Component
{
public:
    // Keeps the user and registers OnPostCreateUser.
    void Initialize(CUser& user);
    void RegisterHandlers();
    void OnPostCreateUser(const GameMessageArgs& args);
    // The update notice and the notification sound, only when ClientVersion::HasNewUpdate().
    void CheckVersionUpdate();

    CUser* user() const { return user_.get(); }

private:
    lumar::Weak<CUser> user_;
};

} // namespace ExpansionMap
