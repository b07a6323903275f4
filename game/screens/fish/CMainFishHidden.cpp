/*
 * Swaps the hidden-fish page between two panels according to the target index stored in the user
 * data. Awake builds the panels and subscribes to the fish view; from then on both callbacks end
 * in Refresh, which reads the index afresh and hands over to SetFishInfo or SetClear. The weak
 * handle fishView_ doubles as the subscribed flag, and OnDestroy uses it to take the callbacks
 * back.
 */
#include "game/screens/fish/CMainFishHidden.h"

#include "engine/core/GameObject.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/IGameFishView.h"
#include "game/screens/fish/CHiddenFishCompletedPanel.h"
#include "game/screens/fish/CHiddenFishInfoPanel.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

// Reuses a component the object already carries, so a repeated call adds no second one. A null
// object gives null, which callers must check.
template <class T> T* AddOnce(lumar::GameObject* object)
{
    if (object == nullptr)
        return nullptr;
    T* component = object->GetComponent<T>();
    return component != nullptr ? component : &object->AddComponent<T>();
}

} // namespace

void CMainFishHidden::Awake()
{
    ListenToFishView();
    fishInfoPanel = AddOnce<CHiddenFishInfoPanel>(Get("Content"));
    if (fishInfoPanel != nullptr)
        fishInfoPanel->Initialize();
    completedPanel = AddOnce<CHiddenFishCompletedPanel>(Get("Complate"));
    if (completedPanel != nullptr)
        completedPanel->Initialize();
}

void CMainFishHidden::OnEnable()
{
    ListenToFishView();
}

// Runs from Awake and again on each enable, because the fish view may not exist yet at the first
// try. Once fishView_ is set, the early return keeps the callbacks from being added twice.
void CMainFishHidden::ListenToFishView()
{
    if (fishView_)
        return;
    CFishView* view = Service<IGameFishView>::Get().FishView();
    if (view == nullptr)
        return;
    fishView_ = view;
    // The callbacks hold the page weakly, so one that fires after the page is gone does nothing;
    // `this` serves only as the key for Remove.
    lumar::Weak<CMainFishHidden> self(this);
    view->callbackRefreshCurrentCells.Add(this,
                                          [self]
                                          {
                                              if (CMainFishHidden* page = self.get())
                                                  page->callbackRefreshCurrentCells();
                                          });
    view->callbackHiddenFishTargetChanged.Add(this,
                                              [self]
                                              {
                                                  if (CMainFishHidden* page = self.get())
                                                      page->OnHiddenFishTargetChanged();
                                              });
}

void CMainFishHidden::OnDestroy()
{
    if (CFishView* view = fishView_.get())
    {
        view->callbackRefreshCurrentCells.Remove(this);
        view->callbackHiddenFishTargetChanged.Remove(this);
    }
}

void CMainFishHidden::Refresh()
{
    CUser* user = CUser::Current();
    const int idx = user != nullptr ? user->userData().hiddenFish.refFishIdx : 0;
    // Without a user the index is 0. An index of 0, or one without a row, leaves fish null and so
    // leads to the completed panel.
    const RefFish* fish = idx > 0 && RefFish::Exists(idx) ? RefFish::Find(idx) : nullptr;
    if (fish != nullptr)
        SetFishInfo(*fish);
    else
        SetClear();
}

void CMainFishHidden::SetFishInfo(const RefFish& fish)
{
    if (completedPanel != nullptr)
        CUIManager::set_active_obj(&completedPanel->gameObject(), false);
    if (fishInfoPanel == nullptr)
        return;
    // Shown first, so that its countdown can start.
    CUIManager::set_active_obj(&fishInfoPanel->gameObject(), true);
    fishInfoPanel->Refresh(fish);
}

void CMainFishHidden::SetClear()
{
    if (fishInfoPanel != nullptr)
        CUIManager::set_active_obj(&fishInfoPanel->gameObject(), false);
    if (completedPanel == nullptr)
        return;
    CUIManager::set_active_obj(&completedPanel->gameObject(), true);
    completedPanel->Refresh();
}

void CMainFishHidden::callbackRefreshCurrentCells()
{
    // An inactive page skips the redraw here, unlike OnHiddenFishTargetChanged, which refreshes in
    // any state.
    if (gameObject().activeInHierarchy())
        Refresh();
}

} // namespace ExpansionMap
