#pragma once

#include <string_view>

namespace ExpansionMap
{

// What a granted master permission sets off for the tester, after the pearl views were told.
class ICheatUser
{
public:
    static constexpr std::string_view kServiceName = "ICheatUser";
    virtual ~ICheatUser() = default;

    // The tester's cheat user.
    virtual void MakeCheatUser() = 0;
    // The main screen's next-fish slot; after MakeCheatUser.
    virtual void ShowNextFishNotice() = 0;
};

} // namespace ExpansionMap
