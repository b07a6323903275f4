/*
 * Holds an artifact's current level together with its table row and derived ability value, and
 * tells the manager, cell and scene object when the level changes. The factory picks the passive
 * class by the row's skill type and kind; each class reads its own column of the level row, as a
 * number for the sums and as text for the description. ApplyLevel changes the data, and
 * OnChangedLevel, which the manager calls afterwards, spreads the change.
 */
#include "game/progression/ArtifactModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/EnumNames.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/CArtifactObject.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"

namespace ExpansionMap::Artifact
{

namespace
{
// The level row of `level` clamped to the artifact's levels; nullptr when the table lacks it.
const RefArtifactLevel* ClampedRow(const RefArtifact& artifact, int level)
{
    // A level past the end shows the last row: with levels 0..10, asking for 11 gives the text of
    // level 10.
    return artifact.FindLevel(std::clamp(level, 0, artifact.MaxLevel()));
}
} // namespace

// Keeps pointers to both table rows, so they must outlive the model. The level comes from the
// level row, which makes the two agree from the start.
CModel::CModel(const RefArtifact& artifact, const RefArtifactLevel& artifactLevel, int view)
    : ArtifactData(artifact.idx, artifactLevel.level), maxLevel(artifact.MaxLevel()), refArtifact(&artifact),
      refArtifactLevel(&artifactLevel), viewState(view)
{
}

void CModel::OnChangedLevel(ArtifactManager& manager)
{
    // The sum comes first, so that whatever the cell or object reads from the manager while
    // refreshing is already new.
    manager.CalculateArtifactAbility(refArtifact->skill_kind);
    if (IArtifactCell* shown = GetCell())
        shown->Refresh();
    if (CArtifactObject* object = GetObject())
    {
        object->Refresh();
        object->PlayLevelUpAnimation();
    }
}

std::string CModel::GetArtifactDesc() const
{
    return lumar::ui::Localization::Shared().GetFormat(refArtifact->textcode_desc, {AbilityString()});
}

std::string CModel::GetArtifactDesc(int otherLevel) const
{
    // The current level is left to the overload without an argument; other levels fill the same
    // text with their own value.
    if (otherLevel == level)
        return GetArtifactDesc();
    return lumar::ui::Localization::Shared().GetFormat(refArtifact->textcode_desc,
                                                       {AbilityString(otherLevel)});
}

// Sets level, row, ability value and saved entry together, or changes none of them. False means
// nothing changed: the clamped level equals the current one, or its row is missing. At level 10 of
// 10, asking for 11 logs an error and returns false.
bool CModel::ApplyLevel(int newLevel, ArtifactData* saved)
{
    const int clamped = std::clamp(newLevel, 0, maxLevel);
    if (clamped != newLevel)
        lumar::Log::Error("artifact {}: level {} is past its levels 0..{}; {} is kept", idx, newLevel,
                          maxLevel, clamped);
    if (clamped == level)
        return false;
    // Looked up before anything is assigned, so a missing row can't leave the level and the row
    // apart.
    const RefArtifactLevel* row = refArtifact->FindLevel(clamped);
    if (row == nullptr)
    {
        lumar::Log::Error("artifact {}: no level row {}; the level stays {}", idx, clamped, level);
        return false;
    }
    level = clamped;
    refArtifactLevel = row;
    // Has to follow the new row, because GetAbilityValue reads refArtifactLevel.
    abilityValue = GetAbilityValue();
    if (saved != nullptr)
        saved->level = clamped;
    return true;
}

void CModel::SetObject(CArtifactObject* object)
{
    obj = object;
    // Keeps both sides of the link equal; an object that already points at this model isn't set
    // again.
    if (object != nullptr && object->model != this)
        object->SetModel(this);
}

void CModel::SetCell(IArtifactCell* newCell, lumar::Component* owner)
{
    cell = newCell;
    // The owner is stored only along with a cell, so clearing the cell also clears its owner.
    cellLife = newCell != nullptr ? owner : nullptr;
}

// ---- the passive kinds ----

CPassive_AutoScreenTap::CPassive_AutoScreenTap(const RefArtifact& artifact,
                                               const RefArtifactLevel& artifactLevel)
    : CPassive(artifact, artifactLevel, kViewArtifactShell)
{
    // Set in each concrete constructor, since a virtual call from the base constructor wouldn't
    // reach this class's GetAbilityValue.
    abilityValue = GetAbilityValue();
}

float CPassive_AutoScreenTap::GetAbilityValue() const
{
    return static_cast<float>(refArtifactLevel->tap_amount);
}

std::string CPassive_AutoScreenTap::AbilityString(int otherLevel) const
{
    const RefArtifactLevel* row = ClampedRow(*refArtifact, otherLevel);
    return row != nullptr ? std::to_string(row->tap_amount) : std::string();
}

CPassive_LifeGainIncrease::CPassive_LifeGainIncrease(const RefArtifact& artifact,
                                                     const RefArtifactLevel& artifactLevel)
    : CPassive(artifact, artifactLevel, kViewArtifactGrape)
{
    abilityValue = GetAbilityValue();
}

float CPassive_LifeGainIncrease::GetAbilityValue() const
{
    return refArtifactLevel->increase_amount;
}

std::string CPassive_LifeGainIncrease::AbilityString(int otherLevel) const
{
    const RefArtifactLevel* row = ClampedRow(*refArtifact, otherLevel);
    if (row == nullptr)
        return {};
    char text[32];
    // Seven significant digits hide float noise and trailing zeros: 0.1f prints as 0.1 and 20 as
    // 20, where std::to_string would give 20.000000.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(row->increase_amount));
    return text;
}

CPassive_SkillCooltimeDecrease::CPassive_SkillCooltimeDecrease(const RefArtifact& artifact,
                                                               const RefArtifactLevel& artifactLevel)
    : CPassive(artifact, artifactLevel, kViewArtifactTower)
{
    abilityValue = GetAbilityValue();
}

float CPassive_SkillCooltimeDecrease::GetAbilityValue() const
{
    return refArtifactLevel->cooltime_decrease;
}

std::string CPassive_SkillCooltimeDecrease::AbilityString(int otherLevel) const
{
    const RefArtifactLevel* row = ClampedRow(*refArtifact, otherLevel);
    if (row == nullptr)
        return {};
    // The fraction is shown as a whole percentage. Rounding matters because 0.29f times 100 is
    // slightly below 29 and would be cut to 28.
    return std::to_string(std::lround(static_cast<double>(row->cooltime_decrease) * 100.0));
}

void CPassive_SkillCooltimeDecrease::OnChangedLevel(ArtifactManager& manager)
{
    // The base call has to come first: it recalculates the manager's decrease, and handlers of
    // CHANGE_COOLTIME would otherwise read the old one.
    CModel::OnChangedLevel(manager);
    manager.SendMessage(GAME_MESSAGE::CHANGE_COOLTIME);
}

// ---- the factory ----

std::unique_ptr<CModel> CFactory::GetGenerateModel(const RefArtifact& artifact,
                                                   const RefArtifactLevel& artifactLevel)
{
    switch (artifact.skill_type)
    {
    case Define::SKILL_TYPE::PASSIVE:
        return GetGeneratePassive(artifact, artifactLevel);
    case Define::SKILL_TYPE::ACTIVE:
        // Active artifacts have no model class here; CreateModel logs the null result and skips
        // the entry.
        return nullptr;
    }
    lumar::Log::Error("Artifact.Factory GetNewInstance failed. artifact.skill_type: {}",
                      static_cast<int>(artifact.skill_type));
    return nullptr;
}

std::unique_ptr<CModel> CFactory::GetGeneratePassive(const RefArtifact& artifact,
                                                     const RefArtifactLevel& artifactLevel)
{
    using Define::SKILL_KIND;
    switch (artifact.skill_kind)
    {
    case SKILL_KIND::AUTO_SCREEN_TAP:
        return std::make_unique<CPassive_AutoScreenTap>(artifact, artifactLevel);
    case SKILL_KIND::LIFE_GAIN_INCREASE:
        return std::make_unique<CPassive_LifeGainIncrease>(artifact, artifactLevel);
    case SKILL_KIND::SKILL_COOLTIME_DECREASE:
        return std::make_unique<CPassive_SkillCooltimeDecrease>(artifact, artifactLevel);
    }
    // Reached only by a kind outside the cases above; a new kind needs a case here and one in
    // CalculateArtifactAbility.
    lumar::Log::Error("artifact.skill_kind is wrong:{}", static_cast<int>(artifact.skill_kind));
    return nullptr;
}

} // namespace ExpansionMap::Artifact
