/*
 * Shows a long list through a small set of reused cell objects. Init stores the row count, sizes
 * the content and unbinds the cells. UpdateCells, which LateUpdate also runs, turns the content's
 * scroll offset into a row range through ListWindow and hands cells whose rows left that range to
 * rows that entered it. Until Init has made the template copy, UpdateCells does nothing.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace lumar::ui
{
namespace
{
// One counter serves all lists, so cell names are numbered across them until ResetCellIds.
int& CellIdCounter()
{
    static int next = 0;
    return next;
}
} // namespace

float ListWindow::ContentSize(int count) const
{
    if (count <= 0)
        return paddingStart + paddingEnd;
    // There is one gap fewer than cells: 3 cells of 50 with spacing 10 and padding 5 at both ends
    // give 10 + 150 + 20 = 180.
    return paddingStart + paddingEnd + static_cast<float>(count) * cellSize +
           static_cast<float>(count - 1) * spacing;
}

void ListWindow::VisibleRange(float scroll, float viewSize, int count, int& first, int& last) const
{
    // A last below first means an empty range, which is also the answer for the early return.
    first = 0;
    last = -1;
    const float stride = cellSize + spacing;
    if (count <= 0 || stride <= 0 || viewSize <= 0)
        return;
    // With cells of 50, spacing 10 and no padding the stride is 60; scroll 130 in a view of 100
    // gives floor(2.17) = 2 and floor(3.83) = 3.
    first = static_cast<int>(std::floor((scroll - paddingStart) / stride));
    last = static_cast<int>(std::floor((scroll + viewSize - paddingStart) / stride));
    // A row whose start lies exactly at the view's end is not visible.
    if (RowOffset(last) >= scroll + viewSize)
        --last;
    first = std::clamp(first, 0, count - 1);
    last = std::clamp(last, -1, count - 1);
    // A view lying wholly in the start or end padding shows no row, although clamping may have
    // left a real one in the range.
    if (scroll + viewSize <= paddingStart || scroll >= ContentSize(count) - paddingEnd)
        last = first - 1;
}

void RecyclingList::ResetCellIds()
{
    CellIdCounter() = 0;
}

// Copies the settings alone. Cells, template references, row count and callbacks start at their
// defaults, so the copy shares no cells with its source and needs its own Init.
RecyclingList::RecyclingList(const RecyclingList& other)
    : Component(other), templatePath(other.templatePath), contentPath(other.contentPath),
      vertical(other.vertical), cellSize(other.cellSize), spacing(other.spacing),
      paddingStart(other.paddingStart), paddingEnd(other.paddingEnd)
{
}

void RecyclingList::SetTemplate(GameObject* original)
{
    // Read only when TemplateCopy has to make a copy; while one is alive, a new original has no
    // effect.
    templateOriginal = original;
}

RectTransform* RecyclingList::Content() const
{
    Transform* t = transform().Find(contentPath);
    return t ? &EnsureRect(t->gameObject()) : nullptr;
}

GameObject* RecyclingList::TemplateCopy()
{
    if (GameObject* copy = templateCopy.get())
        return copy;
    GameObject* made = nullptr;
    // An original set by SetTemplate takes precedence over the resource path.
    if (GameObject* original = templateOriginal.get())
        made = GameObject::Instantiate(*original, &transform());
    else if (!templatePath.empty())
        made = Resources::Instantiate(templatePath, &transform());
    if (!made)
    {
        Log::Error("recycling list {} has no cell template ({})", name(), templatePath);
        return nullptr;
    }
    made->SetActive(false);
    made->SetName(made->name() + "(Template)");
    templateCopy = made;
    // Runs before any cell is cloned from this copy, so changes made to it here carry over to the
    // cells.
    if (onTemplateReady)
        onTemplateReady(*made);
    return made;
}

ListWindow RecyclingList::Window() const
{
    ListWindow w;
    w.cellSize = cellSize;
    w.spacing = spacing;
    w.paddingStart = paddingStart;
    w.paddingEnd = paddingEnd;
    return w;
}

void RecyclingList::Init(int count)
{
    count_ = std::max(0, count);
    GameObject* tmpl = TemplateCopy();
    RectTransform* content = Content();
    if (!tmpl || !content)
        return;
    const int axis = vertical ? 1 : 0;
    // The size measured from the template is stored in the field, so later Init calls reuse it
    // instead of measuring again.
    if (cellSize <= 0)
        cellSize = EnsureRect(*tmpl).rect().size()[axis];
    // The content spans the view across and grows along the list from the start edge.
    if (vertical)
    {
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, Window().ContentSize(count_)});
    }
    else
    {
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({Window().ContentSize(count_), 0});
    }
    // Index -1 makes UpdateCells treat each cell as free and bind it again, so rows that stay in
    // view also pick up new data.
    for (auto& cell : cells)
        cell.index = -1;
    UpdateCells();
}

void RecyclingList::Place(GameObject& object, int index)
{
    RectTransform& rt = EnsureRect(object);
    const float offset = Window().RowOffset(index);
    if (vertical)
    {
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({rt.sizeDelta().x, cellSize});
        // The row hangs from the content's top edge and y points up, so an offset of 60 becomes y
        // = -60. The size and position across the list are kept.
        rt.SetAnchoredPosition({rt.anchoredPosition().x, -offset});
    }
    else
    {
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 1});
        rt.SetPivot({0, 0.5f});
        rt.SetSizeDelta({cellSize, rt.sizeDelta().y});
        rt.SetAnchoredPosition({offset, rt.anchoredPosition().y});
    }
}

void RecyclingList::Bind(Cell& cell, int index)
{
    GameObject* object = cell.object.get();
    if (!object)
        return;
    cell.index = index;
    Place(*object, index);
    // The object is switched on before its components receive the index; onBind comes last and can
    // override what they set.
    if (!object->activeSelf())
        object->SetActive(true);
    for (const auto& c : object->components())
    {
        if (auto* target = dynamic_cast<IScrollCell*>(c.get()); target && !c->isDestroyed())
            target->ScrollCellIndex(index);
    }
    if (onBind)
        onBind(*object, index);
}

void RecyclingList::UpdateCells()
{
    RectTransform* content = Content();
    RectTransform* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view || !templateCopy)
        return;
    // Cells whose objects were destroyed elsewhere must go before pointers into the vector are
    // taken below.
    std::erase_if(cells, [](const Cell& c) { return !c.object; });
    const int axis = vertical ? 1 : 0;
    const float viewSize = view->rect().size()[axis];
    // How far the content has moved past the view's start edge.
    const Rect viewRect = view->CanvasRect();
    const Rect contentRect = content->CanvasRect();
    const float scale = std::max(1e-6f, content->CanvasScale()[axis]);
    // Canvas distances are divided by the content's scale to get list units: a content top at 700,
    // a view top at 600 and scale 2 mean 50 units scrolled.
    const float scrolled = vertical ? (contentRect.max.y - viewRect.max.y) / scale
                                    : (viewRect.min.x - contentRect.min.x) / scale;
    int first = 0;
    int last = -1;
    Window().VisibleRange(scrolled, viewSize, count_, first, last);

    // Free the cells whose rows left the view; keep those still visible where they are.
    cells.reserve(cells.size() + static_cast<std::size_t>(std::max(0, last - first + 1)));
    std::vector<Cell*> free;
    for (auto& cell : cells)
    {
        // Spare cells hold index -1, which is below any first, so they are collected here too.
        if (cell.index < first || cell.index > last)
            free.push_back(&cell);
    }
    // When the range moves from 2..5 to 3..6, the cell of row 2 is rebound to row 6 and the other
    // three are not touched.
    for (int index = first; index <= last; ++index)
    {
        const bool shown =
            std::any_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.index == index; });
        if (shown)
            continue;
        Cell* target = nullptr;
        if (!free.empty())
        {
            target = free.back();
            free.pop_back();
        }
        else
        {
            GameObject* made = GameObject::Instantiate(*templateCopy.get(), &content->transform());
            made->SetName("Cell_" + std::to_string(CellIdCounter()++));
            // The template copy is inactive, so its clone has to be switched on.
            made->SetActive(true);
            cells.push_back({made, -1}); // capacity reserved above: the free pointers stay valid
            target = &cells.back();
            if (onNewCell)
                onNewCell(*made);
        }
        Bind(*target, index);
    }
    // Cells left over are hidden rather than destroyed, ready for a later, longer range.
    for (Cell* cell : free)
    {
        cell->index = -1;
        if (GameObject* o = cell->object.get(); o && o->activeSelf())
            o->SetActive(false);
    }
}

void RecyclingList::Refresh()
{
    for (auto& cell : cells)
    {
        // Skips spare cells and rows beyond the count; the rest are placed and bound again without
        // changing which cell shows which row.
        if (cell.index >= 0 && cell.index < count_)
            Bind(cell, cell.index);
    }
}

void RecyclingList::ScrollToIndex(int index)
{
    RectTransform* content = Content();
    if (!content || count_ <= 0)
        return;
    index = std::clamp(index, 0, count_ - 1);
    const float offset = Window().RowOffset(index);
    if (vertical)
        content->SetAnchoredPosition({content->anchoredPosition().x, offset});
    else
        content->SetAnchoredPosition({-offset, content->anchoredPosition().y});
    // Updating at once means the cells match the new position on return, without waiting for
    // LateUpdate.
    UpdateCells();
}

GameObject* RecyclingList::CellAt(int index) const
{
    for (const auto& cell : cells)
    {
        if (cell.index == index)
            return cell.object.get();
    }
    // A row outside the visible range usually has no cell, so callers must expect null.
    return nullptr;
}

std::vector<int> RecyclingList::BoundIndices() const
{
    std::vector<int> out;
    for (const auto& cell : cells)
    {
        if (cell.index >= 0)
            out.push_back(cell.index);
    }
    // Recycling leaves the cells in no particular row order.
    std::sort(out.begin(), out.end());
    return out;
}

void RecyclingList::LateUpdate()
{
    UpdateCells();
}

void RecyclingList::OnDestroy()
{
    cells.clear();
}

} // namespace lumar::ui
