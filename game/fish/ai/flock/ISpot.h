#pragma once

namespace ExpansionMap
{

// A place a flock child can be bound to (a landing spot).
class ISpot
{
public:
    virtual ~ISpot() = default;
};

} // namespace ExpansionMap
