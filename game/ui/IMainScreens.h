#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the screen registry asks of the HUD above it.
class IMainScreens
{
public:
    static constexpr std::string_view kServiceName = "IMainScreens";
    virtual ~IMainScreens() = default;

    // The player exists: sets up the main screens (CMainTop, CMainUI, CMainDefault, CNotificationPool).
    virtual void InitializeMainScreens() = 0;
    // Whether the main menu is open (the back key closes it first).
    virtual bool IsMainMenuOpen() = 0;
    // An action scene starts: the idle view without its bottom bar.
    virtual void ShowDefaultForActionScene() = 0;
    // An action scene ended: the bottom bar back, the camera left where the scene put it.
    virtual void RestoreDefaultAfterActionScene() = 0;
    // A tutorial is about to start: the next-fish slot hides.
    virtual void ReadyToTutorial() = 0;
};

} // namespace ExpansionMap
