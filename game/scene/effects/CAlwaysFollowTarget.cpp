/*
 * Chooses the point to follow afresh on each LateUpdate, so a change of main camera or target
 * takes effect in that same call; with no point the object stays where it is.
 */
#include "game/scene/effects/CAlwaysFollowTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ExpansionMap
{

void CAlwaysFollowTarget::LateUpdate()
{
    const lumar::Transform* point = nullptr;
    if (isFollowMainCamera)
    {
        if (const lumar::render::Camera* camera = lumar::render::Camera::main())
            point = &camera->transform();
    }
    else
        point = target.get();
    if (point == nullptr)
        return;
    const glm::vec3 at = point->position();
    transform().SetPosition(glm::vec3(at.x, transform().position().y, at.z));
}

} // namespace ExpansionMap
