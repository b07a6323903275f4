#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/physics/PhysicsTypes.h"

namespace ExpansionMap
{
class BirdChildBase;

// A flock that birds are added to and taken from.
class IFlockController
{
public:
    virtual ~IFlockController() = default;
    virtual void AddBird(lumar::GameObject& obj) = 0;
    virtual void RemoveChild(int amount) = 0;
    virtual void SetFlockRandomPosition() = 0;
    virtual void destroyBirds() = 0;
};

// The settings and shared state of a bird flock; its operations do nothing (Lumaro_BirdController
// implements them).
class BirdControllerBase : public lumar::Component, public IFlockController
{
public:
    float _spawnSphere = 3.0f;
    float _spawnSphereHeight = 3.0f;
    float _spawnSphereDepth = -1.0f; // -1: _spawnSphere
    float _minSpeed = 6.0f;
    float _maxSpeed = 10.0f;
    float _minScale = 0.7f;
    float _maxScale = 1.0f;
    float _minDamping = 1.0f;
    float _maxDamping = 2.0f;
    float _minAnimationSpeed = 2.0f;
    float _maxAnimationSpeed = 4.0f;
    float _soarFrequency = 0.0f; // chance 0..1 of soaring instead of flapping
    float _soarMaxTime = 0.0f;   // seconds; 0: no limit
    std::string _soarAnimation = "Soar";
    std::string _flapAnimation = "Flap";
    std::string _idleAnimation = "Idle";
    float _diveValue = 7.0f;
    float _diveFrequency = 0.5f;
    float _waypointDistance = 1.0f;
    float _randomPositionTimer = 10.0f; // seconds between target moves; 0 or less: never
    float _positionSphere = 25.0f;
    float _positionSphereHeight = 25.0f;
    float _positionSphereDepth = -1.0f; // -1: _positionSphere
    bool _childTriggerPos = false;
    bool _forceChildWaypoints = false;
    float _forcedRandomDelay = 1.5f;
    bool _flatFly = false;
    bool _flatSoar = false;
    bool _birdAvoid = false;
    float _birdAvoidHorizontalForce = 1000.0f;
    bool _birdAvoidDown = false;
    bool _birdAvoidUp = false;
    float _birdAvoidVerticalForce = 300.0f;
    float _birdAvoidDistanceMax = 4.5f;
    float _birdAvoidDistanceMin = 5.0f;
    lumar::physics::LayerMask _avoidanceMask = lumar::physics::kAllLayers;
    std::vector<BirdChildBase*> _roamers;
    glm::vec3 _posBuffer{0.0f}; // the flock's target point
    int _updateDivisor = 1;
    int _updateCounter = 0;
    float _newDelta = 0.0f; // the flock's time step
    float _activeChildren = 0.0f;
    glm::vec3 _startPosOffset{0.0f};
    lumar::Transform* _thisT = nullptr;
    bool _groupChildToNewTransform = false;
    lumar::Transform* _groupTransform = nullptr;
    std::string _groupName;
    bool _groupChildToFlock = false;

    void AddBird(lumar::GameObject& /*obj*/) override {}
    void RemoveChild(int /*amount*/) override {}
    void SetFlockRandomPosition() override {}
    void destroyBirds() override {}

    // Brings _newDelta up to this frame; the birds call it before they read _newDelta.
    virtual void AdvanceFrame() {}
};

} // namespace ExpansionMap
