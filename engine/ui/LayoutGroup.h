#pragma once

#include "engine/core/Component.h"
#include "engine/text/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace lumar::ui
{

class RectTransform;

// Overrides the sizes a layout group sees for its object, or keeps it out of the layout.
class LayoutElement : public Component
{
public:
    bool ignoreLayout = false;
    float preferredWidth = -1; // < 0: not set
    float preferredHeight = -1;
};

// Arranges the active children of its object. Children are placed from the top-left with their
// anchors set to the top-left corner. Runs in the UI system's layout pass (after LateUpdate).
class LayoutGroup : public Component
{
public:
    glm::vec4 padding{0.0f}; // left, right, top, bottom
    float spacing = 0;
    text::TextAnchor childAlignment = text::TextAnchor::UpperLeft;
    bool childControlWidth = false; // set the children's widths (to their preferred or the expanded size)
    bool childControlHeight = false;
    bool childForceExpandWidth = false; // share spare space among the children
    bool childForceExpandHeight = false;

    // Places the children.
    virtual void Arrange() = 0;
    // The size the group needs for its children.
    virtual glm::vec2 PreferredSize() const = 0;

    // The size a child asks for (its layout element, its text, or its current size).
    static glm::vec2 ChildPreferredSize(RectTransform& child);
    static bool IsLaidOut(RectTransform& child);
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup
{
public:
    void Arrange() override;
    glm::vec2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : axis(mainAxis) {}
    int axis; // 0 = horizontal, 1 = vertical
};

class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of a fixed size in rows from the top-left; a fixed column count or as many as fit.
class GridLayoutGroup : public LayoutGroup
{
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing2{0.0f};
    int constraintCount = 0; // > 0: fixed column count; else as many columns as the width allows

    void Arrange() override;
    glm::vec2 PreferredSize() const override;

private:
    int Columns() const;
};

// Sets its object's size to the preferred size of its layout group or text, per axis.
class ContentSizeFitter : public Component
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

// Runs every content-size fitter (children first) and then every layout group (parents first)
// under the enabled canvases.
void RunLayoutPass();

} // namespace lumar::ui
