#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap::standin
{

// Stand-in of the local-notification manager: only what the game root relies on, that it keeps
// its own scene object (the game root's) across scene loads when it starts.
class CAppNotificationManager : public lumar::Component
{
public:
    void Start() override;
};

} // namespace ExpansionMap::standin
