#include "game/root/standin/Screens.h"

#include <utility>

namespace ExpansionMap::standin
{

void CPopupServer::Show(POPUP popupType, bool showCloseButton, Callback callback)
{
    shown = true;
    shownType = popupType;
    shownWithClose = showCloseButton;
    pending = std::move(callback);
}

bool CPopupServer::Press(bool isOK)
{
    if (!shown)
    {
        return false;
    }
    shown = false;
    Callback callback = std::move(pending);
    pending = nullptr;
    if (callback)
    {
        callback(shownType, isOK);
    }
    return true;
}

} // namespace ExpansionMap::standin
