#pragma once

#include <memory>
#include <string>

#include "engine/core/Weak.h"
#include "game/progression/IArtifactCell.h"
#include "game/tables/BoostEnums.h"
#include "game/userdata/ArtifactData.h"

namespace lumar
{
class Component;
}

namespace ExpansionMap
{
class RefArtifact;
class RefArtifactLevel;
} // namespace ExpansionMap

namespace ExpansionMap::Artifact
{

class ArtifactManager;
class CArtifactObject;

// One artifact of the player: its level (0 while locked), its rows, its scene object and its list
// cell. The manager owns the models; a model's level changes only through the manager.
class CModel : public ArtifactData
{
public:
    // The camera presets of the level-up scenes (CCameraViewProperty::VIEW_TARGET).
    static constexpr int kViewArtifactShell = 5;
    static constexpr int kViewArtifactGrape = 6;
    static constexpr int kViewArtifactTower = 7;

    CModel(const RefArtifact& artifact, const RefArtifactLevel& artifactLevel, int view);
    virtual ~CModel() = default;
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;

    // The ability value of the current level.
    virtual float GetAbilityValue() const = 0;
    // The ability of the current level, or of `level` (clamped to 0..maxLevel), as the texts show it.
    std::string AbilityString() const { return AbilityString(level); }
    virtual std::string AbilityString(int otherLevel) const = 0;
    // After a level change: the cell and the object redrawn, the level-up scene, the sum of its kind.
    virtual void OnChangedLevel(ArtifactManager& manager);

    // The localised description with the ability of the current level, or of `otherLevel`.
    std::string GetArtifactDesc() const;
    std::string GetArtifactDesc(int otherLevel) const;

    // Takes `newLevel` clamped to 0..maxLevel with its level row, and writes it into the saved entry
    // `saved` (when given). False (nothing changed) when the level stays or its row is missing.
    bool ApplyLevel(int newLevel, ArtifactData* saved);

    CArtifactObject* GetObject() const { return obj.get(); }
    void SetObject(CArtifactObject* object);
    // The cell, or nullptr when none is linked or it was destroyed.
    IArtifactCell* GetCell() const { return cellLife ? cell : nullptr; }
    // Links the cell (`owner` is its component, whose end unlinks it); nullptr unlinks.
    void SetCell(IArtifactCell* newCell, lumar::Component* owner);

    int maxLevel = 0;
    const RefArtifact* refArtifact = nullptr;
    const RefArtifactLevel* refArtifactLevel = nullptr;
    int viewState = 0;
    float abilityValue = 0.0f;

private:
    lumar::Weak<CArtifactObject> obj;
    IArtifactCell* cell = nullptr;
    lumar::Weak<lumar::Component> cellLife;
};

class CPassive : public CModel
{
public:
    using CModel::CModel;
};

// Automatic stone taps: `tap_amount` taps a minute.
class CPassive_AutoScreenTap final : public CPassive
{
public:
    CPassive_AutoScreenTap(const RefArtifact& artifact, const RefArtifactLevel& artifactLevel);
    float GetAbilityValue() const override;
    std::string AbilityString(int otherLevel) const override;
};

// The income factor: `increase_amount` percent.
class CPassive_LifeGainIncrease final : public CPassive
{
public:
    CPassive_LifeGainIncrease(const RefArtifact& artifact, const RefArtifactLevel& artifactLevel);
    float GetAbilityValue() const override;
    std::string AbilityString(int otherLevel) const override;
};

// Shorter cool-downs: `cooltime_decrease` as a fraction; a change sends CHANGE_COOLTIME.
class CPassive_SkillCooltimeDecrease final : public CPassive
{
public:
    CPassive_SkillCooltimeDecrease(const RefArtifact& artifact, const RefArtifactLevel& artifactLevel);
    float GetAbilityValue() const override;
    std::string AbilityString(int otherLevel) const override;
    void OnChangedLevel(ArtifactManager& manager) override;
};

class CFactory
{
public:
    // The model of a passive artifact by its kind; nullptr (logged) for an active artifact or a type
    // or kind outside the enumerations.
    static std::unique_ptr<CModel> GetGenerateModel(const RefArtifact& artifact,
                                                    const RefArtifactLevel& artifactLevel);
    static std::unique_ptr<CModel> GetGeneratePassive(const RefArtifact& artifact,
                                                      const RefArtifactLevel& artifactLevel);
};

} // namespace ExpansionMap::Artifact
