#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Easing.h"

namespace ExpansionMap
{

// How a path tween goes on after its last point.
enum class PathLoopType
{
    none,     // stops at the last point and reports completion
    loop,     // jumps back to the first point and runs again
    pingPong, // runs back to the first point, then forth again
};

// "none", "loop", "pingPong" (case-insensitive); loop when unknown.
PathLoopType PathLoopTypeFromName(std::string_view name);

// Moves its object through a list of world points on a smooth curve that passes through every
// point, at a constant speed along the curve, eased over each run. Runs on game time. At most one
// run per object: a new run replaces the old one.
class PathTween : public lumar::Component
{
public:
    struct Options
    {
        float speed = 1.0f; // units per second along the curve
        lumar::ui::Ease ease = lumar::ui::Ease::Linear;
        PathLoopType loopType = PathLoopType::none;
        float delay = 0.0f;               // game seconds before the object starts to move
        std::function<void()> onComplete; // called when a run of loop type none ends
    };

    // Starts a run over `points` on `target`, adding the tween component when it has none.
    // Fewer than two points: the object is put on the only point (if any) and nothing runs.
    static void MoveAlong(lumar::GameObject& target, std::vector<glm::vec3> points, Options options);
    // Stops every run on `target`; no effect when it has none.
    static void StopAll(lumar::GameObject& target);

    void Update() override;
    bool isRunning() const { return running_; }
    // Curve length of the current run in world units.
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    void Begin(std::vector<glm::vec3> points, Options options);
    void Stop() { running_ = false; }
    glm::vec3 PointAt(float distance) const;

    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> samples_; // points along the curve, the path points among them
    std::vector<float> lengths_;     // curve length from the start to each sample
    Options options_;
    float waited_ = 0.0f;
    float elapsed_ = 0.0f;
    bool forward_ = true;
    bool running_ = false;
};

} // namespace ExpansionMap
