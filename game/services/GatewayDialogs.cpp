#include "game/services/GatewayDialogs.h"

#include "game/base/Service.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IApplication.h"

namespace ExpansionMap::GatewayDialogs
{

void QuitApplication()
{
    Service<IApplication>::Get().Quit();
}

void ShowErrorAndQuit(const std::string& titleKey, const std::string& bodyKey)
{
    CPopupDialog::Show_CONFIRM(false, titleKey, bodyKey, [](DIALOG_CALLBACK) { QuitApplication(); });
}

} // namespace ExpansionMap::GatewayDialogs
