#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{
class BirdControllerBase;

// A bird that re-plans its flight after a delay.
class IBirdChild
{
public:
    virtual ~IBirdChild() = default;
    virtual void Wander(float delay) = 0;
};

// The state of one bird of a flock; its operations do nothing (Lumaro_BirdChild flies).
class BirdChildBase : public lumar::Component, public IBirdChild
{
public:
    BirdControllerBase* _spawner = nullptr;
    glm::vec3 _wayPoint{0.0f};
    float _speed = 0.0f;
    float _targetSpeed = 0.0f;
    float _damping = 0.0f; // turning rate
    bool _dived = true;
    bool _soar = true;
    bool _landing = false;
    bool _move = true;
    float _stuckCounter = 0.0f;
    float _soarTimer = 0.0f;
    lumar::GameObject* _model = nullptr;
    lumar::Transform* _modelT = nullptr;
    float _avoidValue = 0.0f;
    float _avoidDistance = 0.0f;
    bool _instantiated = false;
    lumar::Transform* _thisT = nullptr;
    bool IsFlocking = false; // steers by its neighbours

    void Wander(float /*delay*/) override {}
    virtual void Flap() {}
};

} // namespace ExpansionMap
