#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/particles/Fwd.h"
#include "engine/physics/Fwd.h"

namespace ExpansionMap
{

class CFish;

// One heart bubble over a live fish: it hangs on the fish's bubble anchor (the water one while the
// fish schools), follows the anchor when the fish changes state, and finishes once its timer runs out.
// Added to a pooled bubble object each time it is handed out.
class CFishBubble : public lumar::Component
{
public:
    using Callback = std::function<void(CFishBubble&)>;
    static constexpr float kScale = 3.0f;

    // Finds the child "particle" with its particle system and the sphere collider of the child
    // "collider"; the particle object starts inactive.
    void Awake() override;
    // Follows the fish's state changes while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Counts the timer down on game time; at 0 or below, OnFinish.
    void Update() override;

    // Under the fish's bubble anchor at local zero, scale 3, active.
    void SetObj();
    // Restarts the particle system with that main duration.
    void SetParticle(float duration);
    void OnRefresh(CFish& fish, float duration, Callback finish, Callback hide);
    void OnShow();
    // Deactivates, then tells callback_finish / callback_hide.
    void OnFinish();
    void OnHide();
    void OnChangeFishState();

    lumar::GameObject* obj = nullptr;
    lumar::GameObject* obj_particle = nullptr;
    lumar::particles::ParticleSystem* particle = nullptr;
    lumar::physics::SphereCollider* col = nullptr;
    lumar::Weak<CFish> fish;
    Callback callback_finish;
    Callback callback_hide;
    float timer = 0.0f; // s left

private:
    bool listening_ = false;
};

} // namespace ExpansionMap
