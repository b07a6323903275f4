#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/physics/Fwd.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CFish;
class CFishBubblePool;
class CUser;
class RefBubble;

// Heart bubbles over random live fish: every `interval` seconds one may appear over a fish that has
// none; touching it (or dragging across it) pays vitality worth `multiple` stone taps, raised for every
// owned fish bought with cash. Lives on the player object.
class CFishBubbleManager : public lumar::Component
{
public:
    // The live fish, in creation order.
    using LiveFishes = std::function<std::vector<CFish*>()>;
    static constexpr const char* kBubbleTag = "FishBubble";

    // Keeps the player and the source of the live fish and registers, in order: POST_CREATE_USER,
    // ADD_BUBBLE_BONUS, START_CREATE_FISH, FINISH_CREATE_FISH, SHOW_UI, HIDE_UI.
    void Initialize(CUser& owner, LiveFishes liveFishes);

    // The default bubble row, the pool under the main UI root, and the spawn routine.
    void OnPostCreateUser(const GameMessageArgs& args);
    void OnAddBonus(const GameMessageArgs& args);
    // No popup is open and no creation scene runs.
    static bool EnableActive();
    void DisableShow(const GameMessageArgs& args);
    void EnableShow(const GameMessageArgs& args);
    // One spawn attempt over a uniformly drawn live fish.
    void RefreshPool();

    // The touched bubble pays its fish's reward; only colliders tagged "FishBubble" count.
    void OnTouch(lumar::physics::Collider& hit);
    void GetReward(CFish& fish);

    // The touch test of this frame (nothing while there is no enabled main camera).
    void Update() override;
    // The colliders grow with the camera distance, after the frame's other work.
    void OnEndOfFrame() override;

    // Collider size at camera distance d.
    static float ColliderRadius(float distance);
    static glm::vec3 ColliderCenter(float distance);

    CUser* user = nullptr;
    const RefBubble* refData = nullptr;
    int bonus = 1;
    bool is_dragging = false;

    CFishBubblePool* pool() const { return pool_.get(); }

private:
    lumar::Routine SpawnRoutine();

    LiveFishes liveFishes_;
    lumar::Weak<CFishBubblePool> pool_;
};

} // namespace ExpansionMap
