/*
 * Computes sizes and positions for rows, columns, grids and content-fitted objects. Sizes flow
 * upwards: a fitter or group asks for preferred sizes, and ChildPreferredSize recurses into nested
 * groups. Positions flow downwards: Arrange writes each child's rectangle through PlaceTopLeft,
 * and a nested group then reads the one it was given. RunLayoutPass joins the two by running the
 * fitters before the groups.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumar::ui
{
namespace
{

// Tests the child's own active flag, not its parents', and keeps sibling order, which becomes the
// layout order.
std::vector<RectTransform*> LaidOutChildren(const Component& group)
{
    std::vector<RectTransform*> out;
    Transform& t = group.transform();
    for (int i = 0; i < t.childCount(); ++i)
    {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeSelf())
            continue;
        RectTransform& rt = EnsureRect(child);
        if (LayoutGroup::IsLaidOut(rt))
            out.push_back(&rt);
    }
    return out;
}

// `topLeft` counts y downwards from the parent's top, while the anchored position counts upwards
// and refers to the pivot. For topLeft (10, 20), size (100, 40) and a centred pivot the position
// is (60, -40). With both anchors on one point, the size delta is the size itself.
void PlaceTopLeft(RectTransform& child, glm::vec2 topLeft, glm::vec2 size)
{
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.pivot();
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)});
}

} // namespace

// A disabled LayoutElement counts as none.
bool LayoutGroup::IsLaidOut(RectTransform& child)
{
    const auto* e = child.gameObject().GetComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}

// Later sources override earlier ones: current size, text, enabled nested group, then the layout
// element per axis. An element with width 200 and height -1 over a text gives 200 by the text's
// height.
glm::vec2 LayoutGroup::ChildPreferredSize(RectTransform& child)
{
    glm::vec2 size = child.rect().size();
    if (auto* text = child.gameObject().GetComponent<Text>())
        size = {text->preferredWidth(), text->preferredHeight()};
    if (auto* group = child.gameObject().GetComponent<LayoutGroup>(); group && group->enabled())
        size = group->PreferredSize();
    if (auto* e = child.gameObject().GetComponent<LayoutElement>(); e && e->enabled())
    {
        if (e->preferredWidth >= 0)
            size.x = e->preferredWidth;
        if (e->preferredHeight >= 0)
            size.y = e->preferredHeight;
    }
    return size;
}

// Sums along the main axis and takes the largest child across it. In a row, widths 50, 60 and 70
// with spacing 10 and side padding of 5 each need 180 + 20 + 10 = 210.
glm::vec2 LinearLayoutGroup::PreferredSize() const
{
    const auto children = LaidOutChildren(*this);
    glm::vec2 size(0.0f);
    for (auto* c : children)
    {
        const glm::vec2 p = ChildPreferredSize(*c);
        size[axis] += p[axis];
        size[1 - axis] = std::max(size[1 - axis], p[1 - axis]);
    }
    if (!children.empty())
        size[axis] += spacing * static_cast<float>(children.size() - 1);
    size += glm::vec2(padding.x + padding.y, padding.z + padding.w);
    return size;
}

void LinearLayoutGroup::Arrange()
{
    const auto children = LaidOutChildren(*this);
    if (children.empty())
        return;
    const Rect r = EnsureRect(gameObject()).rect();
    const glm::vec2 inner(r.width() - padding.x - padding.y, r.height() - padding.z - padding.w);
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<glm::vec2> sizes;
    float total = 0;
    for (auto* c : children)
    {
        // An axis the group does not control keeps the child's current size, even when the other
        // axis uses the preferred one.
        glm::vec2 s = control[0] || control[1] ? ChildPreferredSize(*c) : c->rect().size();
        if (!control[0])
            s.x = c->rect().width();
        if (!control[1])
            s.y = c->rect().height();
        // Across the main axis children do not share space, so each one gets the full inner
        // extent.
        if (control[1 - axis] && expand[1 - axis])
            s[1 - axis] = inner[1 - axis];
        sizes.push_back(s);
        total += s[axis];
    }
    total += spacing * static_cast<float>(children.size() - 1);
    const float spare = inner[axis] - total;
    // Spare space is split evenly. With 300 inside and three children using 240, each grows by 20;
    // the total then equals the inner size and alignment has nothing left to shift.
    if (spare > 0 && expand[axis] && control[axis])
    {
        for (auto& s : sizes)
            s[axis] += spare / static_cast<float>(sizes.size());
        total = inner[axis];
    }
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    const float alignMain = axis == 0 ? column * 0.5f : row * 0.5f;
    const float alignCross = axis == 0 ? row * 0.5f : column * 0.5f;
    // Children that overflow start at the padding edge, whatever the alignment.
    float cursor = std::max(0.0f, inner[axis] - total) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        glm::vec2 topLeft(padding.x, padding.z);
        topLeft[axis] += cursor;
        topLeft[1 - axis] += (inner[1 - axis] - sizes[i][1 - axis]) * alignCross;
        PlaceTopLeft(*children[i], topLeft, sizes[i]);
        cursor += sizes[i][axis] + spacing;
    }
}

int GridLayoutGroup::Columns() const
{
    if (constraintCount > 0)
        return constraintCount;
    const float width =
        EnsureRect(const_cast<GameObject&>(gameObject())).rect().width() - padding.x - padding.y;
    // The last column needs no gap after it, so one spacing is added to the width first. For width
    // 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns. The minimum of 1 keeps
    // divisions by the count valid when not even one cell fits.
    return std::max(1, static_cast<int>(std::floor((width + spacing2.x) / (cellSize.x + spacing2.x))));
}

glm::vec2 GridLayoutGroup::PreferredSize() const
{
    const auto n = static_cast<int>(LaidOutChildren(*this).size());
    const int columns = Columns();
    // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. No children give 0
    // rows, leaving only the padding.
    const int rows = (n + columns - 1) / columns;
    const int usedColumns = std::min(n, columns);
    return {padding.x + padding.y + usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing2.x,
            padding.z + padding.w + rows * cellSize.y + std::max(0, rows - 1) * spacing2.y};
}

// Fills row by row and sets each child to the cell size, whatever size it asks for.
void GridLayoutGroup::Arrange()
{
    const auto children = LaidOutChildren(*this);
    const int columns = Columns();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        PlaceTopLeft(
            *children[i],
            {padding.x + col * (cellSize.x + spacing2.x), padding.z + row * (cellSize.y + spacing2.y)},
            cellSize);
    }
}

void ContentSizeFitter::Fit()
{
    RectTransform& rt = EnsureRect(gameObject());
    glm::vec2 preferred = rt.rect().size();
    // An enabled group takes precedence over a text on the same object; with neither, the current
    // size is used.
    if (auto* group = gameObject().GetComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->PreferredSize();
    else if (auto* text = gameObject().GetComponent<Text>())
        preferred = {text->preferredWidth(), text->preferredHeight()};
    if (horizontalFit != FitMode::Unconstrained)
        rt.SetSizeWithCurrentAnchors(0, preferred.x);
    if (verticalFit != FitMode::Unconstrained)
        rt.SetSizeWithCurrentAnchors(1, preferred.y);
}

void RunLayoutPass()
{
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
    for (Canvas* c : Canvas::All())
    {
        // Nested canvases are skipped because the search from their root canvas already reaches
        // their components.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas())
            continue;
        for (auto* f : c->gameObject().GetComponentsInChildren<ContentSizeFitter>())
        {
            if (f->isActiveAndEnabled())
                fitters.push_back(f);
        }
        for (auto* g : c->gameObject().GetComponentsInChildren<LayoutGroup>())
        {
            if (g->isActiveAndEnabled())
                groups.push_back(g);
        }
    }
    // Inner fitters go first so that outer ones measure sizes already fitted. Groups then run
    // outer to inner, since an outer one may resize the rectangle an inner one divides.
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
        (*it)->Fit();
    for (auto* g : groups)
        g->Arrange();
}

} // namespace lumar::ui
