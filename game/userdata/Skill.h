#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

class RefSkill;
class RefSkillLevel;

// One unlocked skill with its last run and cool-down (saved; times in ticks).
class Skill
{
public:
    int32_t idx = 0;
    SKILL_TYPE type = SKILL_TYPE::NONE;
    int32_t level = 0;
    int64_t startDurationTime = 0;
    int64_t startCooldownTime = 0;
    int64_t endDurationTime = 0;
    int64_t endCooldownTime = 0;

    Skill() = default;
    Skill(int skillIdx, SKILL_TYPE skillType, int skillLevel)
        : idx(skillIdx), type(skillType), level(skillLevel)
    {
    }

    // Lookups in the current player's records.
    static Skill* Find(int idx);
    static std::vector<Skill*> FindAll(SKILL_TYPE type);
    static bool IsHave(int idx) { return Find(idx) != nullptr; }

    void SetType(SKILL_TYPE skillType) { type = skillType; }
    // At most the skill's highest level.
    void IncreaseLevel(int addLevel);
    // Cuts a run ending more than 180 s from now back to 180 s.
    void FixEndTime();
    // Run of the level's duration, then the cool-down x cooltime_decrease.
    void ActivateSkill(const RefSkill& refData, const RefSkillLevel& refDataLevel, float cooltime_decrease);
    // While running or cooling down: the cool-down end an activation with this factor gives.
    void ChangeCoolTime(float cooltime_decrease);
    void Reset();
    // False while the clock was never synchronised.
    bool IsDuration() const;
    bool IsCooldown() const;
    float GetRemainDurationTime() const;
    float GetRemainCooldownTime() const;
    float GetElapseCooldownTime() const;
    float GetDurationMaxTime() const;
    float GetCooldownMaxTime() const;
    // 0 for a skill that never ran.
    float GetRemainDurationPercent() const;
    float GetElapseCooldownPercent() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Skill& out);
};

} // namespace ExpansionMap
