#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

class CGameObjectPool;

// The effect object of the fish creation scene: the glowing sphere that holds the new fish, its
// scale-in, the water burst once it is full size, and the hit sparks that fly at the fish.
class CFishCreateEffect : public lumar::Component
{
public:
    static constexpr int kHitEffectBatch = 20;
    static constexpr const char* kCameraPos = "FishGetGroup/CameraPos";
    static constexpr const char* kFishGet = "FishGetGroup/FishGet";
    static constexpr const char* kSphere = "FishGetGroup/FishGet/Sphere";
    static constexpr const char* kFishPosition = "FishGetGroup/FishGet/Sphere/FishPosition";
    static constexpr const char* kWaterEffect = "FishGetGroup/FishGet/Sphere/SubEmitter (1)";

    // Makes "CFishCreateEffect" known to prefabs (fields hitEffect, lifeMaterial, scaleFrom, scaleTo,
    // scaleSeconds).
    static void RegisterComponent();

    // Deactivates the effect object, finds its children and makes the spark pool (batch 20) under it.
    void Initialize();
    void ShowCreateEffect();
    void HideCreateEffect();
    // The sphere's scale from scaleFrom toward scaleTo over scaleSeconds of game time; the water burst
    // waits for its end. Runs when the effect object is shown.
    void OnPlayTween();
    void EndScale();
    // One spark at a random point of the unit sphere around the effect, flying at the held fish.
    void ShowHitEffect();

    void OnEnable() override { OnPlayTween(); }
    void Update() override;
    // Every spark of this scene goes back to the pool.
    void OnDisable() override;

    // Authored on the effect object.
    std::string hitEffectPath = "HitEffect"; // child path of the spark template
    std::shared_ptr<lumar::render::Material> lifeMaterial;
    glm::vec3 scaleFrom{0.0f};
    glm::vec3 scaleTo{1.0f};
    float scaleSeconds = 0.5f;

    lumar::Transform* effectPos() const { return effectPos_.get(); }
    lumar::Transform* fishGetTransform() const { return fishGetTransform_.get(); }
    lumar::Transform* holdFishTransform() const { return holdFishTransform_.get(); }
    lumar::GameObject* waterEffect() const { return waterEffect_.get(); }
    const std::vector<lumar::Weak<lumar::GameObject>>& liveEffects() const { return liveEffects_; }
    // Whether the sphere's scale-in is running.
    bool isTweening() const { return tweening_; }

    CFishCreateEffect() = default;
    CFishCreateEffect(const CFishCreateEffect& other);
    ~CFishCreateEffect() override;

private:
    lumar::Weak<lumar::GameObject> hitEffectTemplate_;
    std::unique_ptr<CGameObjectPool> poolHitEffect_;
    std::vector<lumar::Weak<lumar::GameObject>> liveEffects_;
    lumar::Weak<lumar::Transform> effectPos_;
    lumar::Weak<lumar::Transform> fishGetTransform_;
    lumar::Weak<lumar::Transform> holdFishTransform_;
    lumar::Weak<lumar::GameObject> waterEffect_;
    lumar::Weak<lumar::Transform> sphere_;
    bool tweening_ = false;
    float tweenElapsed_ = 0.0f;
};

} // namespace ExpansionMap
