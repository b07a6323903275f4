/*
 * Starts an animator state by name, quietly doing nothing for a null object or one without an
 * Animator.
 */
#include "game/frame/CAnimatorUtil.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace ExpansionMap
{

void CAnimatorUtil::Play(lumar::GameObject* obj, std::string_view stateName)
{
    if (obj == nullptr)
    {
        return;
    }
    if (auto* animator = obj->GetComponent<lumar::anim::Animator>())
    {
        animator->Play(stateName);
    }
}

} // namespace ExpansionMap
