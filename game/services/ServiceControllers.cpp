#include "game/services/ServiceControllers.h"

#include "game/services/CGatewayPage.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void RegisterServiceControllers()
{
    CUIManager::SetController<CGatewayPage>(UI_STATE::DATA_UI);
}

} // namespace ExpansionMap
