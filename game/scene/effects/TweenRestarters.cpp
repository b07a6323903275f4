/*
 * Each restarter settles its tween in Awake, keeping a pointer that is already set, and rewinds
 * and starts that tween in OnEnable. They share Restart, which leaves the tween's direction alone,
 * except for TweenC, which goes through PlayForward and so also sets the direction.
 */
#include "game/scene/effects/TweenRestarters.h"

#include "engine/core/GameObject.h"
#include "game/scene/effects/UiTween.h"

namespace ExpansionMap
{

namespace
{

// An object may carry several tweens, so the kind selects one; if two have the same kind, the
// first in component order is used.
UiTween* OwnTween(const lumar::Component& restarter, UiTween::Kind kind)
{
    for (UiTween* tween : restarter.gameObject().GetComponents<UiTween>())
        if (tween->kind == kind)
            return tween;
    return nullptr;
}

void Restart(UiTween* tween)
{
    if (tween == nullptr)
        return;
    // Rewinding before enabling puts the start value on screen and rearms the delay before the
    // tween runs.
    tween->ResetToBeginning();
    tween->SetEnabled(true);
}

} // namespace

void TweenA::Awake()
{
    if (thisTweenA == nullptr)
        thisTweenA = OwnTween(*this, UiTween::Kind::Alpha);
}
void TweenA::OnEnable()
{
    Restart(thisTweenA);
}

void TweenC::Awake()
{
    if (thisTwC == nullptr)
        thisTwC = OwnTween(*this, UiTween::Kind::Color);
}
void TweenC::OnEnable()
{
    if (thisTwC == nullptr)
        return;
    thisTwC->ResetToBeginning();
    thisTwC->PlayForward();
}

void TweenP::Awake()
{
    if (thisTweenP == nullptr)
        thisTweenP = OwnTween(*this, UiTween::Kind::Position);
}
void TweenP::OnEnable()
{
    Restart(thisTweenP);
}

void TweenR::Awake()
{
    if (thisTweenR == nullptr)
        thisTweenR = OwnTween(*this, UiTween::Kind::Rotation);
}
void TweenR::OnEnable()
{
    Restart(thisTweenR);
}

void TweenS::Awake()
{
    if (thisTweenS == nullptr)
        thisTweenS = OwnTween(*this, UiTween::Kind::Scale);
}
void TweenS::OnEnable()
{
    Restart(thisTweenS);
}
void TweenS::ClickButton()
{
    Restart(thisTweenS);
}
void TweenS::Reset()
{
    if (thisTweenS == nullptr)
        return;
    // Once disabled, the tween rests on the start value written by the next call; ClickButton or
    // OnEnable sets it going again.
    thisTweenS->SetEnabled(false);
    thisTweenS->ResetToBeginning();
}

void TweenT::Awake()
{
    if (thisTWT == nullptr)
        thisTWT = OwnTween(*this, UiTween::Kind::Transform);
}
void TweenT::OnEnable()
{
    Restart(thisTWT);
}

} // namespace ExpansionMap
