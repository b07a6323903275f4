#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CMainMenuShopPackageCell;
class CPageDotTweener;
class CScrollSnap;
class RefShop;

// The shop's package page: one snapping page per package whose character the player does not own,
// with a row of page dots (one per page, at most ten) or the empty notice. Each time it is shown,
// pages of packages owned meanwhile go; a package whose rewards were handed out goes at once.
class CMainMenuShopPackage : public lumar::Component
{
public:
    static constexpr const char* kPage = "UI/prefabs/scrollcell/Cell_Shop_Package_Content";
    static constexpr int kMaxDots = 10;
    static constexpr float kDotSize = 10.0f;
    static constexpr float kDotSizeOn = 14.0f;

    void Awake() override;
    void OnEnable() override;

    // Removes the page of that package (matched by idx) from the pages, the rows and the dots.
    void RemoveCell(const RefShop& refShop);
    // The snap widget's notices: gliding toward page `index`; a page is about to go.
    void SetPageIndex(int index);
    void OnCellRemoved(int currentCellCount);
    // Drops the pages of packages the player owns now.
    void DropOwned();

    CScrollSnap* snap = nullptr;
    lumar::ui::ScrollRect* scrollRect = nullptr;
    std::vector<const RefShop*> packages;
    std::vector<CMainMenuShopPackageCell*> cellList;
    std::vector<CPageDotTweener*> pageDots;
    lumar::GameObject* obj_indicator = nullptr;
    lumar::GameObject* obj_empty = nullptr;

private:
    void RefreshEmpty();
};

} // namespace ExpansionMap
