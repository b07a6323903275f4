#pragma once

#include <string_view>
#include <vector>

namespace ExpansionMap
{

class UnlockAction;
class FishUnlockManagement;

// The idle-time report asks the fish-unlock manager above which fish an action could unlock.
class IUnlockFishSearch
{
public:
    static constexpr std::string_view kServiceName = "IUnlockFishSearch";
    virtual ~IUnlockFishSearch() = default;

    // The ids of the fish whose conditions involving the action are all complete with the stored
    // progress; empty when none (the report is then sent).
    virtual std::vector<int> FindUnlockFishes(const UnlockAction& action,
                                              const FishUnlockManagement& management) = 0;
};

} // namespace ExpansionMap
