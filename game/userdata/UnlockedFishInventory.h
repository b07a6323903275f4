#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

class RefFish;

// The unlocked fish of one map, in order of unlocking, without duplicates (saved).
class UnlockedFishInventory
{
public:
    std::vector<int32_t> fishes;
    std::vector<int32_t> previewFishes;

    bool IsExists(int fishId) const;
    bool IsUnlocked(int fishId) const { return IsExists(fishId); }
    void Add(int fishId);
    bool IsExistsPreview(int fishId) const;
    void AddPreview(int fishId);
    int GetCount() const { return static_cast<int>(fishes.size()); }
    // Unlocked ids whose fish row exists and is hidden.
    int GetHiddenCount() const;
    std::vector<int> FindAllHidden() const;
    // The first normal fish (list order) that is neither hidden nor unlocked; nullptr when none.
    const RefFish* FindLockedFishOrderByAsc() const;
    // Every fish row from the second on, in table order.
    void UnlockAllFishes();

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, UnlockedFishInventory& out);
};

} // namespace ExpansionMap
