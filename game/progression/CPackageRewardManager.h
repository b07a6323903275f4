#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

class RefShop;
class RefShopPackageReward;

// Grants a verified store package: every row at once (instant products, fish, boosters; pearls came
// with the verification), then after the server save the popups one after another and the first fish's
// arrival. A package owned or already being granted is refused; rows naming nothing are skipped.
class CPackageRewardManager : public lumar::Component
{
public:
    // False (and logged) when the package is owned or its grant is still running.
    bool TakePackageReward(const RefShop& shop, const std::vector<const RefShopPackageReward*>& rows);
    // Grants one row; false when it names nothing.
    bool TakeReward(const RefShopPackageReward& row);

    bool IsGranting(int shopIdx) const;

private:
    lumar::Routine ShowRewardPopups(int shopIdx, std::vector<const RefShopPackageReward*> rows);
    lumar::Routine WaitPopupClose();

    std::vector<int> granting_;
};

} // namespace ExpansionMap
