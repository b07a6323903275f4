#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Fwd.h"
#include "game/fish/ai/flock/BirdChildBase.h"

namespace ExpansionMap
{

// A flying bird of a Lumaro_BirdController: flies towards the flock's target point, flapping or
// soaring; a flocking bird also steers by the birds whose spheres touch its own (found through a
// spatial grid of every bird, rebuilt once per frame from the positions at the frame's start).
class Lumaro_BirdChild : public BirdChildBase
{
public:
    lumar::anim::Animation* anim = nullptr;
    glm::vec3 cachedmovedir{0.0f, 0.0f, 1.0f};
    glm::vec3 cachedWaypointdir{0.0f};
    glm::vec3 cachedalignmentResult{0.0f};
    glm::vec3 cachedseparationResult{0.0f};
    glm::vec3 cachedorigindir{0.0f};
    float alignmentWeight = 1.0f;
    float separationWeight = 1.0f;

    Lumaro_BirdChild() = default;
    // A copy belongs to no flock and has not started.
    Lumaro_BirdChild(const Lumaro_BirdChild& other);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Wander(float delay) override;
    void Flap() override;
    void Soar();
    void SetRandomMode();
    void SetSteer(const glm::vec3& alignment, const glm::vec3& separation, const glm::vec3& forward);

    // Radius of the bird's own sphere collider; 0 without one.
    float FlockRadius() const;

private:
    void FirstStart();
    void Steer(float delta);
    void LevelModel(float delta);
};

} // namespace ExpansionMap
