#pragma once

namespace ExpansionMap
{

// The payload a drag source attaches to the lifted copy.
class CDraggableBaseData
{
public:
    enum class ACTION_TYPE
    {
        NONE = 0,
        FISH_TO_TANK = 1,
        FISH_TO_INVENTORY = 2,
    };

    explicit CDraggableBaseData(ACTION_TYPE type) : actionType(type) {}
    virtual ~CDraggableBaseData() = default;

    const ACTION_TYPE actionType;
};

} // namespace ExpansionMap
