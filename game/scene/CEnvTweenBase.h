#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

// A keyed environment tween on an object of the map: Play() blends from the original look to `to`,
// Restore() back, over `duration` seconds of game time (not positive: 0.1, kept). The last step is
// always t = 1, so the blend ends exactly on its target. A new request stops the running tween and
// starts from the request's own end points. The kinds say what the blend changes (OnTweenUpdate).
class CEnvTweenBase : public lumar::Component
{
public:
    static constexpr float kShortestDuration = 0.1f;

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    const std::shared_ptr<lumar::render::Material>& To() const { return to; }
    void SetTo(std::shared_ptr<lumar::render::Material> value) { to = std::move(value); }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }

    virtual void Play();
    virtual void Restore();
    // One step of the blend at t in 0..1 (1: the target).
    virtual void OnTweenUpdate(float /*t*/) {}

    // A disabled component's tween stops where it is.
    void OnDisable() override;

    // True while a tween of this component runs.
    bool isTweening() const { return tweening_; }
    const std::shared_ptr<lumar::render::Material>& originalMat() const { return originalMaterial; }
    const std::shared_ptr<lumar::render::Material>& instanceMat() const { return matInstance; }

protected:
    std::string key;
    std::shared_ptr<lumar::render::Material> to;
    float duration = 1.0f; // seconds of game time
    std::shared_ptr<lumar::render::Material> originalMaterial;
    std::shared_ptr<lumar::render::Material> matInstance;
    std::shared_ptr<lumar::render::Material> refTweenFrom;
    std::shared_ptr<lumar::render::Material> refTweenTarget;

private:
    void StartTween();
    lumar::Routine Tween();

    lumar::RoutineHandle running_;
    bool tweening_ = false;
};

} // namespace ExpansionMap
