#pragma once

#include <any>
#include <string>
#include <string_view>

#include "game/base/BigInteger.h"
#include "game/economy/LevelStep.h"

namespace ExpansionMap
{

// What the coral manager shows on the screens above: the coral view, the HUD's income texts and the
// upgrade cell that sent a message (boxed as it travelled with the message).
class ICoralViews
{
public:
    static constexpr std::string_view kServiceName = "ICoralViews";
    virtual ~ICoralViews() = default;

    // A coral's income timer moved (each second).
    virtual void OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time) = 0;
    // One income payment.
    virtual void OnCoralLifeCoralResult(const BigInteger& income) = 0;
    // A bonus step was reached: its toast with the coral's icon.
    virtual void OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon) = 0;
    // A coral levelled up (the HUD's income).
    virtual void OnCoralLevelUp() = 0;
    // The coral tab redraws.
    virtual void OnRefresh() = 0;
    // The sending upgrade cell redraws.
    virtual void RefreshCell(const std::any& cell) = 0;
    // The sending upgrade cell shows the bonus it reached.
    virtual void ShowCellBonus(const std::any& cell, const BonusCellParam& param) = 0;
};

} // namespace ExpansionMap
