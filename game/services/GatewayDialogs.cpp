#include "game/services/GatewayDialogs.h"

#include "engine/core/Application.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap::GatewayDialogs
{

void QuitApplication()
{
    if (const auto& quit = CUIManager::hooks().quitApplication)
        quit();
    else
        lumar::Application::Quit(0);
}

void ShowErrorAndQuit(const std::string& titleKey, const std::string& bodyKey)
{
    CPopupDialog::Show_CONFIRM(false, titleKey, bodyKey, [](DIALOG_CALLBACK) { QuitApplication(); });
}

} // namespace ExpansionMap::GatewayDialogs
