#pragma once

#include "game/progression/CTimingControlManager.h"

namespace ExpansionMap::standin
{

// The entry-timing steps (the argument of CHECK_TIMING_CONTROL).
using CTimingControlManager = ExpansionMap::CTimingControlManager;

} // namespace ExpansionMap::standin
