#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The main menu's ranking tab; empty.
class CMainMenuRank : public lumar::Component
{
};

} // namespace ExpansionMap
