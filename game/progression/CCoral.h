#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class Coral;

// The scene component of one owned coral, on a scene object of its own named "coral_{idx}". It stands
// for the saved record of its idx, which it finds in the current player's records each time (the list
// of saved corals may grow and move).
class CCoral : public lumar::Component
{
public:
    // Makes the scene object "coral_{idx}" with a CCoral for the record.
    static CCoral* Create(const Coral& coralData);

    void Initialize(const Coral& coralData);
    // The saved record of this coral; nullptr when the current player has none of that idx.
    Coral* coralData() const;
    int coralIdx() const { return idx; }
    // Raises the saved record's level (capped at the maximum).
    void IncreaseLevel(int addLevel);

private:
    int idx = 0;
};

} // namespace ExpansionMap
