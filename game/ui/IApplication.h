#pragma once

#include <string_view>

namespace ExpansionMap
{

// The application around the screens.
class IApplication
{
public:
    static constexpr std::string_view kServiceName = "IApplication";
    virtual ~IApplication() = default;

    // Ends the game: the quit dialog of the back key, the gateway's fatal dialogs.
    virtual void Quit() = 0;
    // The blurred backdrop under a popup that asks for one, when it opens.
    virtual void MakeBlurTexture() = 0;
};

} // namespace ExpansionMap
