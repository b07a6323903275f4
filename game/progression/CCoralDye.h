#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class CCoralGroup;
class RefCoral;

// A coral set, on the coral root: shows and hides the coral objects under it (one per coral row, at
// the row's resource path) and knows the group of every coral object it touched.
class CCoralDye : public lumar::Component
{
public:
    // Activates or deactivates the coral object of the row; the first time, it gets its group. A
    // missing object logs "Cannot find coral. name : ..." and is skipped.
    void SetVisible(const RefCoral& refCoral, bool flag);
    // Every coral object of the coral table inactive.
    void HideAll();
    // The group of that coral idx; nullptr when this set has not touched its object.
    CCoralGroup* GetGroup(int coralIdx) const;

    std::vector<CCoralGroup*> corals; // in the order first touched
};

} // namespace ExpansionMap
