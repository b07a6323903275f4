/*
 * Collects the scene's root objects by walking its root transforms, leaving out those already
 * marked destroyed, so the result can be shorter than rootCount().
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace lumar
{
std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* t : roots_)
        if (!t->gameObject().isDestroyed())
            result.push_back(&t->gameObject());
    return result;
}
} // namespace lumar
