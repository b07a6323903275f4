/*
 * Holds the root through one weak reference, so keeping it here does not prolong the object's
 * life.
 */
#include "game/ui/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

namespace
{
// A function-local static is built on first use, whichever caller comes first.
lumar::Weak<lumar::GameObject>& Kept()
{
    static lumar::Weak<lumar::GameObject> root;
    return root;
}
} // namespace

void UIRoot::Set(lumar::GameObject* root)
{
    Kept() = root;
}

lumar::GameObject* UIRoot::Get()
{
    lumar::GameObject* root = Kept().get();
    return root && !root->isDestroyed() ? root : nullptr;
}

} // namespace ExpansionMap
