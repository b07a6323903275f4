#pragma once

#include <string>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/particles/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefSkill;

// A skill's scene effect, on the root of the object template its row names (`resource`); the skill
// view creates one per row and calls it as the skill runs, ends, rests and pays.
class CSkillEffect : public lumar::Component
{
public:
    // Sets the row and the root, then finds the parts.
    void Initialize(const RefSkill* row);
    // Finds the effect's parts and puts it into its hidden rest state.
    virtual void SetObjs() = 0;
    virtual void OnEffect_Active() = 0;
    virtual void OnEffect_Finish() = 0;
    virtual void OnEffect_Reset() = 0;
    // A payout of `amount` (alphabet-unit text) was made.
    virtual void OnEffect_GetReward(const std::string& amount);

    lumar::GameObject* obj_root = nullptr;
    const RefSkill* refSkill = nullptr;
};

// The automatic taps: shown while the skill runs.
class CSkillEffect_102001 : public CSkillEffect
{
public:
    void SetObjs() override;
    void OnEffect_Active() override;
    void OnEffect_Finish() override;
    void OnEffect_Reset() override;
};

// The income skill's bloom: shown while the skill runs, its "ef_sc" part played from its start.
class CSkillEffect_102003 : public CSkillEffect
{
public:
    void SetObjs() override;
    void OnEffect_Active() override;
    void OnEffect_Finish() override;
    void OnEffect_Reset() override;

    lumar::GameObject* tweener = nullptr; // "ef_sc"
};

// The payout text of the whale: "effect/Text" with its animator ("UI_Vitality") and the particles
// of "effect/Particle System".
class CSkillVailityEffect_102002 : public lumar::Component
{
public:
    void Awake() override;
    void SetText(const std::string& value);
    void Play();

    lumar::ui::Text* text = nullptr;
    lumar::particles::ParticleSystem* particle = nullptr;
    lumar::anim::Animator* animator = nullptr;
};

// The whale of PRODUCT_IMMEDIATELY: it breaches by the stone when the skill starts, blows when the
// payout is made and shows the amount at its head on the screen, then goes after WAIT_TIME.
class CSkillEffect_102002 : public CSkillEffect
{
public:
    static constexpr const char* PATH_VITALITY = "UI/prefabs/effects/Ef_Blessing_of_whale";
    static constexpr const char* ANI_NAME = "fish_whale_mot_065";
    static constexpr float WAIT_TIME = 10.0f;
    static constexpr float kHeartDelay = 1.3f;

    void SetObjs() override;
    void OnEffect_Active() override;
    void OnEffect_Finish() override {}
    void OnEffect_Reset() override {}
    void OnEffect_GetReward(const std::string& amount) override;
    void OnDestroy() override;
    // The whale's scale at a stone evolution level.
    static float ScaleAt(int evolutionLevel);

    lumar::anim::Animation* ani = nullptr;
    lumar::Transform* transform_whale = nullptr;
    lumar::GameObject* obj_breath = nullptr;
    lumar::Weak<CSkillVailityEffect_102002> vitality_effect;

private:
    void CreateVitalityEffect();
    lumar::Routine HeartRoutine(std::string amount);
    lumar::Routine HideRoutine();
};

// The effect classes by name, for the templates.
void RegisterSkillEffectComponents();

} // namespace ExpansionMap
