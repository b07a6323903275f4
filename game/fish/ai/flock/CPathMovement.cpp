/*
 * Collects world points from a path container into positions, hands them to PathTween and watches
 * the object's progress with a coroutine. The path array must be built before Move, which tweens
 * along whatever positions holds. ArrivalCheck compares the object's place with the points each
 * frame, and a reached point may start LookAround, which stops the tween, waits, reorders the
 * points and calls Move again.
 */
#include "game/fish/ai/flock/CPathMovement.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
constexpr float kArrivalDistance = 0.05f;

glm::quat LookAlong(const glm::vec3& direction)
{
    // Normalizing a vector of almost no length would give unusable values, so such a direction
    // yields the identity rotation.
    if (glm::length(direction) < 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

// true when chance (percent) is at least a whole number drawn from 1 to 100
bool RollChance(int chance)
{
    // A chance of 15 passes for draws 1 to 15; 0 never passes and 100 always does.
    return chance >= TableRandom::RangeInt(1, 100);
}
} // namespace

void CPathMovement::OnEnable()
{
    if (path == nullptr && !pathObject.empty())
    {
        lumar::Transform* found = transform().root().Find(pathObject);
        lumar::GameObject* object = found ? &found->gameObject() : lumar::GameObject::Find(pathObject);
        if (object != nullptr)
            path = object->GetComponent<CPathContainer>();
    }
    toRotation = transform().localRotation();
    if (autoPlay)
    {
        MakeRoundedPathArray(true);
        Move();
    }
}

void CPathMovement::StartWithOptions(CPathContainer* newPath, float newSpeed, lumar::ui::Ease ease,
                                     PathLoopType loop)
{
    path = newPath;
    speed = newSpeed;
    easeType = ease;
    loopType = loop;
    delay = 0.0f;
    randomStopAndMove = false;
    MakeRoundedPathArray(false);
    Move();
}

void CPathMovement::StartWithRandomOptions(CPathContainer* newPath)
{
    path = newPath;
    speed = TableRandom::RangeFloat(0.3f, 0.7f);
    delay = TableRandom::RangeFloat(0.0f, 0.7f);
    randomStopAndMove = true;
    MakeRoundedPathArray(true);
    Move();
}

void CPathMovement::Stop()
{
    PathTween::StopAll(gameObject());
}

void CPathMovement::LookForward()
{
    transform().SetLocalRotation(toRotation);
}

// The run starts at the object's own place P, followed by the path elements: elements A and B give
// P, A, B, or P, A, B, P when linked. An element on the container object itself is left out.
void CPathMovement::MakeRoundedPathArray(bool linkTailToHead)
{
    positions.clear();
    if (path != nullptr)
        for (CPathElement* element : path->gameObject().GetComponentsInChildren<CPathElement>(true))
            if (&element->gameObject() != &path->gameObject())
                positions.push_back(element->transform().position());
    positions.insert(positions.begin(), transform().position());
    if (linkTailToHead)
        positions.push_back(positions.front());
}

// Rotates a closed array so that it starts at the point last reached. The final entry is dropped
// as the repeat of the first and a new one is added at the end: P, A, B, C, P with index 2 becomes
// B, C, P, A, B.
void CPathMovement::ReMakeRoundedPathArrayFromCurrentPosition()
{
    if (!positions.empty())
        positions.pop_back();
    if (positions.empty())
        return;
    const int count = static_cast<int>(positions.size());
    const int start = currentPathIndex < 0 ? 0 : currentPathIndex % count;
    std::vector<glm::vec3> rebuilt;
    rebuilt.reserve(positions.size() + 1);
    for (int i = start; i < count; ++i)
        rebuilt.push_back(positions[static_cast<std::size_t>(i)]);
    for (int i = 0; i < start; ++i)
        rebuilt.push_back(positions[static_cast<std::size_t>(i)]);
    rebuilt.push_back(rebuilt.front());
    positions = std::move(rebuilt);
}

void CPathMovement::Move()
{
    currentPathIndex = -1;
    if (positions.empty())
        return;
    PathTween::Options options;
    options.speed = speed;
    options.ease = easeType;
    options.loopType = loopType;
    options.delay = delay;
    options.onComplete = [this] { OnCompleted(); };
    PathTween::MoveAlong(gameObject(), positions, std::move(options));
    if (positions.size() >= 2)
    {
        glm::vec3 along = positions.back() - positions[1];
        // Dropping the height keeps the facing level. With just two points the difference is zero
        // and LookAlong returns the identity.
        along.y = 0.0f;
        toRotation = LookAlong(along);
    }
    // Ends an earlier ArrivalCheck, so that two of them never report the same points side by side.
    StopAllCoroutines();
    StartCoroutine(ArrivalCheck());
}

lumar::Routine CPathMovement::ArrivalCheck()
{
    while (true)
    {
        const glm::vec3 here = transform().position();
        // The last entry is not compared; on a closed path it lies on the first one, so coming
        // back there is reported as index 0.
        for (int i = 0; i + 1 < static_cast<int>(positions.size()); ++i)
        {
            // Skipping the current index reports a point once, although the object may stay within
            // 0.05 units of it for several frames.
            if (i == currentPathIndex ||
                glm::length(here - positions[static_cast<std::size_t>(i)]) > kArrivalDistance)
                continue;
            // Must be set before HandleReachedPoint, which reads it.
            currentPathIndex = i;
            const bool paused = HandleReachedPoint();
            OnArrivedOnEachPath(i);
            if (paused)
                co_return;
            break;
        }
        co_await lumar::NextFrame{};
    }
}

bool CPathMovement::HandleReachedPoint()
{
    // With minimumIndexToStop 3, the points 0 to 2 never start a pause. The chance is drawn last,
    // so no random number is used up when a pause is ruled out anyway.
    if (!randomStopAndMove || currentPathIndex < minimumIndexToStop || !RollChance(chanceLookAround))
        return false;
    StopAllCoroutines();
    StartCoroutine(LookAround());
    return true;
}

lumar::Routine CPathMovement::LookAround()
{
    Stop();
    co_await lumar::WaitForSeconds{TableRandom::RangeFloat(0.5f, 3.0f)};
    // Has to run before Move, which resets the currentPathIndex that the reordering depends on.
    ReMakeRoundedPathArrayFromCurrentPosition();
    Move();
}

} // namespace ExpansionMap
