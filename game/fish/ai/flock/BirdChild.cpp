/*
 * Flies one bird of a flock: it heads for a waypoint, reacts to its neighbours, switches between
 * flapping and soaring, and tilts its model. The spawner supplies the settings, the flock position
 * and the frame time. Update does the first-time setup if it is still due, then the soar and
 * waypoint timers, then Steer, then LevelModel. All birds register in one shared index, whose grid
 * spares Steer from comparing every pair. Steer also reads the cachedmovedir of other birds, so
 * the order in which birds update affects the result.
 */
#include "game/fish/ai/flock/BirdChild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/flock/BirdControllerBase.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/SpatialGrid.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
// Euler angle in (-180, 180].
float Signed(float degrees)
{
    // fmod keeps the sign and stays within one turn, so one correction is enough: 270 becomes -90,
    // -190 becomes 170 and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d <= -180.0f)
        d += 360.0f;
    return d;
}

// Every bird alive, and the grid of their spheres as they stood when the frame's first query came.
struct BirdIndex
{
    std::vector<Lumaro_BirdChild*> alive;
    // Raised by Awake and OnDestroy. A bird that comes or goes in mid-frame therefore forces a
    // rebuild, and queries do not return a destroyed one.
    std::uint64_t version = 0;

    SpatialGrid grid;
    std::vector<Lumaro_BirdChild*> birds; // by grid id
    std::vector<glm::vec3> positions;
    std::vector<float> radii;
    float largestRadius = 0.0f;
    int builtFrame = -1;
    // Differs from the starting version of 0, so the first Build cannot be skipped.
    std::uint64_t builtVersion = ~std::uint64_t{0};
    std::vector<int> found;

    void Build()
    {
        const int frame = lumar::Time::frameCount();
        // Moving, enabling or disabling a bird does not raise the version, so without a bird being
        // added or removed such changes show up in the next frame.
        if (frame == builtFrame && version == builtVersion)
            return;
        builtFrame = frame;
        builtVersion = version;
        birds.clear();
        positions.clear();
        radii.clear();
        largestRadius = 0.0f;
        for (Lumaro_BirdChild* bird : alive)
        {
            if (!bird->gameObject().activeInHierarchy())
                continue;
            auto* sphere = bird->GetComponent<lumar::physics::SphereCollider>();
            if (sphere == nullptr || !sphere->enabled())
                continue;
            // The largest axis sets the world radius, and abs keeps mirrored scales positive:
            // radius 0.5 at scale (1, -2, 1) counts as 1.
            const glm::vec3 scale = glm::abs(bird->transform().lossyScale());
            const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
            birds.push_back(bird);
            positions.push_back(bird->transform().position());
            radii.push_back(radius);
            largestRadius = std::max(largestRadius, radius);
        }
        // A cell is as wide as the largest sphere: radius 0.4 gives 0.8. The lower limit keeps the
        // size above zero when there are no birds or their radii are zero.
        grid.Clear(std::max(2.0f * largestRadius, 0.01f));
        // The id is the index into birds, positions and radii, so the three lists must stay
        // parallel.
        for (std::size_t i = 0; i < birds.size(); ++i)
            grid.Insert(static_cast<int>(i), positions[i]);
        grid.Build();
    }
};

BirdIndex& Index()
{
    static BirdIndex index;
    return index;
}
} // namespace

// The copied pointers would lead to the source bird's objects, so they are reset. Awake and
// FirstStart look up the model and animation again, and a spawner has to be assigned before the
// copy flies.
Lumaro_BirdChild::Lumaro_BirdChild(const Lumaro_BirdChild& other) : BirdChildBase(other)
{
    _spawner = nullptr;
    _model = nullptr;
    _modelT = nullptr;
    _thisT = nullptr;
    _instantiated = false;
    anim = nullptr;
}

void Lumaro_BirdChild::Awake()
{
    BirdIndex& index = Index();
    index.alive.push_back(this);
    ++index.version;
    if (_modelT == nullptr)
        _modelT = transform().Find("Model");
    if (_model == nullptr && _modelT != nullptr)
        _model = &_modelT->gameObject();
    if (_modelT == nullptr && _model != nullptr)
        _modelT = &_model->transform();
}

void Lumaro_BirdChild::OnDestroy()
{
    BirdIndex& index = Index();
    std::erase(index.alive, this);
    ++index.version;
    // Leaves the spawner's list as well, so that it keeps no pointer to a destroyed bird.
    if (_spawner != nullptr)
        std::erase(_spawner->_roamers, this);
    _spawner = nullptr;
}

float Lumaro_BirdChild::FlockRadius() const
{
    const auto* sphere = GetComponent<lumar::physics::SphereCollider>();
    return sphere != nullptr ? sphere->radius() : 0.0f;
}

void Lumaro_BirdChild::Start()
{
    // A bird that has no spawner yet is set up later, by the first Update that finds one.
    if (_spawner != nullptr)
        FirstStart();
}

// Uses _spawner without a check, so callers test it first.
void Lumaro_BirdChild::FirstStart()
{
    if (_thisT == nullptr)
        _thisT = &transform();
    cachedmovedir = _thisT->forward();
    if (anim == nullptr)
    {
        anim = GetComponent<lumar::anim::Animation>();
        if (anim == nullptr && _model != nullptr)
            anim = _model->GetComponentInChildren<lumar::anim::Animation>(true);
    }
    Wander(0.0f);
    _thisT->SetLocalScale(glm::vec3(TableRandom::RangeFloat(_spawner->_minScale, _spawner->_maxScale)));
    _thisT->SetPosition(_spawner->_posBuffer);
    // Each clip starts at a random point, so the birds of a flock do not flap in step.
    if (anim != nullptr)
        for (auto& state : anim->states())
            state.time = state.length() * TableRandom::RangeFloat(0.0f, 1.0f);
    _avoidValue = TableRandom::RangeFloat(0.1f, 0.3f);
    _avoidDistance =
        _spawner->_birdAvoidDistanceMin == _spawner->_birdAvoidDistanceMax
            ? _spawner->_birdAvoidDistanceMin
            : TableRandom::RangeFloat(_spawner->_birdAvoidDistanceMin, _spawner->_birdAvoidDistanceMax);
    _speed = _spawner->_minSpeed;
    // Counts the bird here because OnEnable skips one that is not set up yet. From then on
    // OnEnable and OnDisable keep the number in balance.
    _spawner->_activeChildren += 1.0f;
    _instantiated = true;
}

void Lumaro_BirdChild::OnEnable()
{
    if (!_instantiated || _spawner == nullptr)
        return;
    _spawner->_activeChildren += 1.0f;
    if (anim != nullptr)
        anim->Play(_landing ? _spawner->_idleAnimation : _spawner->_flapAnimation);
}

void Lumaro_BirdChild::OnDisable()
{
    CancelInvoke();
    if (_instantiated && _spawner != nullptr)
        _spawner->_activeChildren -= 1.0f;
}

// Draws damping and target speed at once but leaves the choice between soaring and flapping to the
// delayed call. A landing bird keeps its current values.
void Lumaro_BirdChild::Wander(float delay)
{
    if (_landing || _spawner == nullptr)
        return;
    _damping = TableRandom::RangeFloat(_spawner->_minDamping, _spawner->_maxDamping);
    _targetSpeed = TableRandom::RangeFloat(_spawner->_minSpeed, _spawner->_maxSpeed);
    Invoke([this] { SetRandomMode(); }, delay);
}

void Lumaro_BirdChild::SetRandomMode()
{
    // Drops other pending choices, so several Wander calls in a row end in one mode change.
    CancelInvoke();
    // The frequency works as a probability: at 0.2, a draw of 0.15 soars and 0.6 flaps. After a
    // dive the bird flaps whatever the draw.
    if (_spawner != nullptr && !_dived && TableRandom::RangeFloat(0.0f, 1.0f) < _spawner->_soarFrequency)
        Soar();
    else
        Flap();
}

void Lumaro_BirdChild::Flap()
{
    if (!_move || _spawner == nullptr)
        return;
    if (anim != nullptr && _model != nullptr)
        anim->CrossFade(_spawner->_flapAnimation, 0.5f);
    _soar = false;
    if (anim != nullptr)
        for (auto& state : anim->states())
            state.speed = _dived || _landing ? _spawner->_maxAnimationSpeed
                                             : TableRandom::RangeFloat(_spawner->_minAnimationSpeed,
                                                                       _spawner->_maxAnimationSpeed);
    // The flock position is copied, so the bird keeps this waypoint when the spawner moves on,
    // until its next mode change.
    _wayPoint = _spawner->_posBuffer;
    // Cleared last because the animation speed above still depends on it.
    _dived = false;
}

void Lumaro_BirdChild::Soar()
{
    if (!_move || _spawner == nullptr)
        return;
    if (anim != nullptr)
        anim->CrossFade(_spawner->_soarAnimation, 1.5f);
    _wayPoint = _spawner->_posBuffer;
    _soar = true;
}

void Lumaro_BirdChild::SetSteer(const glm::vec3& alignment, const glm::vec3& separation,
                                const glm::vec3& forward)
{
    cachedalignmentResult = alignment;
    cachedseparationResult = separation;
    cachedmovedir = forward;
}

void Lumaro_BirdChild::Update()
{
    if (_spawner == nullptr)
        return;
    if (!_instantiated)
        FirstStart();
    _spawner->AdvanceFrame();
    const float delta = _spawner->_newDelta;
    lumar::Transform& self = transform();

    // A maximum of zero or less puts no time limit on soaring.
    if (_soar && _spawner->_soarMaxTime > 0.0f)
    {
        if (_soarTimer > _spawner->_soarMaxTime)
        {
            Flap();
            _soarTimer = 0.0f;
        }
        else
        {
            _soarTimer += delta;
        }
    }
    if (!_landing)
    {
        // The reach grows by one unit per second without arrival, so a bird cannot circle a point
        // forever. With a distance of 1, a point 3.9 units away counts as reached after 3 seconds.
        if (glm::length(_wayPoint - self.position()) < _spawner->_waypointDistance + _stuckCounter)
        {
            Wander(0.0f);
            _stuckCounter = 0.0f;
        }
        else
        {
            _stuckCounter += delta;
        }
    }
    else
    {
        _stuckCounter = 0.0f;
    }
    Steer(delta);
    LevelModel(delta);
}

void Lumaro_BirdChild::Steer(float delta)
{
    lumar::Transform& self = transform();
    if (_spawner->_childTriggerPos && glm::length(self.position() - _spawner->_posBuffer) < 1.0f)
        _spawner->SetFlockRandomPosition();
    // Closes part of the gap each frame: a delta of 0.02 gives a share of 0.05, so 4 heading for 8
    // becomes 4.2. The clamp stops a long frame from overshooting.
    _speed = _speed + (_targetSpeed - _speed) * std::clamp(delta * 2.5f, 0.0f, 1.0f);
    const glm::vec3 position = self.position();
    cachedmovedir = cachedWaypointdir = Lumaro_FlockMath::NormalizedOrZero(_wayPoint - position);

    if (IsFlocking)
    {
        BirdIndex& index = Index();
        index.Build();
        glm::vec3 sumDir = cachedmovedir;
        glm::vec3 sumPos = position;
        int n = 0;
        const float radius = FlockRadius();
        index.found.clear();
        // The reach allows for the largest sphere in the index, so the result can include birds
        // too far away. The loop drops those by their own radius.
        index.grid.Query(position, radius + index.largestRadius, index.found);
        for (const int id : index.found)
        {
            const auto i = static_cast<std::size_t>(id);
            Lumaro_BirdChild* other = index.birds[i];
            if (other == this || glm::length(index.positions[i] - position) > radius + index.radii[i])
                continue;
            sumDir += other->cachedmovedir;
            sumPos += index.positions[i];
            ++n;
        }
        if (n >= 1)
        {
            // both sums hold this bird too, so the means are over n + 1 birds
            const float group = static_cast<float>(n + 1);
            const glm::vec3 alignment =
                Lumaro_FlockMath::NormalizedOrZero(cachedmovedir - sumDir / group) * alignmentWeight;
            // Points away from the centre of the group: at x = 0 with one neighbour at x = 2, it
            // is 0 * 2 - 2 = -2, a push towards negative x.
            const glm::vec3 separation =
                Lumaro_FlockMath::NormalizedOrZero(position * group - sumPos) * separationWeight;
            cachedalignmentResult = alignment;
            cachedseparationResult = separation;
            // Replaces the direct course to the waypoint while neighbours are in range. If the two
            // parts cancel out, the direction is zero and the turn below is skipped.
            cachedorigindir = cachedmovedir = Lumaro_FlockMath::NormalizedOrZero(alignment + separation);
        }
    }

    // Comes after the neighbour step, so a bird that stands still keeps its direction up to date
    // for the others.
    if (!_move)
        return;
    if (_targetSpeed > -1.0f && cachedmovedir != glm::vec3(0.0f))
    {
        const float t = std::clamp(delta * _damping, 0.0f, 1.0f);
        self.SetRotation(
            glm::normalize(glm::slerp(self.rotation(), Lumaro_FlockMath::LookAlong(cachedmovedir), t)));
    }
    // Moves along the heading reached after the turn, not along the wanted direction, so the bird
    // flies curves.
    self.SetPosition(self.position() + self.forward() * _speed * delta);
}

void Lumaro_BirdChild::LevelModel(float delta)
{
    if (_modelT == nullptr)
        return;
    const lumar::Transform& self = transform();
    // Outside landing, levelling applies only while the waypoint is higher than the bird, and each
    // flight mode has its own switch.
    bool flat =
        ((_soar && _spawner->_flatSoar) || (_spawner->_flatFly && !_soar)) && _wayPoint.y > self.position().y;
    flat = flat || _landing;
    glm::vec3 euler = _modelT->localEulerAngles();
    // The model's pitch cancels the body's: a body at 330 degrees reads as -30, so the model aims
    // for 30.
    const float target = flat ? -Signed(self.localEulerAngles().x) : 0.0f;
    euler.x = Lumaro_FlockMath::LerpAngle(euler.x, target, delta * 1.75f);
    _modelT->SetLocalEulerAngles(euler);
}

} // namespace ExpansionMap
