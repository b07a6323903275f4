#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <functional>
#include <string>
#include <vector>

namespace lumar
{
class GameObject;
}

namespace lumar::ui
{

class RectTransform;

// Which rows of a uniform list are on screen: rows of `cellSize` with `spacing` between them after
// `paddingStart`, scrolled by `scroll` (how far the content has moved past the view's start).
struct ListWindow
{
    float cellSize = 100;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    // Offset of row `index` from the content's start.
    float RowOffset(int index) const
    {
        return paddingStart + static_cast<float>(index) * (cellSize + spacing);
    }
    float ContentSize(int count) const;
    // First and last visible rows (inclusive) for a view of `viewSize`; first > last when none.
    void VisibleRange(float scroll, float viewSize, int count, int& first, int& last) const;
};

// Implemented by components on a cell: called whenever the list binds the cell to a row.
struct IScrollCell
{
    virtual ~IScrollCell() = default;
    virtual void ScrollCellIndex(int index) = 0;
};

// A scroll list that keeps only enough cell objects for the visible rows and rebinds them as the
// content scrolls. Put it on the viewport object beside a ScrollRect whose content is
// `contentPath`. The cell template is a prefab resource (or an object given with SetTemplate); the
// list instantiates it once as an inactive template copy, then clones cells from that copy.
class RecyclingList : public Component
{
public:
    std::string templatePath;            // prefab resource of a cell
    std::string contentPath = "Content"; // under this object
    bool vertical = true;
    float cellSize = 0; // 0: the template's height (width for horizontal lists)
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    // Called once for the template copy, before any cell is cloned from it.
    std::function<void(GameObject&)> onTemplateReady;
    // Called once for every new cell object.
    std::function<void(GameObject&)> onNewCell;
    // Called on every bind (besides the cells' IScrollCell components).
    std::function<void(GameObject&, int)> onBind;

    RecyclingList() = default;
    RecyclingList(const RecyclingList& other);

    void SetTemplate(GameObject* original);
    // Sets the row count, sizes the content and binds the visible rows.
    void Init(int count);
    void SetCount(int count) { Init(count); }
    int count() const { return count_; }
    // Rebinds every shown cell to its row (data changed).
    void Refresh();
    // Scrolls so that row `index` is at the top (start) of the view.
    void ScrollToIndex(int index);
    // The cell object bound to `index`, or null when that row is not shown.
    GameObject* CellAt(int index) const;
    // Rows currently bound, in cell order.
    std::vector<int> BoundIndices() const;
    // Rebinds cells to the visible rows after a scroll (LateUpdate does this every frame).
    void UpdateCells();

    void LateUpdate() override;
    void OnDestroy() override;

    // Resets the generator of cell names ("Cell_0", "Cell_1", ...) shared by all lists.
    static void ResetCellIds();

private:
    struct Cell
    {
        Weak<GameObject> object;
        int index = -1;
    };
    RectTransform* Content() const;
    GameObject* TemplateCopy();
    ListWindow Window() const;
    void Bind(Cell& cell, int index);
    void Place(GameObject& object, int index);

    int count_ = 0;
    Weak<GameObject> templateOriginal;
    Weak<GameObject> templateCopy;
    std::vector<Cell> cells;
};

} // namespace lumar::ui
