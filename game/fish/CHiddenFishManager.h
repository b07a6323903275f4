#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/frame/TimeUtil.h"

namespace ExpansionMap
{

class CFishView;
class CUser;
class RefFish;

// Draws and changes the player's hidden-fish target (UserData::hiddenFish): a still-locked line-up fish,
// weighted by its hidden chance. A new player gets one at POST_CREATE_USER; the player may shuffle it
// after the cool time by watching a video (CHANGE_HIDDEN_FISH_TARGET); unlocking it forces a new one
// (FORCE_CHANGE_HIDDEN_FISH_TARGET). Lives on the player object.
class CHiddenFishManager : public lumar::Component
{
public:
    // Seconds of the cool time given to a new target, before the artifacts' decrease.
    static inline int COOLTIME = TimeUtil::DAY_1;

    void Initialize(CUser& owner);
    void RegisterHandlers();

    // A first target when there is none; no cool time. A saved target without a fish row is dropped
    // (logged) and drawn again, its cool time kept.
    void OnPostCreateUser();
    // Ping, then (cool time over and another fish to draw) a rewarded video, then (watched)
    // ShuffleTarget.
    void OnChangeHiddenFishTarget();
    // ChangeTarget at once.
    void OnForceChangeHiddenFishTarget() { ChangeTarget(); }

    // Draws and stores a new target (0 when nothing could be drawn); the drawn row or null.
    const RefFish* SelectNewTarget();
    // SelectNewTarget; a drawn fish restarts the cool time; the fish view is told in every case.
    void ChangeTarget();
    // The player's change: a drawn fish replaces the target and restarts the cool time; when none is
    // drawn the target stays. The fish view is told in every case.
    void ShuffleTarget();
    // Whether a candidate other than the target could be drawn (a positive weight).
    bool HasOtherCandidate() const;
    bool CanChangeTarget() const;
    // The cool-time factor: 1 - the artifacts' decrease.
    float GetCoolTimeDecrease() const;
    // The cool time of a new target in whole seconds.
    int CoolTimeSeconds() const;

    const RefFish* SelectRandomHiddenFish() const;
    // Line-up fish in table order, without the unlocked ones and the current target.
    std::vector<const RefFish*> FindRemainHiddenFishes() const;

    CUser* user = nullptr;
};

} // namespace ExpansionMap
