/*
 * Places one pooled fish model in a container that turns by itself and by the player's drag. Setup
 * has to run first, as it creates the pool and finds the nodes; without them Show falls back to
 * the flat icon. Show returns the previous model, takes the new one and then sets its animation,
 * layer and transform.
 */
#include "game/screens/shop/ShopFishPreview.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/Image.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/frame/EngineUtil.h"
#include "game/scene/ModelPreview.h"
#include "game/scene/TouchRotation.h"
#include "game/screens/fish/SimpleRotator.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* Child(lumar::GameObject& owner, const std::string& path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

} // namespace

void ShopFishPreview::Setup(lumar::GameObject& owner, const std::string& icon)
{
    fishResourcePool = &EngineUtil::AddComponentOnce<CFishResourceManager>(owner);
    fishResourcePool->Initialize(1, "");
    modelTouchArea = Child(owner, icon + "/ModelTouchArea");
    modelContainer = Child(owner, icon + "/ModelTouchArea/ModelContainer");
    // The container lies below the touch area, so without the area it is null too and Show uses
    // the icon.
    if (modelTouchArea == nullptr)
        return;
    TouchRotation& rotation = EngineUtil::AddComponentOnce<TouchRotation>(*modelTouchArea);
    // The target is a bit mask, not a layer number: a layer numbered 5 would give 32.
    rotation.targetLayer = 1u << lumar::render::Layers::kUI;
    const CUIManager* ui = CUIManager::Get();
    lumar::GameObject* camera = ui != nullptr ? ui->gui_camera() : nullptr;
    if (auto* uiCamera = camera != nullptr ? camera->GetComponent<lumar::render::Camera>() : nullptr)
        rotation.targetCamera = uiCamera;
    // The rotator is registered with the touch handler as a script to pause, so that the two do
    // not turn the model against each other.
    if (modelContainer != nullptr)
        rotation.AddPauseTargetScript(&EngineUtil::AddComponentOnce<SimpleRotator>(*modelContainer));
    if (lumar::GameObject* view = Child(owner, icon + "/ModelView"))
    {
        ModelPreview& preview = EngineUtil::AddComponentOnce<ModelPreview>(*view);
        preview.target = modelContainer;
        preview.layer = lumar::render::Layers::kUI;
        rotation.preview = &preview;
    }
}

void ShopFishPreview::Clear()
{
    if (fishResourcePool != nullptr)
        fishResourcePool->PushAll();
}

bool ShopFishPreview::Show(const RefFish& fish, float scale, lumar::ui::Image* fallbackIcon)
{
    // Set before it is known whether a model exists; the visibility is decided below.
    if (fallbackIcon != nullptr)
        fallbackIcon->SetSpriteName(fish.icon);
    lumar::GameObject* model = nullptr;
    if (modelContainer != nullptr && fishResourcePool != nullptr)
    {
        // Turning and dragging may have left both nodes at any angle, so they are reset for the
        // new fish to start from the front.
        modelContainer->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (modelTouchArea != nullptr)
            modelTouchArea->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        // The pool is set up for one model, so the old one goes back before the next is taken.
        fishResourcePool->PushAll();
        model = fishResourcePool->Pop(fish.idx, &modelContainer->transform());
    }
    if (fallbackIcon != nullptr)
        CUIManager::set_active_obj(&fallbackIcon->gameObject(), model == nullptr);
    if (model == nullptr)
        return false;
    // Without an animation row or an animator the model is still shown, just with no animation
    // started here.
    if (const RefFishAnimation* row = RefFishAnimation::GetRandomAnimation(fish, ANIMAL_AI_STATE::MOVE))
        if (auto* animator = model->GetComponentInChildren<lumar::anim::Animator>(true))
            animator->Play(row->animation_name);
    // The preview is set to the UI layer, so the model's child nodes have to move there as well.
    EngineUtil::ChangeLayersRecursively(model->transform(), "UI");
    model->transform().SetLocalPosition({0.0f, fish.management_offset, 0.0f});
    model->transform().SetLocalScale(glm::vec3(fish.management_scale * scale));
    // The half turn sits on the model, so resetting the container's rotation does not undo it.
    model->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    const CUIManager* ui = CUIManager::Get();
    lumar::GameObject* camera = ui != nullptr ? ui->gui_camera() : nullptr;
    if (camera != nullptr && camera->GetComponent<lumar::render::Camera>() != nullptr)
        camera->transform().SetLocalPosition({0.0f, 0.0f, -500.0f});
    return true;
}

} // namespace ExpansionMap
