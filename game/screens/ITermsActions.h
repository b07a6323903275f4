#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{

// What the terms agreement asks of higher floors.
class ITermsActions
{
public:
    static constexpr std::string_view kServiceName = "ITermsActions";
    virtual ~ITermsActions() = default;

    // The player agreed: the attribution event TurmsAgree.
    virtual void SendAgreeEvent() = 0;
    // A policy page's button: opens `url` in the system browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace ExpansionMap
