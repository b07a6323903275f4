/*
 * Links an artifact's scene object to its model and shows, hides and animates it by the model's
 * level and level row. The visible part is the first child: Initialize takes the animation from
 * it, and GetCloneObject copies it. Initialize must run before the clip methods have any effect,
 * and a missing model, row or animation makes them do nothing.
 */
#include "game/progression/CArtifactObject.h"

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/ArtifactModel.h"
#include "game/tables/RefArtifactLevel.h"

namespace ExpansionMap::Artifact
{

std::string CArtifactObject::GetObjectTransformPath(std::string_view subPath)
{
    return fmt::format(kObjectPathPattern, subPath);
}

void CArtifactObject::Initialize()
{
    lumar::Transform* child = transform().GetChild(0);
    anim = child != nullptr ? child->gameObject().GetComponent<lumar::anim::Animation>() : nullptr;
    if (anim != nullptr)
        anim->playAutomatically = false;
}

void CArtifactObject::SetModel(CModel* linked)
{
    model = linked;
    // The comparison ends the mutual linking, should SetObject link back to this object.
    if (linked != nullptr && linked->GetObject() != this)
        linked->SetObject(this);
}

void CArtifactObject::Refresh()
{
    if (model == nullptr)
        return;
    if (model->level != 0)
    {
        gameObject().SetActive(true);
        return;
    }
    // Level 0 hides the object through a call with zero delay, not inside Refresh itself.
    Invoke([this] { HideSelf(); }, 0.0f);
}

void CArtifactObject::HideSelf()
{
    gameObject().SetActive(false);
}

void CArtifactObject::PlayIDLEAnimation()
{
    if (anim == nullptr || model == nullptr || model->refArtifactLevel == nullptr)
        return;
    anim->Stop();
    anim->Play(model->refArtifactLevel->anim_idle);
}

void CArtifactObject::PlayLevelUpAnimation()
{
    // An object that is inactive, itself or through a parent, starts no level-up scene.
    if (model == nullptr || !gameObject().activeInHierarchy())
        return;
    if (ArtifactManager* manager = ArtifactManager::KeptInstance())
        manager->PlayLevelUpScene(*model);
}

float CArtifactObject::QueueLevelUpClip()
{
    if (anim == nullptr || model == nullptr || model->refArtifactLevel == nullptr)
        return 0.0f;
    const std::string& clip = model->refArtifactLevel->anim_levelup;
    // Returns the clip's length so that the caller can time what follows; 0 means that nothing was
    // started or no state was found.
    if (!anim->CrossFade(clip, 0.0f))
        return 0.0f;
    const lumar::anim::LegacyState* state = (*anim)[clip];
    return state != nullptr ? state->length() : 0.0f;
}

lumar::GameObject* CArtifactObject::GetCloneObject(lumar::Transform* parent) const
{
    const lumar::Transform* child = transform().GetChild(0);
    if (child == nullptr)
        return nullptr;
    lumar::GameObject* copy = lumar::GameObject::Instantiate(child->gameObject(), parent);
    // The copy is activated explicitly, since it takes over the active flag of a child that may be
    // switched off.
    if (copy != nullptr)
        copy->SetActive(true);
    return copy;
}

} // namespace ExpansionMap::Artifact
