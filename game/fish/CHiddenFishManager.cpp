/*
 * Keeps the player's hidden-fish target filled and handles requests to change it. Messages on the
 * player object start each change; the draw collects the locked candidates, lets the selector pick
 * one by weight and writes the result into the saved user data. A change the player asks for
 * passes through two asynchronous answers, while a forced one happens at once. Initialize must
 * come first, since the other steps read the stored player.
 */
#include "game/fish/CHiddenFishManager.h"

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/CHiddenFishSelector.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/fish/IGameFishView.h"
#include "game/fish/IRewardedVideos.h"
#include "game/fish/IServerPing.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CHiddenFishManager::Initialize(CUser& owner)
{
    user = &owner;
    RegisterHandlers();
}

void CHiddenFishManager::RegisterHandlers()
{
    user->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateUser(); });
    user->RegisterMessageHandler(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET,
                                 [this](const GameMessageArgs&) { OnChangeHiddenFishTarget(); });
    user->RegisterMessageHandler(GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET,
                                 [this](const GameMessageArgs&) { OnForceChangeHiddenFishTarget(); });
}

void CHiddenFishManager::OnPostCreateUser()
{
    HiddenFishTarget& saved = user->userData().hiddenFish;
    if (saved.refFishIdx > 0 && !RefFish::Exists(saved.refFishIdx))
    {
        // The saved cool time stays: only the target is drawn again.
        lumar::Log::Warning("[CHiddenFishManager] saved hidden-fish target {} has no fish row; drawn again",
                            saved.refFishIdx);
        // Resetting to 0 makes the test below draw a replacement, the same path a new player
        // takes.
        saved.ChangeHiddenFish(0);
    }
    if (saved.refFishIdx <= 0)
        SelectNewTarget();
}

void CHiddenFishManager::OnChangeHiddenFishTarget()
{
    // The answers may come after the player object is gone.
    lumar::Weak<CHiddenFishManager> self(this);
    Service<IServerPing>::Get().Ping(
        [self]
        {
            CHiddenFishManager* manager = self.get();
            // The cool time is tested when the ping answers, not when the player asks, so a target
            // changed in the meantime is taken into account.
            if (manager == nullptr || !manager->CanChangeTarget())
                return;
            // With nothing else to draw the target stays, and no video is offered for a change.
            if (!manager->HasOtherCandidate())
                return;
            Service<IRewardedVideos>::Get().ShowRewardedVideo(
                [self](bool watched)
                {
                    // The player object can also disappear while the video runs, so the weak
                    // reference is resolved a second time.
                    if (CHiddenFishManager* m = self.get(); m != nullptr && watched)
                        m->ShuffleTarget();
                });
        });
}

const RefFish* CHiddenFishManager::SelectNewTarget()
{
    const RefFish* drawn = SelectRandomHiddenFish();
    // Writes 0 when nothing was drawn, clearing the old target; ShuffleTarget avoids this method
    // for that reason.
    user->userData().hiddenFish.ChangeHiddenFish(drawn != nullptr ? drawn->idx : 0);
    return drawn;
}

void CHiddenFishManager::ChangeTarget()
{
    // The cool time restarts just for a real target. After an unlock with no candidates left, the
    // target becomes 0 and no time is added.
    if (SelectNewTarget() != nullptr)
        user->userData().hiddenFish.AddTime(CoolTimeSeconds());
    CFishView* view = Service<IGameFishView>::Get().FishView();
    if (view != nullptr)
        view->OnHiddenFishTargetChanged();
}

void CHiddenFishManager::ShuffleTarget()
{
    HiddenFishTarget& target = user->userData().hiddenFish;
    // The old target is still locked here, so it remains a valid goal when the draw fails and is
    // overwritten only on success.
    if (const RefFish* drawn = SelectRandomHiddenFish())
    {
        target.ChangeHiddenFish(drawn->idx);
        target.AddTime(CoolTimeSeconds());
    }
    CFishView* view = Service<IGameFishView>::Get().FishView();
    if (view != nullptr)
        view->OnHiddenFishTargetChanged();
}

bool CHiddenFishManager::HasOtherCandidate() const
{
    // Candidates of weight 0 do not count: weights 0 and 0 give false, 0 and 5 give true.
    for (const RefFish* fish : FindRemainHiddenFishes())
        if (CHiddenFishSelector::Weight(*fish) > 0)
            return true;
    return false;
}

bool CHiddenFishManager::CanChangeTarget() const
{
    return user->userData().hiddenFish.GetRemainTime() <= 0.0;
}

float CHiddenFishManager::GetCoolTimeDecrease() const
{
    return 1.0f - Service<IArtifactBonuses>::Get().CooltimeDecrease();
}

int CHiddenFishManager::CoolTimeSeconds() const
{
    // With a COOLTIME of 1000 and a decrease of 0.25 the result is 750; the cast drops a fraction
    // of a second.
    return static_cast<int>(GetCoolTimeDecrease() * static_cast<float>(COOLTIME));
}

const RefFish* CHiddenFishManager::SelectRandomHiddenFish() const
{
    const std::vector<const RefFish*> candidates = FindRemainHiddenFishes();
    if (candidates.empty())
        return nullptr;
    const int idx = CHiddenFishSelector::SelectOne(candidates);
    // The selector reports 0 when it picked none, which becomes null like an empty candidate list.
    return idx != 0 ? RefFish::Find(idx) : nullptr;
}

std::vector<const RefFish*> CHiddenFishManager::FindRemainHiddenFishes() const
{
    const UserData& data = user->userData();
    const int target = data.hiddenFish.refFishIdx;
    std::vector<const RefFish*> candidates;
    for (const RefFish& fish : CTableManager::Tables().fishes)
    {
        if (!fish.is_lineup || data.unlockManagement.unlockedFishInventory.IsUnlocked(fish.idx))
            continue;
        // Leaving out the current target ensures that a successful draw brings a different fish.
        if (target != 0 && fish.idx == target)
            continue;
        // The pointers refer to the shared table rows, not to copies.
        candidates.push_back(&fish);
    }
    return candidates;
}

} // namespace ExpansionMap
