/*
 * Hides the developer tools behind plain functions, so callers compile the same way whether
 * LUMAR_DEV_TOOLS is set or not; without it the bodies shrink to fixed fallback results.
 */
#include "game/root/DeveloperTools.h"

#include "game/userdata/CUser.h"

#if LUMAR_DEV_TOOLS
#include "game/devtools/CDebugConsoleUI.h"
#include "game/devtools/GameTestPanel.h"
#include "game/devtools/GameTestPanelView.h"
#include "game/devtools/scenes/DevelopmentScenes.h"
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
        // Removes a panel left from an earlier tester login when the account now is not a tester.
        CloseDeveloperTools();
    }
    // Outside the tester check, so the console is refreshed for other accounts as well.
    CDebugConsoleUI::CreateDebugConsole().Refresh(user.account());
#else
    (void)user;
#endif
}

bool RegisterTestScenes()
{
#if LUMAR_DEV_TOOLS
    RegisterDevelopmentScenes();
    return true;
#else
    return false;
#endif
}

int TestSceneIndex(std::string_view name)
{
#if LUMAR_DEV_TOOLS
    return DevelopmentSceneIndex(name);
#else
    (void)name;
    return -1;
#endif
}

std::string TestSceneNames()
{
    std::string text;
#if LUMAR_DEV_TOOLS
    for (std::string_view name : DevelopmentSceneNames())
        text += "                     " + std::string(name) + "\n";
#endif
    return text;
}

void CloseDeveloperTools()
{
#if LUMAR_DEV_TOOLS
    // The view goes before the panel, the reverse of the order in OpenDeveloperTools.
    TestPanel::RemoveGameTestPanelView();
    TestPanel::GameTestPanel::TearDown();
#endif
}

} // namespace ExpansionMap
