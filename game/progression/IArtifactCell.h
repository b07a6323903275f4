#pragma once

namespace ExpansionMap::Artifact
{

// The list cell that shows one artifact model (the stone tab's artifact cell).
class IArtifactCell
{
public:
    virtual ~IArtifactCell() = default;
    // Redraws the cell from its model.
    virtual void Refresh() = 0;
};

} // namespace ExpansionMap::Artifact
