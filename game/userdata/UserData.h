#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/Coral.h"
#include "game/economy/CoralDyeInventory.h"
#include "game/economy/Stone.h"
#include "game/economy/Vitality.h"
#include "game/userdata/ADFree.h"
#include "game/userdata/AbsenceReward.h"
#include "game/userdata/AchievementInventory.h"
#include "game/userdata/AppLaunchData.h"
#include "game/userdata/ArtifactManagement.h"
#include "game/userdata/AttendanceContinuity.h"
#include "game/userdata/AttendanceInitial.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CharacterProduct.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/FishUnlockManagement.h"
#include "game/userdata/Giftbox.h"
#include "game/userdata/HiddenFishTarget.h"
#include "game/userdata/Skill.h"
#include "game/userdata/SkillRecharge.h"
#include "game/userdata/TutorialManagement.h"

namespace ExpansionMap
{

// The root save record of one map. Its members, in this order, are the keys of the saved JSON. The
// placement editor's copy of the fish record (tempFishManagement) is never saved.
class UserData
{
public:
    Vitality vitality;
    Stone stone;
    std::vector<Coral> corals;
    std::vector<Skill> skills;
    SkillRecharge skillRecharge;
    std::vector<Booster> boosters;
    std::vector<ADFree> ad_frees;
    AttendanceInitial attendance_initial;
    AttendanceContinuity attendance_continuity;
    AbsenceReward absenceReward;
    FishManagement fishManagement;
    FishUnlockManagement unlockManagement;
    AchievementInventory achievementInventory;
    CoralDyeInventory coralDyeInventory;
    Giftbox giftbox;
    HiddenFishTarget hiddenFish;
    TutorialManagement tutorialManagement;
    ArtifactManagement artifactManagement;
    AppLaunchData appLaunchData;
    CharacterProduct characterProduct;

    UserData() = default;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;
    UserData(UserData&&) = default;
    UserData& operator=(UserData&&) = default;

    // The fish record's tank fix-up (which stops the repair when it fails), then the artifacts and the
    // character products.
    FishResult PostLoad();
    // Every coral without growth gets one.
    void InitializeRuntimeData();
    void UpdateStone(const Stone& newStone) { stone = newStone; }
    void UpdateCorals(const std::vector<Coral>& newCorals) { corals = newCorals; }
    // ORIGINAL: the saved record; any other value: the editor's copy (nullptr before MakeTempData).
    FishManagement* GetFishManagement(USERDATA_TYPE dataType);
    // Copies by writing compact JSON and reading it back, so the two share nothing.
    void MakeTempData();
    // Writes the copy's tanks and placement over the saved record; the owned fish stay the saved
    // record's. Nothing without a copy.
    void ApplyTempDataToOriginal();
    void ClearTempData() { tempFishManagement.reset(); }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, UserData& out);

private:
    std::unique_ptr<FishManagement> tempFishManagement;
};

} // namespace ExpansionMap
