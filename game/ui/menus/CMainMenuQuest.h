#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The main menu's quest tab; empty.
class CMainMenuQuest : public lumar::Component
{
};

} // namespace ExpansionMap
