#pragma once

#include <any>

#include "game/economy/LevelStep.h"

namespace ExpansionMap
{

// The upgrade cells that sent a coral or stone message, as they travelled with it (boxed as their own
// pointer): each call does nothing when the box holds no such cell.
void RefreshCoralCell(const std::any& cell);
void ShowCoralCellBonus(const std::any& cell, const BonusCellParam& param);
void ShowStoneCellBonus(const std::any& cell, const BonusCellParam& param);

} // namespace ExpansionMap
