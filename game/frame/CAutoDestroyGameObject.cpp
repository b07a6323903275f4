/*
 * Waits out `duration` in a coroutine and then destroys its own object; enabling it again starts
 * the wait afresh.
 */
#include "game/frame/CAutoDestroyGameObject.h"

#include "engine/core/GameObject.h"

namespace ExpansionMap
{

void CAutoDestroyGameObject::OnEnable()
{
    StopAllCoroutines();
    StartCoroutine(DestroyLater());
}

lumar::Routine CAutoDestroyGameObject::DestroyLater()
{
    co_await lumar::WaitForSeconds{duration};
    lumar::GameObject::Destroy(&gameObject());
}

} // namespace ExpansionMap
