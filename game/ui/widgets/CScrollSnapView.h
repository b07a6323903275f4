#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// A passive strip that follows a pager's progress: its panel ("ScrollView") eases toward the cell of
// that progress, and with scale_on its cells grow near its "Center".
class CScrollSnapView : public lumar::Component
{
public:
    static constexpr float kLerpSpeed = 10.0f;

    lumar::ui::RectTransform* panel = nullptr;
    lumar::ui::RectTransform* center = nullptr;
    std::vector<lumar::ui::RectTransform*> items;
    bool scale_on = false;
    float length = 0.0f;

    // `count` copies of the template under the panel, cell i shifted right by i x the template's width
    // (or by `width`); builds the cell list when there is none yet.
    void CreateCellsByPrefab(const lumar::GameObject* cellTemplate, int count);
    void CreateCellsByPrefab(const lumar::GameObject* cellTemplate, int count, float width);
    // One easing step toward the cell of `progress` (0..1 of the pager); beyond its last cell (a strip
    // with fewer cells than the pager) it aims at its last cell.
    void OnChangeValue(float progress);
    void RefreshChildren();

    void Awake() override;
};

} // namespace ExpansionMap
