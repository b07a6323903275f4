#pragma once

#include "game/net/ICheatUser.h"
#include "game/net/IPaymentAttribution.h"
#include "game/net/IPearlViews.h"
#include "game/progression/IAttributionMilestones.h"
#include "game/progression/IFishWorld.h"
#include "game/progression/IUnlockFishSearch.h"
#include "game/userdata/IPlayTimeReports.h"

namespace ExpansionMap
{

// The idle minute's unlock report and the fish screens' refresh.
class PlayTimeReportsService final : public IPlayTimeReports
{
public:
    void SendPlayIdleTime(int minutes) override;
    void RefreshFishCells() override;
};

// The fish-unlock manager's search.
class UnlockFishSearchService final : public IUnlockFishSearch
{
public:
    std::vector<int> FindUnlockFishes(const UnlockAction& action,
                                      const FishUnlockManagement& management) override;
};

// The shop view's pearl count is not built yet.
class PearlViewsService final : public IPearlViews
{
public:
    void OnPearlChanged() override;
};

// The attribution report is not built yet.
class PaymentAttributionService final : public IPaymentAttribution
{
public:
    void SendCashPayment(const Protocol::CashPaymentAck& ack) override;
};

// The tester's cheat user and its next-fish notice are not built yet.
class CheatUserService final : public ICheatUser
{
public:
    void MakeCheatUser() override;
    void ShowNextFishNotice() override;
};

// The fish view's cells and the map's AI controller.
class FishWorldService final : public IFishWorld
{
public:
    void RefreshFishCells() override;
    void EnableExpansionStep(int step) override;
};

// The attribution milestones are not built yet.
class AttributionMilestonesService final : public IAttributionMilestones
{
public:
    void SendStoneLevelUp(int level) override;
};

} // namespace ExpansionMap
