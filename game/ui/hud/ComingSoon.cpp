/*
 * Shows one localized notice as a toast or an OK dialog, choosing anew on each call.
 */
#include "game/ui/hud/ComingSoon.h"

#include "engine/ui/Localization.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CNotificationPool.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kTextKey = "common_coming_soon";
constexpr const char* kIcon = "icon_star";
} // namespace

void ShowComingSoon()
{
    const CUIManager* ui = CUIManager::Get();
    CNotificationPool* toasts = CNotificationPool::Current();
    if (toasts != nullptr && ui != nullptr && !ui->IsPopup())
    {
        // The toast is given the finished text, so the key is looked up here; the dialog below is
        // handed the key itself.
        toasts->Refresh(kIcon, lumar::ui::Localization::Shared().Get(kTextKey), 64.0f, 64.0f);
        return;
    }
    CPopupDialog::Show_OK(false, "", kTextKey, {});
}

} // namespace ExpansionMap
