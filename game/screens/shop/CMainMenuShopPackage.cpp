/*
 * Builds one snapping page for each package row in Awake and afterwards only takes pages away. The
 * packages, cellList and pageDots vectors are kept in step: page i shows packages[i], and dot i
 * stands for it as long as there are enough dots. RemoveCell drops the cell and its row first and
 * then lets the snap widget remove the page, whose notice trims the dots. OnEnable compares the
 * pages with a fresh package list and removes those no longer offered.
 */
#include "game/screens/shop/CMainMenuShopPackage.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/shop/CMainMenuShopPackageCell.h"
#include "game/screens/shop/CPageDotTweener.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefShop.h"
#include "game/ui/CUIManager.h"
#include "game/ui/widgets/CScrollSnap.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kIndicator = "Viewport/Cell_Shop_Package/Indicator";

lumar::GameObject* Child(const lumar::Component& owner, const std::string& path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

} // namespace

void CMainMenuShopPackage::Awake()
{
    obj_indicator = Child(*this, kIndicator);
    obj_empty = Child(*this, "Viewport/Cell_Shop_Package/Cell_Empty");
    // Leaving here keeps snap null and the lists empty, so later calls to DropOwned and RemoveCell
    // find nothing to do.
    if (obj_indicator == nullptr)
    {
        lumar::Log::Error("package shop: no {}", kIndicator);
        return;
    }
    snap = &EngineUtil::AddComponentOnce<CScrollSnap>(*obj_indicator);
    lumar::Weak<CMainMenuShopPackage> self(this);
    snap->OnSnapMoving = [self](int index)
    {
        if (CMainMenuShopPackage* view = self.get())
            view->SetPageIndex(index);
    };
    snap->OnCellRemoved = [self](int count)
    {
        if (CMainMenuShopPackage* view = self.get())
            view->OnCellRemoved(count);
    };
    if (lumar::GameObject* scroll = Child(*this, std::string(kIndicator) + "/SoftMask/ScrollView"))
        scrollRect = scroll->GetComponentInParent<lumar::ui::ScrollRect>();

    CUser* user = CUser::Current();
    if (user != nullptr && !user->isDestroyed())
        packages = ShopProducts::PackageList(user->userData());
    if (!packages.empty())
    {
        lumar::GameObject* page =
            lumar::Resources::Exists(kPage) ? lumar::Resources::Instantiate(kPage, &transform()) : nullptr;
        if (page == nullptr)
        {
            lumar::Log::Error("package shop: the page {} does not load", kPage);
            // With the rows cleared, the code below keeps no dots and RefreshEmpty shows the
            // notice instead of an empty strip.
            packages.clear();
        }
        else
        {
            // The instance is only a pattern for the copies. It is switched off before copying,
            // each page is switched on in the loop below, and the pattern is destroyed.
            page->SetActive(false);
            snap->CreateCellsByPrefab(page, static_cast<int>(packages.size()));
            lumar::GameObject::Destroy(page);
        }
    }
    if (snap->panel != nullptr)
    {
        lumar::Transform& strip = snap->panel->transform();
        // Both limits are needed: the strip may hold a different number of children than there are
        // rows.
        for (int i = 0; i < strip.childCount() && i < static_cast<int>(packages.size()); ++i)
        {
            lumar::GameObject& object = strip.GetChild(i)->gameObject();
            object.SetActive(true);
            auto& cell = EngineUtil::AddComponentOnce<CMainMenuShopPackageCell>(object);
            // If the page is enabled before this call, its Refresh finds no row and returns;
            // Initialize gives it the row and draws it.
            cell.Initialize(packages[static_cast<std::size_t>(i)]);
            cellList.push_back(&cell);
        }
        snap->RefreshChildren();
    }

    std::vector<CPageDotTweener*> dots;
    // The dot objects are numbered from 1. Each is looked for under SoftMask first and then
    // directly under the indicator, and a missing number is skipped.
    for (int i = 1; i <= kMaxDots; ++i)
    {
        lumar::GameObject* dot = Child(*this, std::string(kIndicator) + "/SoftMask/Scroll_Number/Img_ (" +
                                                  std::to_string(i) + ")");
        if (dot == nullptr)
            dot = Child(*this, std::string(kIndicator) + "/Scroll_Number/Img_ (" + std::to_string(i) + ")");
        if (dot == nullptr)
            continue;
        dot->SetActive(false);
        dots.push_back(&EngineUtil::AddComponentOnce<CPageDotTweener>(*dot));
    }
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
        // With 3 packages and ten dots, dots 0 to 2 are switched on and kept and the other seven
        // are destroyed. With 12 packages all ten are kept and the last two pages have no dot.
        if (i < packages.size())
        {
            dots[i]->gameObject().SetActive(true);
            pageDots.push_back(dots[i]);
        }
        else
            lumar::GameObject::Destroy(&dots[i]->gameObject());
    }
    RefreshEmpty();
}

void CMainMenuShopPackage::OnEnable()
{
    DropOwned();
}

void CMainMenuShopPackage::DropOwned()
{
    CUser* user = CUser::Current();
    // Without a live user ownership cannot be judged, so the pages stay as they are.
    if (user == nullptr || user->isDestroyed())
        return;
    const std::vector<const RefShop*> offered = ShopProducts::PackageList(user->userData());
    // This has to be a copy, because RemoveCell erases from packages while the loop runs.
    const std::vector<const RefShop*> shown = packages;
    for (const RefShop* row : shown)
        if (std::find(offered.begin(), offered.end(), row) == offered.end())
            RemoveCell(*row);
}

void CMainMenuShopPackage::RemoveCell(const RefShop& refShop)
{
    // The match is by idx and not by address, so the caller may pass any RefShop object that
    // describes the same package. If no page matches, nothing changes.
    auto cell = std::find_if(cellList.begin(), cellList.end(),
                             [&](const CMainMenuShopPackageCell* c)
                             { return c->refShop != nullptr && c->refShop->idx == refShop.idx; });
    if (cell == cellList.end())
        return;
    // The pointer is taken out before the erase, which makes the iterator invalid.
    CMainMenuShopPackageCell* page = *cell;
    cellList.erase(cell);
    std::erase_if(packages, [&](const RefShop* row) { return row->idx == refShop.idx; });
    if (snap != nullptr)
        snap->RemoveCell(&page->gameObject());
    else
        lumar::GameObject::Destroy(&page->gameObject());
    RefreshEmpty();
}

void CMainMenuShopPackage::SetPageIndex(int index)
{
    for (std::size_t i = 0; i < pageDots.size(); ++i)
    {
        const lumar::ui::Image* image = pageDots[i]->gameObject().GetComponent<lumar::ui::Image>();
        glm::vec4 color = image != nullptr ? image->color : glm::vec4(1.0f);
        // With three dots and index 1, the middle dot gets alpha 1 and size 14, the outer two
        // alpha 0.5 and size 10. An index past the last dot leaves them all dim.
        const bool on = static_cast<int>(i) == index;
        color.a = on ? 1.0f : 0.5f;
        const float size = on ? kDotSizeOn : kDotSize;
        pageDots[i]->SetTargetProperty(color, {size, size});
    }
}

void CMainMenuShopPackage::OnCellRemoved(int)
{
    // The row is dropped before the page goes: the dots follow the rows left.
    while (pageDots.size() > packages.size())
    {
        lumar::GameObject::Destroy(&pageDots.back()->gameObject());
        pageDots.pop_back();
    }
}

void CMainMenuShopPackage::RefreshEmpty()
{
    // The notice is a sibling of the indicator and not its child, so it can show while the
    // indicator is off.
    CUIManager::set_active_obj(obj_indicator, !packages.empty());
    CUIManager::set_active_obj(obj_empty, packages.empty());
}

} // namespace ExpansionMap
