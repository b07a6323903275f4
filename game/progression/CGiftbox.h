#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

class Giftbox;
class RefGiftbox;

// The gift box's scene object: shows the box with its bird and sends GIFTBOX_OPENPOPUP when the
// shown box is tapped (a collider tagged "GiftBox").
class CGiftbox : public lumar::Component
{
public:
    static constexpr const char* kTag = "GiftBox";

    // Loads the template at the row's resorce under the parent; nullptr when it cannot be loaded.
    static CGiftbox* Create(Giftbox& record, const RefGiftbox& row, lumar::Transform* parent);
    void Initialize(Giftbox& record, const RefGiftbox& row);

    // Shows the box, once until it is tapped.
    void StartAnimation();
    void OnSetEnableTouch(bool enable) { enable_touch = enable; }
    void OnDisableObj();
    void Update() override;

    Giftbox* data = nullptr;
    const RefGiftbox* refData = nullptr;
    lumar::GameObject* obj_root = nullptr;
    lumar::GameObject* obj_bird = nullptr;
    lumar::Transform* transform_box = nullptr;
    bool enable_touch = false;

private:
    lumar::Routine ShowRoutine();
    void OnTouch();
};

} // namespace ExpansionMap
