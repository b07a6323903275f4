/*
 * Queues popup states and hands them to the registry one at a time: Show adds at the back, and
 * Show or Retry takes from the front once no popup is on top.
 */
#include "game/ui/CExclusivePopupManager.h"

#include <algorithm>

#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CExclusivePopupManager::Initialize()
{
    waitingList_.clear();
}

void CExclusivePopupManager::Show(UI_STATE state)
{
    // Only waiting states count as duplicates; one already taken off the list can be queued again.
    if (std::find(waitingList_.begin(), waitingList_.end(), state) != waitingList_.end())
        return;
    waitingList_.push_back(state);
    if (!IsPopupOnTop())
        ShowOldestPopup();
}

void CExclusivePopupManager::ShowOldestPopup()
{
    if (waitingList_.empty())
        return;
    const UI_STATE oldest = waitingList_.front();
    waitingList_.erase(waitingList_.begin());
    if (CUIManager* ui = CUIManager::Get())
        ui->show(oldest);
}

void CExclusivePopupManager::Retry()
{
    if (!waitingList_.empty() && !IsPopupOnTop())
        ShowOldestPopup();
}

bool CExclusivePopupManager::IsPopupOnTop() const
{
    const CUIManager* ui = CUIManager::Get();
    return ui != nullptr && ui->IsPopup();
}

} // namespace ExpansionMap
