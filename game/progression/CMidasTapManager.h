#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class CUser;
class MidasTap;
class RefMidasTap;

// The Midas tap of the player object: while the primary pointer is held outside the UI and the feature
// is bought or its trial runs, it ticks GetSpeed() times per second of held game time and sends
// SCREEN_TAP on the 1st, 6th, 11th ... tick. Its record is the shared data's midasTap. The view,
// popups, ping, video and store go through IMidasTapScreens.
class CMidasTapManager : public lumar::Component
{
public:
    static constexpr float kStartDelay = 0.1f; // seconds of game time before a hold's first tick
    static constexpr int kTicksPerTap = 5;

    // Stores the user, sets is_active false, registers POST_CREATE_USER, MIDASTAP_SELECT, MIDASTAP_BUY.
    void Initialize(CUser& owner);

    // The localised desc_key with {0} the row's value.
    static std::string GetDesc(const RefMidasTap& refData);
    // Ticks per second of a hold: the row's value while bought or in trial, else 1.
    float GetSpeed() const;
    void StartSwipe();
    void StopSwipe();

    void OnPostCreateUser();
    void OnSelect();
    void OnBuy();

    void Update() override;

    bool isActive() const { return is_active; }
    bool isHolding() const { return swipe_routine.isRunning(); }
    // Ticks and screen taps of the current (or last) hold.
    int holdTicks() const { return holdTicks_; }
    // Whether a trial video awaits its answer.
    bool isVideoPending() const { return videoPending_; }

    lumar::Weak<CUser> user;
    bool is_active = false;
    lumar::RoutineHandle swipe_routine;

private:
    void OnChoice(bool isTrial);
    void StartTrial();
    void StartTrialPresentation();
    void StartCooldownPresentation();
    lumar::Routine SwipeRoutine(float speed);
    lumar::Routine TrialRoutine();
    lumar::Routine CooldownRoutine();
    MidasTap& Record();

    lumar::RoutineHandle trialRoutine_;
    int holdTicks_ = 0;
    bool videoPending_ = false;
};

} // namespace ExpansionMap
