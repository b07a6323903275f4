#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fish/CFishUnlockConditionSlot.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/CHiddenFishManager.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ExpansionMap::FishTest
{

inline nlohmann::json ShippedTable(const std::string& resource)
{
    std::ifstream in(std::string(LUMAR_CONTENT_DIR) + "/" + resource + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The hidden-fish columns of one fish row.
struct Lineup
{
    bool is_lineup = true;
    float hidden_chance = 0.0f;
};

// The shipped fish table with the line-up flag and hidden chance of some rows replaced, as the text of
// "Table/main/main_fish".
inline std::string FishTableWith(const std::map<int, Lineup>& rows)
{
    nlohmann::json table = ShippedTable("Table/main/main_fish");
    for (auto& row : table)
    {
        auto it = rows.find(row["idx"].get<int>());
        if (it != rows.end())
        {
            row["is_lineup"] = it->second.is_lineup;
            row["hidden_chance"] = it->second.hidden_chance;
        }
    }
    return table.dump();
}

// The shipped line-up fish, in table order.
inline constexpr int kLineup[] = {1037, 1038, 1039, 1040, 1041};

// The shipped tables, a player object, do-nothing fakes of the fish interfaces for the test's
// lifetime, and the fish hooks cleared after each test.
class FishFixture : public ProgressionTest::ProgressionFixture
{
protected:
    FishFakes fakes;

    void TearDown() override
    {
        fakes.Clear();
        CFishUnlockManager::EnableFishPopup();
        CHiddenFishManager::COOLTIME = TimeUtil::DAY_1;
        ProgressionFixture::TearDown();
    }

    FishUnlockManagement& Management() { return user->userData().unlockManagement; }
    HiddenFishTarget& Target() { return user->userData().hiddenFish; }
    void Unlock(std::initializer_list<int> fish)
    {
        for (int id : fish)
            Management().unlockedFishInventory.Add(id);
    }
};

} // namespace ExpansionMap::FishTest
