#include "game/root/DeveloperTools.h"

#include "game/userdata/CUser.h"

#if LUMAR_DEV_TOOLS
#include "game/devtools/CDebugConsoleUI.h"
#include "game/devtools/GameTestPanel.h"
#include "game/devtools/GameTestPanelView.h"
#endif

namespace ExpansionMap
{

void OpenDeveloperTools(CUser& user)
{
#if LUMAR_DEV_TOOLS
    if (user.account().IsTester())
    {
        TestPanel::GameTestPanel::Create(user);
        TestPanel::ShowGameTestPanelView();
    }
    else
    {
        CloseDeveloperTools();
    }
    CDebugConsoleUI::CreateDebugConsole().Refresh(user.account());
#else
    (void)user;
#endif
}

void CloseDeveloperTools()
{
#if LUMAR_DEV_TOOLS
    TestPanel::RemoveGameTestPanelView();
    TestPanel::GameTestPanel::TearDown();
#endif
}

} // namespace ExpansionMap
