/*
 * Loads, saves and repairs the whole progress of one map by passing each step on to the member
 * records. Reading a save takes FromJson first and then PostLoad, which works on the members
 * already filled. Placement editing runs beside this on a second fish record: MakeTempData creates
 * it, GetFishManagement hands it out, ApplyTempDataToOriginal writes the tanks back and
 * ClearTempData drops it. The saved record stays unchanged by edits to the copy until they are
 * applied.
 */
#include "game/userdata/UserData.h"

#include <nlohmann/json.hpp>

#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefSkill.h"

namespace ExpansionMap
{

namespace
{
std::unique_ptr<FishManagement> DeepCopy(const FishManagement& source)
{
    // What the copy receives is exactly what ToJson writes and FromJson reads back. A member left
    // out of the JSON would start at its default in the copy, and PostLoad is not run on it.
    const std::string text = source.ToJson().dump();
    auto copy = std::make_unique<FishManagement>();
    FishManagement::FromJson(nlohmann::ordered_json::parse(text), *copy);
    return copy;
}
} // namespace

FishResult UserData::PostLoad()
{
    FishResult result = fishManagement.PostLoad();
    // On failure the artifacts and character products have not been processed, so the caller must
    // not use the record as a repaired one.
    if (!result.ok())
        return result;
    artifactManagement.PostLoad();
    characterProduct.PostLoad();
    return {};
}

void UserData::InitializeRuntimeData()
{
    for (auto& coral : corals)
        coral.Initialize();
}

FishManagement* UserData::GetFishManagement(USERDATA_TYPE dataType)
{
    if (dataType == USERDATA_TYPE::ORIGINAL)
        return &fishManagement;
    // The record keeps ownership. A pointer to the copy dangles once ClearTempData or another
    // MakeTempData has run, so fetch it again after either.
    return tempFishManagement.get();
}

void UserData::MakeTempData()
{
    // An earlier copy is replaced together with any edits that were not applied.
    tempFishManagement = DeepCopy(fishManagement);
}

void UserData::ApplyTempDataToOriginal()
{
    if (!tempFishManagement)
        return;
    // Only the placement: fish granted while the copy was edited stay owned (stored, as the copy never
    // placed them).
    fishManagement.tankInventory = std::move(DeepCopy(*tempFishManagement)->tankInventory);
}

nlohmann::ordered_json UserData::ToJson() const
{
    // The 20 equals the number of Put calls below, as the 1 and 2 do in the smaller inventories;
    // keep it in step when adding a member. An ordered_json keeps insertion order, so the order of
    // these calls is the key order in the saved text.
    auto json = SaveJson::Object(20);
    SaveJson::Put(json, "vitality", vitality.ToJson());
    SaveJson::Put(json, "stone", stone.ToJson());
    SaveJson::Put(json, "corals", SaveJson::ListJson(corals));
    SaveJson::Put(json, "skills", SaveJson::ListJson(skills));
    SaveJson::Put(json, "skillRecharge", skillRecharge.ToJson());
    SaveJson::Put(json, "boosters", SaveJson::ListJson(boosters));
    SaveJson::Put(json, "ad_frees", SaveJson::ListJson(ad_frees));
    SaveJson::Put(json, "attendance_initial", attendance_initial.ToJson());
    SaveJson::Put(json, "attendance_continuity", attendance_continuity.ToJson());
    SaveJson::Put(json, "absenceReward", absenceReward.ToJson());
    SaveJson::Put(json, "fishManagement", fishManagement.ToJson());
    SaveJson::Put(json, "unlockManagement", unlockManagement.ToJson());
    SaveJson::Put(json, "achievementInventory", achievementInventory.ToJson());
    SaveJson::Put(json, "coralDyeInventory", coralDyeInventory.ToJson());
    SaveJson::Put(json, "giftbox", giftbox.ToJson());
    SaveJson::Put(json, "hiddenFish", hiddenFish.ToJson());
    SaveJson::Put(json, "tutorialManagement", tutorialManagement.ToJson());
    SaveJson::Put(json, "artifactManagement", artifactManagement.ToJson());
    SaveJson::Put(json, "appLaunchData", appLaunchData.ToJson());
    SaveJson::Put(json, "characterProduct", characterProduct.ToJson());
    return json;
}

void UserData::FromJson(const nlohmann::ordered_json& json, UserData& out)
{
    // The list caps below come from the table sizes, so the tables must be loaded before a save is
    // parsed.
    const CTableManager& tables = CTableManager::Tables();
    SaveJson::ReadRecord(json, "vitality", out.vitality);
    SaveJson::ReadRecord(json, "stone", out.stone);
    // The lambda supplies idx as the key of an entry. The same pattern serves skills, boosters and
    // ad_frees, each with the cap of its own table.
    SaveJson::ReadKeyedList(
        json, "corals", out.corals, [](const Coral& c) { return c.idx; },
        SaveJson::TableCap(tables.corals.size()));
    SaveJson::ReadKeyedList(
        json, "skills", out.skills, [](const Skill& s) { return s.idx; },
        SaveJson::TableCap(tables.skills.size()));
    SaveJson::ReadRecord(json, "skillRecharge", out.skillRecharge);
    SaveJson::ReadKeyedList(
        json, "boosters", out.boosters, [](const Booster& b) { return b.idx; },
        SaveJson::TableCap(tables.boosters.size()));
    SaveJson::ReadKeyedList(
        json, "ad_frees", out.ad_frees, [](const ADFree& a) { return a.idx; },
        SaveJson::TableCap(tables.ad_free.size()));
    SaveJson::ReadRecord(json, "attendance_initial", out.attendance_initial);
    SaveJson::ReadRecord(json, "attendance_continuity", out.attendance_continuity);
    SaveJson::ReadRecord(json, "absenceReward", out.absenceReward);
    SaveJson::ReadRecord(json, "fishManagement", out.fishManagement);
    SaveJson::ReadRecord(json, "unlockManagement", out.unlockManagement);
    SaveJson::ReadRecord(json, "achievementInventory", out.achievementInventory);
    SaveJson::ReadRecord(json, "coralDyeInventory", out.coralDyeInventory);
    SaveJson::ReadRecord(json, "giftbox", out.giftbox);
    SaveJson::ReadRecord(json, "hiddenFish", out.hiddenFish);
    SaveJson::ReadRecord(json, "tutorialManagement", out.tutorialManagement);
    SaveJson::ReadRecord(json, "artifactManagement", out.artifactManagement);
    SaveJson::ReadRecord(json, "appLaunchData", out.appLaunchData);
    SaveJson::ReadRecord(json, "characterProduct", out.characterProduct);
}

} // namespace ExpansionMap
