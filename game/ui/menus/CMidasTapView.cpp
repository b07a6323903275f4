/*
 * Keeps one reusable tap effect, which is created hidden, moved and shown on demand, and shrunk
 * away by a coroutine. CreateEffect has to succeed first; until then showing and hiding do nothing
 * visible.
 */
#include "game/ui/menus/CMidasTapView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace ExpansionMap
{

void CMidasTapView::CreateEffect(lumar::Transform* mapRoot)
{
    if (created_ || mapRoot == nullptr)
        return;
    // Set before the resource check, so a missing effect isn't looked for again, while a null map
    // root leaves the flag unset and allows a later try.
    created_ = true;
    lumar::GameObject* root = lumar::GameObject::Create(kRootName);
    root->transform().SetParent(mapRoot, false);
    if (!lumar::Resources::Exists(kEffect))
        return;
    lumar::GameObject* object = lumar::Resources::Instantiate(kEffect, &root->transform());
    if (object == nullptr)
        return;
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    object->transform().SetLocalScale(glm::vec3(1.0f));
    object->SetActive(false);
    effect_ = object;
}

void CMidasTapView::ShowEffect(const glm::vec3& position)
{
    // Stops a shrink still running, which would otherwise go on scaling the effect and then hide
    // it under the finger.
    StopAllCoroutines();
    lumar::GameObject* object = effect_.get();
    if (object == nullptr)
        return;
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(glm::vec3(1.0f));
    object->SetActive(true);
}

void CMidasTapView::HideEffect()
{
    StopAllCoroutines();
    if (effect_ && effect_->activeSelf())
        StartCoroutine(HideRoutine());
}

lumar::Routine CMidasTapView::HideRoutine()
{
    lumar::GameObject* object = effect_.get();
    const glm::vec3 from = object != nullptr ? object->transform().localScale() : glm::vec3(0.0f);
    float t = 0.0f;
    while (t < WAIT_HIDE_TIME)
    {
        co_await lumar::NextFrame{};
        t += lumar::Time::deltaTime();
        if (!effect_)
            co_return;
        // Scales from the size at the start: after 0.05 of 0.1 seconds it is half. The clamp keeps
        // a long frame from giving a negative scale.
        effect_->transform().SetLocalScale(from * std::max(0.0f, 1.0f - t / WAIT_HIDE_TIME));
    }
    if (effect_)
        effect_->SetActive(false);
}

} // namespace ExpansionMap
