#pragma once

#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/progression/ArtifactDefine.h"
#include "game/progression/IArtifactCell.h"
#include "game/tables/SharedEnums.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap::Artifact
{

class CModel;

// One artifact on the stone tab: its unlock condition (a stone level) while locked, then its ability
// and level; its button opens the artifact popup to unlock or the level-up popup. Reaching the unlock
// level while the game runs announces the artifact once (scroll to it, item popup).
class CArtifactCell : public CExpansionBehaviour, public IArtifactCell, public lumar::ui::ILocalizable
{
public:
    static constexpr const char* kTickedColor = "ffb74dff";
    static constexpr const char* kUntickedColor = "0000001e";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLocalize() override;

    void Refresh() override;
    // Sets the model, owned by `owner` (the artifact manager): once the owner is gone the cell has
    // no model.
    void SetModel(CModel* linked, lumar::Component* owner = nullptr);
    // Links the model of artifact `rowIdx` from the artifact manager when there is one; the cell
    // tries again whenever it is enabled until it has a model.
    bool Bind(int rowIdx);
    void OnClick_Unlock();

    int idx() const;
    int level() const;
    int maxLevel() const;
    SHOP_PURCHASE_CURRENCY currency() const;
    int cost() const;

    int curCondition = 0;
    int maxCondition = 1;
    Define::ACTIVATE_STATE activateState = Define::ACTIVATE_STATE::NONE;
    CModel* model = nullptr;
    int boundIdx = 0; // the artifact row of the cell
    lumar::Weak<lumar::Component> modelOwner;

    lumar::ui::Image* sprIcon = nullptr;
    lumar::ui::Image* sprGuage = nullptr;
    lumar::ui::Text* txtLevel_and_Name = nullptr;
    lumar::GameObject* goConditionParent = nullptr;
    lumar::ui::Text* txtCondition_00 = nullptr;
    lumar::ui::Text* txtCondition_01 = nullptr;
    lumar::ui::Image* imgCondition_00 = nullptr;
    lumar::ui::Image* imgCondition_01 = nullptr;
    lumar::GameObject* goAbilityParent = nullptr;
    lumar::ui::Text* txtAbilityDesc = nullptr;
    lumar::GameObject* goBtn_LockedParent = nullptr;
    lumar::GameObject* goBtn_MaxLevelParent = nullptr;
    lumar::GameObject* goUnlock_or_LevelUpParent = nullptr;
    lumar::ui::Text* txtLockNeedLevel = nullptr;
    lumar::ui::Text* txtUnlock_or_LevelUp = nullptr;
    lumar::ui::Image* sprCost = nullptr;
    lumar::ui::Text* txtCost = nullptr;
    lumar::ui::Image* sprBtnBG = nullptr;
    lumar::ui::Button* btnLevelUp = nullptr;

private:
    // The model while its manager lives, else nullptr (and the link is dropped).
    CModel* Model();
    void UpdateState();
    void SetCondition(bool ticked);
    void AnnounceUnlock();
};

// Makes one cell per artifact row under the stone tab's content, bound to its model.
class CArtifactCellGenerator : public lumar::Component
{
public:
    static constexpr const char* kCellTemplate = "UI/prefabs/scrollcell/Cell_Artifact";
    static constexpr const char* kContentPath = "Viewport/Content_Stone";
    static constexpr float kListPadding = 16.0f;

    void Initialize();
};

} // namespace ExpansionMap::Artifact
