#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/protocol/Records.h"

namespace ExpansionMap
{

// What the option and about popups ask of higher floors: the game server's play data, the restart
// after a cloud load and the ads opt-out popup.
class IOptionActions
{
public:
    static constexpr std::string_view kServiceName = "IOptionActions";
    virtual ~IOptionActions() = default;

    using PlaydataCallback = std::function<void(const std::vector<Protocol::UserPlayData>&)>;

    // Asks the server for the play data it holds (a player's request). Failures reach the server
    // client's own dialogs and never the callback.
    virtual void LoadPlaydata(PlaydataCallback callback) = 0;
    // Writes the local save at once and uploads every map's data; `done` runs on the acknowledgement.
    virtual void SavePlaydata(std::function<void()> done) = 0;
    // Whether the server client talks to the development server.
    virtual bool IsDevServer() = 0;
    // Reloads the game from the local save.
    virtual void RestartGame() = 0;
    // Shows the ads opt-out popup, which brings the about popup back when it closes.
    virtual void ShowAdsOut() = 0;
};

} // namespace ExpansionMap
