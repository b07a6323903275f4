#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace ExpansionMap
{

// The tutorial overlay's dim layer: a full-screen tint that, while a hole is set, leaves that
// rectangle clear and takes every touch outside it (touches inside reach what lies under the hole).
// Without a hole it draws the full tint and takes no touches (the overlay's lock does that).
class CTutorialUIDim : public lumar::ui::Graphic
{
public:
    CTutorialUIDim();

    // The clear rectangle in canvas space; none dims (or hides) everything.
    void SetHole(std::optional<lumar::ui::Rect> hole) { hole_ = hole; }
    const std::optional<lumar::ui::Rect>& hole() const { return hole_; }
    // Whether the tint is drawn at all.
    void SetShown(bool shown) { shown_ = shown; }
    bool shown() const { return shown_; }

    void Populate(lumar::ui::GraphicContext& context) override;
    bool Raycast(glm::vec2 canvasPoint) const override;

private:
    std::optional<lumar::ui::Rect> hole_;
    bool shown_ = false;
};

} // namespace ExpansionMap
