#pragma once

#include <functional>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

class CMainMenuCoral;
class CMainMenuStone;

// The tabs of the main menu. The HUD's menu has an empty slot per tab (switched by its tab buttons);
// Attach() fills the coral and stone slots with their prefabs and components, once per screen registry;
// later calls refresh the tabs' cells.
struct MainMenuTabs
{
    static constexpr const char* kCoralSlot = "UI_Main/Main_Container/Container/Main_Menu/Content_Coral";
    static constexpr const char* kStoneSlot = "UI_Main/Main_Container/Container/Main_Menu/Content_Stone";
    static constexpr const char* kCoralPath = "UI_Main/Main_Container/Container/Main_Menu/Content_Coral/Content_Coral";
    static constexpr const char* kStonePath = "UI_Main/Main_Container/Container/Main_Menu/Content_Stone/Content_Stone";
    static constexpr const char* kCoralPrefab = "UI/prefabs/menus/Content_Coral";
    static constexpr const char* kStonePrefab = "UI/prefabs/menus/Content_Stone";
    // False (and logged) when a slot or a prefab is missing.
    static bool Attach();
    static CMainMenuCoral* Coral();
    static CMainMenuStone* Stone();
};

// The stone's view (its HUD redraws go through IProgressHud): finds the stone in the map, shows taps and
// level-ups on the HUD and the stone tab, and sets the ground's look of the evolution level.
class CStoneView : public lumar::Component
{
public:
    static constexpr const char* kHeartLabelPrefab = "UI/Effect/GetHearLabelPrefab";

    // The stone's parts under the map root; sends STONE_CREATE with the camera target and asks for the
    // tap effect pool.
    void Initialize(lumar::Transform* mapRoot);
    void LateInitialize();
    void OnTapResult(const BigInteger& tapAmount, float effect_scale_x, float effect_scale_y);
    void OnArtifactTapResult(const BigInteger& tapAmount);
    void OnStoneLevelupResult();
    void OnStoneBonusUpResult(const BigInteger& bonus);
    void OnStoneEvolutionResult(bool playAnimation);

    // The clip played (first) and the clip set at its last frame (second) for an evolution level.
    static std::pair<const char*, const char*> EvolutionClips(int evolutionLevel);

    lumar::Weak<lumar::Transform> stoneRoot;
    lumar::Weak<lumar::Transform> skillRoot;
    lumar::anim::Animation* animCoral = nullptr;
    lumar::anim::Animation* animStone = nullptr;
    lumar::Weak<lumar::Transform> cameraTargetStone;
    bool hearLabelPrefab = false; // the label resource exists
    lumar::Weak<lumar::Transform> heart_pos;

private:
    void ShowTap(const BigInteger& tapAmount, float scaleX, float scaleY);
};

// The corals' view: income payments, level-ups and purchases on the HUD and the coral tab.
class CCoralView : public lumar::Component
{
public:
    void Initialize(lumar::Transform* mapRoot);
    void OnCoralCreateResult();
    void OnCoralLifeCoralResult(const BigInteger& coralVitality);
    void OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time);
    void OnRefresh();
    void OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon_name);
    void OnCoralLevelUp();

    // Raised with each income-timer step; nothing listens by default.
    static inline std::function<void(int coral_idx, float progress)> OnCoralLifeTimeProgress = [](int, float) {};

    lumar::Weak<lumar::Transform> coralRoot;
};

// Empty views and tabs the main menu carries.
class CSocialView : public lumar::Component
{
};
class CMainMenuRank : public lumar::Component
{
};
class CMainMenuQuest : public lumar::Component
{
};

} // namespace ExpansionMap
