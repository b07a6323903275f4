#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class UiTween;

// Restart their UI tween each time the object is shown. A tween left unset is taken from the
// object's own UiTween of the matching kind when the restarter wakes; without one nothing happens.

// Alpha: back to the beginning and on.
class TweenA : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    UiTween* thisTweenA = nullptr;
};

// Colour: back to the beginning and played forward.
class TweenC : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    UiTween* thisTwC = nullptr;
};

// Position: back to the beginning and on.
class TweenP : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    UiTween* thisTweenP = nullptr;
};

// Rotation: back to the beginning and on.
class TweenR : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    UiTween* thisTweenR = nullptr;
};

// Scale: back to the beginning and on; also on a click, and Reset() stops it at the beginning.
class TweenS : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    void ClickButton();
    void Reset();
    UiTween* thisTweenS = nullptr;
};

// Transform: back to the beginning and on.
class TweenT : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    UiTween* thisTWT = nullptr;
};

} // namespace ExpansionMap
