/*
 * Copies objects, places them, and tests whether a position falls inside a camera's view. Setters
 * hand back the pointer they got, so calls can be nested, with null passing through untouched. The
 * visibility overloads narrow from object to transform to point, and only the last one consults
 * the camera.
 */
#include "game/frame/OBJCreator.h"

#include "engine/render/Camera.h"

namespace ExpansionMap
{

lumar::GameObject* OBJCreator::CreateObject(const lumar::GameObject* source, lumar::Transform* parent)
{
    if (source == nullptr)
    {
        return nullptr;
    }
    return lumar::GameObject::Instantiate(*source, parent);
}

lumar::GameObject* OBJCreator::SetPosition(lumar::GameObject* obj, const glm::vec3& pos, bool isLocal)
{
    if (obj != nullptr)
    {
        isLocal ? obj->transform().SetLocalPosition(pos) : obj->transform().SetPosition(pos);
    }
    return obj;
}

lumar::GameObject* OBJCreator::SetRotationQuaternion(lumar::GameObject* obj, const glm::quat& rot,
                                                     bool isLocal)
{
    if (obj != nullptr)
    {
        isLocal ? obj->transform().SetLocalRotation(rot) : obj->transform().SetRotation(rot);
    }
    return obj;
}

lumar::GameObject* OBJCreator::SetRotationEuler(lumar::GameObject* obj, const glm::vec3& euler, bool isLocal)
{
    if (obj != nullptr)
    {
        isLocal ? obj->transform().SetLocalEulerAngles(euler) : obj->transform().SetEulerAngles(euler);
    }
    return obj;
}

lumar::GameObject* OBJCreator::SetScale(lumar::GameObject* obj, const glm::vec3& scale)
{
    if (obj != nullptr)
    {
        obj->transform().SetLocalScale(scale);
    }
    return obj;
}

bool OBJCreator::IsRendering(const lumar::GameObject* g, const lumar::render::Camera* cam)
{
    if (g == nullptr || !g->activeInHierarchy())
    {
        return false;
    }
    return IsRendering(&g->transform(), cam);
}

bool OBJCreator::IsRendering(const lumar::Transform* t, const lumar::render::Camera* cam)
{
    // Checked here too because callers may start from a transform; an inactive object counts as
    // not rendering wherever it stands.
    if (t == nullptr || !t->gameObject().activeInHierarchy())
    {
        return false;
    }
    return IsRendering(t->position(), cam);
}

bool OBJCreator::IsRendering(const glm::vec3& pos, const lumar::render::Camera* cam)
{
    const lumar::render::Camera* camera = cam != nullptr ? cam : lumar::render::Camera::main();
    if (camera == nullptr)
    {
        return false;
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(pos);
    // Only the point itself counts, so an object whose position lies just off screen gives false
    // even if its mesh reaches into view. The depth test rejects points behind the camera: (0.5,
    // 0.5, -2) fails, (0.5, 1.0, 3) passes.
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f &&
           viewport.z >= 0.0f;
}

} // namespace ExpansionMap
