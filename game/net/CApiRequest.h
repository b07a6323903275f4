#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ExpansionMap
{

// One queued call of the game server: a path under the base URL, the request message as compact
// JSON and the callback that receives the whole response text on success.
class CApiRequest
{
public:
    enum class REQUEST_OWNER : std::uint8_t
    {
        USER = 0,   // the player's own action: network-wait popup, connection-lost popup
        SYSTEM = 1, // runs silently
    };
    enum class SERVER_TYPE : std::uint8_t
    {
        GATEWAY_SERVER = 0,
        GAME_SERVER = 1,
    };
    enum class REQUEST_TYPE : std::uint8_t
    {
        USERDATA = 0,
        COMMON_DATA = 1,
    };
    using OnApiSuccessCallbackByString = std::function<void(const std::string& response)>;

    // server_type GAME_SERVER and a do-nothing callback.
    CApiRequest(std::string uri, REQUEST_OWNER owner, REQUEST_TYPE type = REQUEST_TYPE::USERDATA);

    // The request body as compact JSON text; empty sends no body.
    void SetPostData(std::string json) { postData = std::move(json); }
    // The success callback; an empty function keeps the do-nothing one.
    void SetCallback(OnApiSuccessCallbackByString callbackResponse);

    std::string uri; // relative to the base URL, ends in "/" ("account/login/")
    std::string postData;
    OnApiSuccessCallbackByString callback;
    REQUEST_OWNER request_owner;
    SERVER_TYPE server_type = SERVER_TYPE::GAME_SERVER;
    REQUEST_TYPE request_type;
};

} // namespace ExpansionMap
