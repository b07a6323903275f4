#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/CSingletonMonobehaviour.h"
#include "game/net/CApiRequest.h"
#include "game/net/CApiResult.h"

namespace ExpansionMap
{

class CurlTransfer;

// The game's only channel to its game server. Requests are queued and sent one at a time as JSON
// POSTs (headers "Content-Type", "apikey", "qx_token", and "qx_request_id" for a request that carries
// an id); Update polls the transfer on libcurl's multi
// interface, so nothing blocks the frame. A request ends in its success callback (with the whole
// response text) or in the error callbacks, in registration order, never both; a typed callback whose
// reply does not read as its acknowledgement ends in the error callbacks as 9011. A transfer that has
// not finished after 10 s of real time (whatever the time scale) is a timeout; its reply is dropped.
//
// Settings: "server.type" (LOCAL, DEV or LIVE; default LOCAL, the game's embedded server on
// loopback), "server.url" (base URL of that type, ending in "/"), "server.api_key" (32 letters and
// digits). None of their values is logged. Logged bodies have their secrets masked (ApiLogText).
class CApiManager : public CSingletonMonobehaviour<CApiManager>
{
public:
    enum class SERVER_TYPE
    {
        LOCAL = 0, // plain HTTP, loopback only
        DEV = 1,   // HTTPS, accepted only with the pinned key of content "ssl/qx-dev-ssl"
        LIVE = 2,  // HTTPS with the ordinary certificate checks
    };
    enum class SEND_STATE
    {
        IDLE = 0,
        PENDING = 1,
    };
    enum class CONNECTION_STATE
    {
        ONLINE = 0,
        OFFLINE = 1,
        CHECKING = 2, // behaves as ONLINE
    };
    using Result = Protocol::Result;
    using ErrorCallback = std::function<void(const Result& result, const CApiRequest& request)>;

    static constexpr double MAX_TIMEOUT = 10.0; // real seconds
    static constexpr const char* kCertificateResource = "ssl/qx-dev-ssl";

    void Awake() override;
    // Loads the development certificate's key.
    void Start() override;
    // Moves the request in flight on, and starts the next one once it has ended.
    void Update() override;

    // Send state IDLE, connection ONLINE; reads the server type, its base URL and the API key from
    // the settings. An address set by SetServerAddress for the type wins over "server.url".
    void Initialize();
    // Queues a request. While OFFLINE it is refused at once: the error callbacks get 9018
    // "KeepOfflinePlay" before this returns. A USER request shows the network-wait popup.
    void send(CApiRequest request, bool is_urgent = false);

    bool IsOffline() const { return currentConnectionState == CONNECTION_STATE::OFFLINE; }
    CONNECTION_STATE ConnectionState() const { return currentConnectionState; }
    void EnableConnectionChecking() { currentConnectionState = CONNECTION_STATE::CHECKING; }
    void RestoreConnectionState() { currentConnectionState = CONNECTION_STATE::ONLINE; }
    // The login token for the "qx_token" header. A token with control characters is refused (logged
    // without its value) and the old one kept.
    void SetUserToken(std::string value);
    bool HasUserToken() const { return !token.empty(); }

    void add_error_callback(ErrorCallback callback);
    void clear_error_callback() { on_error_callback.clear(); }
    std::size_t error_callback_count() const { return on_error_callback.size(); }
    // Empties both queues; the request in flight runs to its end.
    void clear_requests();

    // The network-wait popup, through the hooks (the popup lives on a floor above this one).
    void ShowLoadingIcon();
    void HideLoadingIcon();
    bool IsVisibleLoadingIcon() const { return isVisibleLoadingIcon; }
    // Set by the game root: how the network-wait popup is shown and hidden.
    void SetNetworkWaitHooks(std::function<void()> show, std::function<void()> hide);

    SERVER_TYPE CurrentServerType() const { return currentServerType; }
    int ClientVersion() const { return client_version; }
    // The base URL of a server type (the game root sets the embedded server's LOCAL address).
    void SetServerAddress(SERVER_TYPE type, std::string url);
    // The base URL in use; empty when none is configured.
    std::string ServerAddress() const;
    // The pinned key text of the development certificate; empty until Start (or when unreadable).
    const std::string& PinnedPublicKey() const { return pubkey; }
    // Reads the pinned key from certificate text (Start does this with the content resource).
    bool LoadPinnedCertificate(std::string_view pem);

    // A multipart form posted to the game server outside the queues (the log service's forms): `uri`
    // under the address in use, with the key, the login token and the transport checks of the queued
    // requests. Null, logged, when it cannot be sent.
    std::unique_ptr<CurlTransfer> PostForm(const std::string& uri,
                                           std::vector<std::pair<std::string, std::string>> form) const;

    // True while a request is in flight or queued.
    bool IsBusy() const;
    std::size_t QueuedCount() const { return urgent_api_queue.size() + api_queue.size(); }

    // Debug settings: every request goes to an unreachable address; an extra wait after each transfer.
    bool fake_network_error = false;
    float fake_network_latency = 0.0f; // real seconds

    CApiManager();
    ~CApiManager() override;

private:
    struct InFlight;

    void StartNext();
    void PollInFlight();
    void Finish();
    std::unique_ptr<CurlTransfer> MakeRequest(const CApiRequest& request);
    void OnSuccess(const std::string& response, const CApiRequest& request);
    void on_connection_error(const std::string& text, const CApiRequest& request);
    void on_logic_error(const Result& result, const CApiRequest& request);
    void check_network_loading();
    void CallErrorCallbacks(const Result& result, const CApiRequest& request);

    std::string pubkey;
    SEND_STATE currentSendState = SEND_STATE::IDLE;
    CONNECTION_STATE currentConnectionState = CONNECTION_STATE::ONLINE;
    SERVER_TYPE currentServerType = SERVER_TYPE::LOCAL;
    std::map<SERVER_TYPE, std::string> serverAddr;
    std::map<SERVER_TYPE, std::string> setAddr; // SetServerAddress, kept across Initialize
    int client_version = 1;
    std::string APIKEY;
    std::string token;
    std::deque<CApiRequest> urgent_api_queue;
    std::deque<CApiRequest> api_queue;
    std::vector<ErrorCallback> on_error_callback;
    bool isVisibleLoadingIcon = false;
    std::function<void()> showNetworkWait;
    std::function<void()> hideNetworkWait;

    std::unique_ptr<InFlight> inFlight;
    bool drainingNormal = false; // a run of normal requests goes on before urgent ones
};

} // namespace ExpansionMap
