#include "game/userdata/UserData.h"

#include <nlohmann/json.hpp>

#include "game/userdata/SaveJson.h"

namespace ExpansionMap
{

namespace
{
std::unique_ptr<FishManagement> DeepCopy(const FishManagement& source)
{
    const std::string text = source.ToJson().dump();
    auto copy = std::make_unique<FishManagement>();
    FishManagement::FromJson(nlohmann::ordered_json::parse(text), *copy);
    return copy;
}
} // namespace

FishResult UserData::PostLoad()
{
    FishResult result = fishManagement.PostLoad();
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
    return tempFishManagement.get();
}

void UserData::MakeTempData()
{
    tempFishManagement = DeepCopy(fishManagement);
}

void UserData::ApplyTempDataToOriginal()
{
    if (tempFishManagement)
        fishManagement = std::move(*DeepCopy(*tempFishManagement));
}

nlohmann::ordered_json UserData::ToJson() const
{
    nlohmann::ordered_json json;
    json["vitality"] = vitality.ToJson();
    json["stone"] = stone.ToJson();
    json["corals"] = SaveJson::ListJson(corals);
    json["skills"] = SaveJson::ListJson(skills);
    json["skillRecharge"] = skillRecharge.ToJson();
    json["boosters"] = SaveJson::ListJson(boosters);
    json["ad_frees"] = SaveJson::ListJson(ad_frees);
    json["attendance_initial"] = attendance_initial.ToJson();
    json["attendance_continuity"] = attendance_continuity.ToJson();
    json["absenceReward"] = absenceReward.ToJson();
    json["fishManagement"] = fishManagement.ToJson();
    json["unlockManagement"] = unlockManagement.ToJson();
    json["achievementInventory"] = achievementInventory.ToJson();
    json["coralDyeInventory"] = coralDyeInventory.ToJson();
    json["giftbox"] = giftbox.ToJson();
    json["hiddenFish"] = hiddenFish.ToJson();
    json["tutorialManagement"] = tutorialManagement.ToJson();
    json["artifactManagement"] = artifactManagement.ToJson();
    json["appLaunchData"] = appLaunchData.ToJson();
    json["characterProduct"] = characterProduct.ToJson();
    return json;
}

void UserData::FromJson(const nlohmann::ordered_json& json, UserData& out)
{
    SaveJson::ReadRecord(json, "vitality", out.vitality);
    SaveJson::ReadRecord(json, "stone", out.stone);
    SaveJson::ReadList(json, "corals", out.corals);
    SaveJson::ReadList(json, "skills", out.skills);
    SaveJson::ReadRecord(json, "skillRecharge", out.skillRecharge);
    SaveJson::ReadList(json, "boosters", out.boosters);
    SaveJson::ReadList(json, "ad_frees", out.ad_frees);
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
