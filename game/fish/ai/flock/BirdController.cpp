/*
 * Runs a bird flock's shared state: the target point in _posBuffer, the time step in _newDelta and
 * the bird list in _roamers. Awake places the target point and, for a positive interval, starts
 * the timer that keeps moving it. AddBird links controller and bird both ways, and OnDestroy
 * undoes the bird's side of that link.
 */
#include "game/fish/ai/flock/BirdController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/flock/BirdChild.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

// The base copy also brings over the source's bird list, active count and transform pointer, so
// these are reset here; advancedFrame_ starts again at -1.
Lumaro_BirdController::Lumaro_BirdController(const Lumaro_BirdController& other) : BirdControllerBase(other)
{
    _roamers.clear();
    _activeChildren = 0.0f;
    _thisT = nullptr;
}

void Lumaro_BirdController::Awake()
{
    _thisT = &transform();
    // A depth of -1 follows the horizontal size: _positionSphere 25 gives a range of -25 to 25 on
    // both x and z.
    if (_positionSphereDepth == -1.0f)
        _positionSphereDepth = _positionSphere;
    if (_spawnSphereDepth == -1.0f)
        _spawnSphereDepth = _spawnSphere;
    _posBuffer = _thisT->position() + _startPosOffset;
    if (_randomPositionTimer > 0.0f)
        InvokeRepeating([this] { SetFlockRandomPosition(); }, _randomPositionTimer, _randomPositionTimer);
}

void Lumaro_BirdController::Update()
{
    AdvanceFrame();
}

void Lumaro_BirdController::AdvanceFrame()
{
    const int frame = lumar::Time::frameCount();
    // The controller's own Update and the birds both come through here; only the first call in a
    // frame goes on, so _updateCounter steps at most once per frame.
    if (frame == advancedFrame_)
        return;
    advancedFrame_ = frame;
    if (_activeChildren <= 0.0f)
        return;
    if (_updateDivisor > 1)
    {
        _updateCounter = (_updateCounter + 1) % _updateDivisor;
        // With a divisor of 3 and frames of 0.02 s the step becomes 0.06 s.
        _newDelta = lumar::Time::deltaTime() * static_cast<float>(_updateDivisor);
    }
    else
    {
        _newDelta = lumar::Time::deltaTime();
    }
}

void Lumaro_BirdController::OnDestroy()
{
    for (BirdChildBase* bird : _roamers)
        if (bird->_spawner == this)
            bird->_spawner = nullptr;
    _roamers.clear();
}

void Lumaro_BirdController::AddBird(lumar::GameObject& obj)
{
    auto* bird = obj.GetComponent<BirdChildBase>();
    if (bird == nullptr)
    {
        lumar::Log::Error("bird controller {}: {} has no bird component", name(), obj.name());
        return;
    }
    bird->_spawner = this;
    _roamers.push_back(bird);
}

void Lumaro_BirdController::RemoveChild(int amount)
{
    // Stops early once the list is empty: amount 5 with 2 birds destroys 2.
    for (int i = 0; i < amount && !_roamers.empty(); ++i)
    {
        BirdChildBase* bird = _roamers.back();
        _roamers.pop_back();
        lumar::GameObject::Destroy(&bird->gameObject());
    }
}

void Lumaro_BirdController::SetFlockRandomPosition()
{
    const float dx = TableRandom::RangeFloat(-_positionSphere, _positionSphere);
    const float dz = TableRandom::RangeFloat(-_positionSphereDepth, _positionSphereDepth);
    const float dy = TableRandom::RangeFloat(-_positionSphereHeight, _positionSphereHeight);
    _posBuffer = transform().position() + glm::vec3(dx, dy, dz);
    if (!_forceChildWaypoints)
        return;
    // Loops over a copy, so a Wander call that changes _roamers cannot invalidate the iteration.
    const std::vector<BirdChildBase*> birds = _roamers;
    for (BirdChildBase* bird : birds)
        bird->Wander(TableRandom::RangeFloat(0.0f, 1.0f) * _forcedRandomDelay);
}

void Lumaro_BirdController::destroyBirds()
{
    for (BirdChildBase* bird : _roamers)
        lumar::GameObject::Destroy(&bird->gameObject());
    _roamers.clear();
}

} // namespace ExpansionMap
