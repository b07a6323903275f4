#pragma once

#include "game/progression/ArtifactManager.h"

namespace ExpansionMap
{

// The artifact manager that the composition root adds to the player object; all of its logic is
// ArtifactManager's.
class CArtifactManager final : public Artifact::ArtifactManager
{
};

} // namespace ExpansionMap
