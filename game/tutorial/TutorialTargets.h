#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/TutorialDefine.h"

// Helpers of the sequences' scene code: pointing the overlay at an object, and what a scene does when
// its object is missing.
namespace ExpansionMap::TutorialTargets
{

// The object whose button a click on `target` presses: the target itself, else the nearest parent
// with a button (a button's label or icon stands for the button); the target when none has one.
inline lumar::GameObject* ButtonHolder(lumar::GameObject* target)
{
    if (target == nullptr)
        return nullptr;
    for (lumar::Transform* at = &target->transform(); at != nullptr; at = at->parent())
    {
        if (at->gameObject().GetComponent<lumar::ui::Button>() != nullptr)
            return &at->gameObject();
    }
    return target;
}

namespace detail
{
inline lumar::Routine EndSceneNextFrame(CTutorialManager* manager)
{
    co_await lumar::NextFrame{};
    manager->OnEndScene(TutorialDefine::SCENE_END_CODE::CODE_EVENT);
}
} // namespace detail

// A scene whose object is missing: one that a screen touch ends still waits for the touch; any other
// (it would wait for a click on the missing object) is skipped in the next frame, so the player is
// never left on a scene that cannot end.
inline void SkipSceneWithoutTarget(CTutorialManager& manager, int seq, int scene)
{
    const RefTutorial* row = nullptr;
    if (RefTutorial::Find(seq, scene, row) && row != nullptr &&
        row->end_condition == TutorialDefine::END_CONDITION::SCREEN_TOUCH)
        return;
    lumar::Log::Warning("tutorial: seq {} scene {} has no target; the scene is skipped", seq, scene);
    manager.StartTutorialRoutine(detail::EndSceneNextFrame(&manager));
}

// Whether a click on the object's button would be taken (a disabled button takes none).
inline bool TakesClicks(lumar::GameObject* holder)
{
    const lumar::ui::Button* button = holder != nullptr ? holder->GetComponent<lumar::ui::Button>() : nullptr;
    return button == nullptr || button->IsInteractable();
}

// Hooks the scene's end to a click on the target's button. A disabled button is not hooked: the
// overlay's lock stays, so a scene that a screen touch ends still ends, and any other is skipped (it
// would wait for a click its button never takes).
inline void HookButton(CTutorialManager& manager, lumar::GameObject* target)
{
    lumar::GameObject* holder = ButtonHolder(target);
    if (TakesClicks(holder))
    {
        manager.SetTarget_Button(holder);
        return;
    }
    lumar::Log::Warning("tutorial: the target {} takes no clicks; only the lock ends the scene",
                        holder != nullptr ? holder->name() : std::string());
    SkipSceneWithoutTarget(manager, manager.seq(), manager.scene());
}

// Puts the message box, the button hook and the arrow at `target`.
inline void TargetAll(CTutorialManager& manager, lumar::GameObject* target)
{
    manager.SetTarget_MessageBox(target);
    HookButton(manager, target);
    manager.SetTarget_Arrow(target);
}

// The button hook and the arrow only (no message box placement).
inline void TargetButtonAndArrow(CTutorialManager& manager, lumar::GameObject* target)
{
    HookButton(manager, target);
    manager.SetTarget_Arrow(target);
}

// The child of `parent` at `path`; null when either is missing.
inline lumar::GameObject* ChildOf(lumar::GameObject* parent, std::string_view path)
{
    if (parent == nullptr)
        return nullptr;
    lumar::Transform* found = parent->transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

} // namespace ExpansionMap::TutorialTargets
