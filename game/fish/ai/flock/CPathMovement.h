#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Easing.h"
#include "game/fish/ai/flock/PathTween.h"

namespace ExpansionMap
{
class CPathContainer;

// Moves its own object along the points of a path container, once or in a loop, and may pause now
// and then at a reached point to look around before it goes on. Starts by itself when enabled with
// autoPlay, or through StartWithOptions / StartWithRandomOptions.
class CPathMovement : public lumar::Component
{
public:
    CPathContainer* path = nullptr;
    float speed = 0.5f; // units per second
    PathLoopType loopType = PathLoopType::loop;
    lumar::ui::Ease easeType = lumar::ui::Ease::Linear;
    float delay = 0.0f; // seconds before the movement starts
    bool autoPlay = false;
    bool randomStopAndMove = false;
    std::vector<glm::vec3> positions; // world points of the current run
    int currentPathIndex = -1;        // index in positions of the point last reached
    int chanceLookAround = 15;        // percent
    int minimumIndexToStop = 3;
    glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::function<void()> OnFinished = [] {};
    std::function<void(int)> OnArrivedOnEachPath = [](int) {};

    // Object path of the path container, for authored objects (resolved when enabled while
    // `path` is unset): a child path under this object's root, else a scene-wide path.
    std::string pathObject;

    void OnEnable() override;

    // Sets path, speed, ease and loop type; no delay, no pauses; runs the open path.
    void StartWithOptions(CPathContainer* newPath, float newSpeed, lumar::ui::Ease ease, PathLoopType loop);
    // Random speed 0.3..0.7 and delay 0..0.7, pauses on; runs the closed path.
    void StartWithRandomOptions(CPathContainer* newPath);
    // Stops every tween of the object.
    void Stop();
    // Sets the object's local rotation to toRotation.
    void LookForward();

    void MakeRoundedPathArray(bool linkTailToHead);
    void ReMakeRoundedPathArrayFromCurrentPosition();
    void Move();

private:
    lumar::Routine ArrivalCheck();
    lumar::Routine LookAround();
    // True when the point starts a pause.
    bool HandleReachedPoint();
    void OnCompleted() { OnFinished(); }
};

} // namespace ExpansionMap
