#pragma once

#include <any>
#include <string_view>

#include "game/base/BigInteger.h"
#include "game/economy/LevelStep.h"

namespace ExpansionMap
{

// What the stone manager shows on the screens above: the stone view, the HUD's texts and the upgrade
// cell that sent a message (boxed as it travelled with the message).
class IStoneViews
{
public:
    static constexpr std::string_view kServiceName = "IStoneViews";
    virtual ~IStoneViews() = default;

    // A tap paid this value (the tap effect at scale 1 x 1 and the HUD total).
    virtual void OnTapResult(const BigInteger& value) = 0;
    // An artifact's tap paid this value.
    virtual void OnArtifactTapResult(const BigInteger& value) = 0;
    // A bonus step of the stone was reached.
    virtual void OnStoneBonusUpResult(const BigInteger& bonus) = 0;
    // The stone levelled up (HUD total, tap value, stone tab and skill states).
    virtual void OnStoneLevelupResult() = 0;
    // The stone's look for its evolution level, animated when `evolved`, else set at once.
    virtual void OnStoneEvolutionResult(bool evolved) = 0;
    // The sending upgrade cell shows the bonus it reached.
    virtual void ShowCellBonus(const std::any& cell, const BonusCellParam& param) = 0;
};

} // namespace ExpansionMap
