/*
 * Gives callers a lookup that ignores both arguments and holds no state.
 */
#pragma once

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{

class CObjectQueryManager
{
public:
    // Always nullptr.
    static lumar::GameObject* GetByIdx(int objectType, int refIdx) { return nullptr; }
};

} // namespace ExpansionMap
