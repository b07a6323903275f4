/*
 * Tracks the forced tutorial through the user's saved progress and ends it as soon as it is
 * started. Initialize must come first, then IsNeedToPlayTutorial, which loads the progress into
 * the manager, and then StartTutorial, which saves the end and tells the game to go on. The static
 * queries go through the kept instance and answer false without one.
 */
#include "game/root/standin/Screens.h"

#include "engine/core/Log.h"
#include "game/base/EnumNames.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/CStoneManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefTutorial.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::standin
{

namespace
{
// Gives 0 for a sequence without an entry. Saved scenes from 1 up are then past the end, so such a
// sequence is not due once it has a record.
int EndSceneOf(int seq)
{
    const auto& ends = CTableManager::Tables().seqByEndScene;
    const auto it = ends.find(seq);
    return it != ends.end() ? it->second : 0;
}
} // namespace

void CTutorialManager::Initialize(CUser& user)
{
    user_ = &user;
}

bool CTutorialManager::IsNeedToPlayTutorial(START_CONDITION condition)
{
    CTutorialManager* manager = KeptInstance();
    return manager != nullptr && manager->CheckDue(condition);
}

bool CTutorialManager::IsPlaying(int seq, int scene)
{
    const CTutorialManager* manager = KeptInstance();
    return manager != nullptr && manager->playing_ && manager->seq_ == seq && manager->scene_ == scene;
}

bool CTutorialManager::IsPlaying(START_CONDITION condition)
{
    const CTutorialManager* manager = KeptInstance();
    return manager != nullptr && manager->playing_ && manager->seq_ == static_cast<int>(condition);
}

bool CTutorialManager::isPlaying()
{
    const CTutorialManager* manager = KeptInstance();
    return manager != nullptr && manager->playing_;
}

bool CTutorialManager::CheckDue(START_CONDITION condition)
{
    // Stops a second check from reloading progress while a sequence is marked as playing; the flag
    // is cleared in OnEndTutorial.
    if (playing_)
    {
        lumar::Log::Info("is tutorial already playing. {}", EnumName(static_cast<START_CONDITION>(seq_)));
        return false;
    }
    if (condition != START_CONDITION::FORCE)
        return false;
    // Not a pure query: it loads the progress fields and may save a new record. The fields stay
    // loaded even when the answer is false, which lets StartTutorial end a sequence that is
    // already cleared.
    playing_ = LoadTutorialProgress(static_cast<int>(condition));
    return playing_;
}

bool CTutorialManager::LoadTutorialProgress(int seq)
{
    CUser* user = user_.get();
    if (user == nullptr)
        return false;
    TutorialManagement& record = user->userData().tutorialManagement;
    if (const TutorialManagement::Progress* progress = record.GetProgressOrNull(seq))
    {
        seq_ = progress->seq;
        scene_ = progress->scene;
        endScene_ = EndSceneOf(seq);
        // Due while the saved scene is not past the last one. With a last scene of 5, a saved 5
        // still plays and a saved 6 does not.
        isReturnVisitor_ = endScene_ >= scene_;
        return isReturnVisitor_;
    }
    const RefTutorial* first = nullptr;
    // A first start needs a table row for scene 1; without it nothing is saved and the sequence is
    // not due.
    if (!RefTutorial::Find(seq, 1, first) || first == nullptr)
    {
        lumar::Log::Error("튜토리얼 테이블 없음. seq:{}", seq);
        return false;
    }
    // Saved at once, so the next check finds a record and takes the branch above.
    record.SetProgress(seq, 1);
    user->Save(false);
    seq_ = seq;
    scene_ = 1;
    isReturnVisitor_ = false;
    endScene_ = EndSceneOf(seq);
    return true;
}

void CTutorialManager::StartTutorial()
{
    // The sequence's scenes are not built: a due sequence counts as played through.
    OnEndTutorial();
}

void CTutorialManager::OnEndTutorial()
{
    // Cleared before the messages go out, so handlers that ask isPlaying() get false.
    playing_ = false;
    // No progress was loaded, so there is no sequence to save, and the entry messages are not sent
    // either.
    if (seq_ <= 0)
    {
        lumar::Log::Error("tutorial: no sequence is loaded; nothing to end");
        return;
    }
    CUser* user = user_.get();
    if (user == nullptr || user->isDestroyed())
        return;
    lumar::Log::Info("[END]seq:{}, scene:{}/{}:", seq_, scene_, endScene_);
    TutorialManagement& record = user->userData().tutorialManagement;
    // One past the last scene is what marks a sequence as cleared: with a last scene of 5, 6 is
    // saved, and the next check finds 5 >= 6 false. Ending it again saves the same 6.
    if (record.GetProgressOrNull(seq_) != nullptr)
        scene_ = EndSceneOf(seq_) + 1;
    record.SetProgress(seq_, scene_);
    user->Save(false);
    // The messages follow the save, so their handlers see the cleared record. They are sent for an
    // already cleared sequence too, as a returning player must also enter the game.
    if (seq_ == kForceSeq)
    {
        // The played-through tutorial would have woken the stone on its way.
        user->HandleMessage(GAME_MESSAGE::STONE_ANIMATION,
                            MakeGameMessageArgs(CStoneManager::ANIMATION_TYPE::WAKEUP));
        user->HandleMessage(GAME_MESSAGE::ON_ENTER_GAME);
        user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    }
}

} // namespace ExpansionMap::standin
