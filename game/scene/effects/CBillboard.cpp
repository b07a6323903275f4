/*
 * Looks up the main camera once in Start and holds its transform weakly; Update turns the object
 * only while that reference still resolves.
 */
#include "game/scene/effects/CBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ExpansionMap
{

void CBillboard::Start()
{
    if (lumar::render::Camera* camera = lumar::render::Camera::main())
        camera_tr = &camera->transform();
}

void CBillboard::Update()
{
    if (const lumar::Transform* camera = camera_tr.get())
        transform().LookAt(*camera);
}

} // namespace ExpansionMap
