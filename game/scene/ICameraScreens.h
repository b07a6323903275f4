#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{

// What the orbit camera and the camera presets ask of the screens above.
class ICameraScreens
{
public:
    static constexpr std::string_view kServiceName = "ICameraScreens";
    virtual ~ICameraScreens() = default;

    // This pointer (a touch's finger id; -1 the mouse pointer) is over a UI element.
    virtual bool IsPointerOverUI(int pointerId) = 0;
    // Name of the UI's selected element; empty when none is selected.
    virtual std::string SelectedUIName() = 0;
    // The main menu is open (the camera presets then take their menu view).
    virtual bool IsMenuOpen() = 0;
};

} // namespace ExpansionMap
