#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/base/TypeName.h"
#include "game/protocol/ProtocolJson.h"

namespace ExpansionMap
{

// A 2xx reply whose envelope says success but whose body does not read as the acknowledgement the
// request expects. Thrown by a typed success callback; the server client catches it and reports the
// call as failed (9011) instead of calling the caller.
class UnreadableReply : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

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
    // The body: the compact JSON of a protocol message.
    template <Protocol::Record T> void SetPostData(const T& req) { postData = Protocol::Write(req); }

    // The success callback; an empty function keeps the do-nothing one.
    void SetCallback(OnApiSuccessCallbackByString callbackResponse);
    // A success callback that reads the response text leniently as T and passes it on. A text that
    // does not read as T throws UnreadableReply (the server client reports it as a failure); an
    // empty function still checks the text.
    template <Protocol::Record T> void SetCallback(std::function<void(const T&)> callbackResponse)
    {
        callback = [callbackResponse = std::move(callbackResponse)](const std::string& response)
        {
            Protocol::Parsed<T> read = Protocol::Parse<T>(response);
            if (!read.ok())
                throw UnreadableReply("the reply does not read as " + TypeNameOf<T>() + ": " +
                                      read.error.Describe());
            if (callbackResponse)
                callbackResponse(*read.value);
        };
    }

    // A fresh request id: 32 random hexadecimal digits.
    static std::string NewRequestId();

    std::string uri; // relative to the base URL, ends in "/" ("account/login/")
    std::string postData;
    OnApiSuccessCallbackByString callback;
    REQUEST_OWNER request_owner;
    SERVER_TYPE server_type = SERVER_TYPE::GAME_SERVER;
    REQUEST_TYPE request_type;
    // Sent as header "qx_request_id" when not empty: the server carries out a call once per id, so a
    // resend of the same request (a copy of it) is not carried out twice. Letters, digits, '-', '_'.
    std::string request_id;
    // Set on the copy sent again after a new sign-in that followed an expired token: a copy is
    // never sent again a second time for the same reason.
    bool resent_after_sign_in = false;
    // Sent as header "qx_id_proof" when not empty: the secret whose digest is the platform id the
    // request names (Protocol::IdentityDigest). A secret: never logged.
    std::string id_proof;
};

} // namespace ExpansionMap
