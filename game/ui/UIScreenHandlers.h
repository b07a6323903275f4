#pragma once

namespace ExpansionMap
{

// A screen controller that answers the back key while its screen is on top of the back-key stack.
class IUIBackKeyHandler
{
public:
    virtual ~IUIBackKeyHandler() = default;
    virtual void OnClose() = 0;
};

// A popup controller that answers a click on the dim blocker behind it while it is on top.
class IUIPopupBackHandler
{
public:
    virtual ~IUIPopupBackHandler() = default;
    virtual void OnPopupback() = 0;
};

} // namespace ExpansionMap
