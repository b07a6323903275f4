#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CScrollSnap;

// A pager cell that grows to full size and full text alpha while it is the pager's target and shrinks
// to 0.7 otherwise, easing toward the last reported aim each frame.
class CScrollSnapItem : public lumar::Component
{
public:
    static constexpr float kOffValue = 0.7f;
    static constexpr float kLerpSpeed = 10.0f;

    CScrollSnap* scrollSnap = nullptr;
    int idx = 0;
    lumar::ui::RectTransform* rect = nullptr;
    lumar::ui::Text* text = nullptr; // of the child "Text", or null

    // Keeps both and listens to the pager's effect reports.
    void Initialize(CScrollSnap* snap, int index);
    // A report of the pager: aim at 1 when `index` is this cell, else at 0.7.
    void OnEffect(int index, float distance);
    // The value the cell eases toward; < 0 before the first report.
    float aimValue() const { return aim; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    lumar::Weak<CScrollSnap> listened;
    int listenerId = 0;
    float aim = -1.0f;
};

} // namespace ExpansionMap
