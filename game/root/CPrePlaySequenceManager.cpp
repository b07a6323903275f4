/*
 * Runs the entry steps when POST_CREATE_USER arrives: the update notice first, then two follow-up
 * messages sent back through the same user, attendance timing before the mailbox list.
 */
#include "game/root/CPrePlaySequenceManager.h"

#include "game/frame/ClientVersion.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CTimingControlManager.h"
#include "game/scene/AudioManager.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CPrePlaySequenceManager::Initialize(CUser& user)
{
    user_ = &user;
    RegisterHandlers();
}

void CPrePlaySequenceManager::RegisterHandlers()
{
    // Reads the user kept by Initialize; with none, nothing is registered and the sequence never
    // starts from the message.
    if (CUser* user = user_.get())
        user->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                     [this](const GameMessageArgs& args) { OnPostCreateUser(args); });
}

void CPrePlaySequenceManager::OnPostCreateUser(const GameMessageArgs& /*args*/)
{
    // Needs no user, so the notice comes even when the check below ends the sequence.
    CheckVersionUpdate();
    CUser* user = user_.get();
    if (user == nullptr || user->isDestroyed())
        return;
    user->HandleMessage(GAME_MESSAGE::CHECK_TIMING_CONTROL,
                        MakeGameMessageArgs(CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE));
    user->HandleMessage(GAME_MESSAGE::MAILBOX_GETLIST);
}

void CPrePlaySequenceManager::CheckVersionUpdate()
{
    if (!ClientVersion::HasNewUpdate())
        return;
    // Notice and sound are tested separately, so either one works without the other.
    if (CNotificationPool* notifications = CNotificationPool::Current())
        notifications->Refresh_Update();
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->notification);
}

} // namespace ExpansionMap
