/*
 * Places a gift box in the scene from a table row's template, shows it on request and turns a tap
 * on it into a message carrying the box's transform. The flag enable_touch links the steps:
 * StartAnimation sets it, Update ignores input without it, and OnTouch clears it. Initialize has
 * to run first, since it finds the child objects the other methods use; a child missing from the
 * template stays null and is skipped.
 */
#include "game/progression/CGiftbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IGiftboxScreens.h"
#include "game/progression/ITutorialState.h"
#include "game/tables/RefGiftbox.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
lumar::GameObject* Child(lumar::Transform& parent, const char* path)
{
    lumar::Transform* t = parent.Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}
} // namespace

CGiftbox* CGiftbox::Create(Giftbox& record, const RefGiftbox& row, lumar::Transform* parent)
{
    lumar::GameObject* object = lumar::Resources::Instantiate(row.resorce, parent);
    if (object == nullptr)
    {
        lumar::Log::Error("gift box: template '{}' could not be loaded; no gift box", row.resorce);
        return nullptr;
    }
    auto& box = object->AddComponent<CGiftbox>();
    box.Initialize(record, row);
    return &box;
}

void CGiftbox::Initialize(Giftbox& record, const RefGiftbox& row)
{
    data = &record;
    refData = &row;
    obj_root = Child(transform(), "root");
    obj_bird = Child(transform(), "root/ef_box/ef_event_box/bn_bird");
    lumar::GameObject* box = Child(transform(), "root/ef_box/ef_event_box/bn_box");
    transform_box = box != nullptr ? &box->transform() : nullptr;
    // The template may arrive active, so the box is hidden until StartAnimation.
    OnDisableObj();
}

void CGiftbox::OnDisableObj()
{
    if (obj_root != nullptr)
        obj_root->SetActive(false);
}

void CGiftbox::StartAnimation()
{
    if (enable_touch)
        return;
    enable_touch = true;
    // Ends a routine still waiting from an earlier showing, which would otherwise hide the bird in
    // the middle of this one.
    StopAllCoroutines();
    StartCoroutine(ShowRoutine());
    Service<IGiftboxScreens>::Get().PlayGiftboxSound();
}

lumar::Routine CGiftbox::ShowRoutine()
{
    if (obj_root != nullptr)
    {
        // Switching off first makes the activation a real change even when the root was already
        // active.
        obj_root->SetActive(false);
        obj_root->SetActive(true);
    }
    if (obj_bird != nullptr)
        obj_bird->SetActive(true);
    co_await lumar::WaitForSeconds{refData != nullptr ? refData->duration : 0.0f};
    if (obj_bird != nullptr)
        obj_bird->SetActive(false);
}

void CGiftbox::Update()
{
    using lumar::platform::Input;
    using lumar::platform::TouchPhase;
    if (!enable_touch || Input::touchCount() == 0)
        return;
    const lumar::platform::Touch touch = Input::GetTouch(0);
    // The tap counts when the first finger lifts; pressing or dragging does nothing yet.
    if (touch.phase != TouchPhase::Ended)
        return;
    IGiftboxScreens& screens = Service<IGiftboxScreens>::Get();
    if (screens.IsPopup() || screens.IsPointerOverUI() || Service<ITutorialState>::Get().IsTutorialPlaying())
        return;
    const lumar::render::Camera* camera = lumar::render::Camera::main();
    if (camera == nullptr || !camera->enabled())
        return;
    const auto ray = camera->ScreenPointToRay(touch.position);
    const auto hit = lumar::physics::Physics::Raycast({ray.origin, ray.direction});
    if (hit && hit->collider != nullptr && hit->collider->CompareTag(kTag))
        OnTouch();
}

void CGiftbox::OnTouch()
{
    // Cleared before the message goes out, so a handler that enables touch again during it keeps
    // its effect.
    enable_touch = false;
    if (CUser* user = CUser::Current(); user != nullptr && transform_box != nullptr)
        user->HandleMessage(GAME_MESSAGE::GIFTBOX_OPENPOPUP, MakeGameMessageArgs(transform_box));
}

} // namespace ExpansionMap
