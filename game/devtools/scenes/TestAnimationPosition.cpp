/*
 * Plays a whale's leap on a button press and carries the object along with it. The coroutine
 * resets the position, starts the clip and the splash, waits, moves the root by the distance the
 * animated body covered, swims for a while and returns to the start.
 */
#include "game/devtools/scenes/TestAnimationPosition.h"

#include <imgui.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{
namespace
{
// Depth first: a child is tested before its own children, and the root itself is not tested.
lumar::Transform* FindDescendant(lumar::Transform& root, const std::string& name)
{
    for (int i = 0; i < root.childCount(); ++i)
    {
        lumar::Transform* child = root.GetChild(i);
        if (child->gameObject().name() == name)
            return child;
        if (lumar::Transform* found = FindDescendant(*child, name))
            return found;
    }
    return nullptr;
}
} // namespace

void TestAnimationPosition::Start()
{
    initialPosition = transform().position();
}

void TestAnimationPosition::OnEnable()
{
    gui.Show("Breaching",
             [this]
             {
                 if (ImGui::Button("Breaching", ImVec2(100, 100)))
                     Breaching();
             });
}

void TestAnimationPosition::Breaching()
{
    // A leap still running would move the same transform as the new one.
    StopAllCoroutines();
    StartCoroutine(Breach());
}

lumar::Routine TestAnimationPosition::Breach()
{
    // Comes before the body's position is sampled, so that the offset is measured from the
    // starting place.
    transform().SetPosition(initialPosition);
    lumar::Transform* body = FindDescendant(transform(), bodyName);
    if (body == nullptr)
    {
        lumar::Log::Warning("breaching test {}: no child named {}", name(), bodyName);
        co_return;
    }
    offsetObject = body;
    startPosition = body->position();
    auto* animator = GetComponentInChildren<lumar::anim::Animator>();
    if (animator != nullptr)
        animator->CrossFadeInFixedTime("breaching_064", 0.5f);
    if (lumar::GameObject* splash = effect.get())
    {
        const glm::vec3 at = transform().position();
        splash->transform().SetPosition({at.x, 0.0f, at.z});
        splash->transform().SetRotation(transform().rotation());
        // Off then on, so an effect still active from the last leap is enabled anew.
        splash->SetActive(false);
        splash->SetActive(true);
    }

    co_await lumar::WaitForSeconds{kLeapSeconds};
    // A body that went from (0, 0, 0) to (0, 2, 12) shifts the root by (0, 2, 12). The handle is
    // read again because the body may be gone after the wait.
    if (lumar::Transform* moved = offsetObject.get())
        transform().SetPosition(transform().position() + (moved->position() - startPosition));
    if (animator != nullptr)
        animator->Play("swim_071");

    co_await lumar::WaitForSeconds{kSwimSeconds};
    transform().SetPosition(initialPosition);
}

} // namespace ExpansionMap
