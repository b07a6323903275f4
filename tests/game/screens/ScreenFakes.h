#pragma once

#include <functional>
#include <string>

#include "game/screens/IServerPopupActions.h"
#include "game/screens/ITermsActions.h"

namespace ExpansionMap::testing
{

// Stand-ins for what the screens ask of higher floors: each call runs the test's function when one
// is set and otherwise does nothing.
struct FakeServerPopupActions : IServerPopupActions
{
    std::function<void()> changeAccount;
    std::function<void()> openStore;
    void ChangeAccount() override
    {
        if (changeAccount)
            changeAccount();
    }
    void OpenStore() override
    {
        if (openStore)
            openStore();
    }
};

struct FakeTermsActions : ITermsActions
{
    std::function<void()> sendAgreeEvent;
    std::function<void(const std::string&)> openUrl;
    void SendAgreeEvent() override
    {
        if (sendAgreeEvent)
            sendAgreeEvent();
    }
    void OpenUrl(const std::string& url) override
    {
        if (openUrl)
            openUrl(url);
    }
};

} // namespace ExpansionMap::testing
