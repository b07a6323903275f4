#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the server popup's confirm button sets off on higher floors.
class IServerPopupActions
{
public:
    static constexpr std::string_view kServiceName = "IServerPopupActions";
    virtual ~IServerPopupActions() = default;

    // The account-change popup was confirmed: moves this device to the other account
    // (CSocialManager::ChangeAccount).
    virtual void ChangeAccount() = 0;
    // The update popup was confirmed: the game's store page.
    virtual void OpenStore() = 0;
};

} // namespace ExpansionMap
