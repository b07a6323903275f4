#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/services/SDKManager.h"

namespace ExpansionMap
{

class CurlTransfer;
class RefShop;

// The log service's client: a user-master and a login record each time the player object is made
// and a payment record after each verified store purchase, as multipart form posts, one at a time,
// checked every kProcessDelay seconds. The base address is the setting "log_service.live_url" for a
// LIVE hub, else "log_service.dev_url" (each ending in "game_server_100/"); without one the forms go
// to the game server's log path (kServerLogPath, with its key and the login token), and to the local
// event log when no game server is set up or "log_service.game_server" is false. A failed post, or an answer
// that is not 2xx, is logged and dropped.
class ZentManager : public SDKManager::SDKModel
{
public:
    static constexpr float kProcessDelay = 0.5f;
    static constexpr const char* kServerLogPath = "log/game_server_100/";

    struct ZentParams
    {
        std::string m_szGuid;
        std::string m_szUserLevel;
        std::string m_szGuestYn;
        std::string m_szOsCode;
        std::string m_szDeviceId;
        std::string m_szAdId;
        std::string m_szCountry;
        std::string m_szPlatformCode;
        std::string m_szMacAddress;
    };
    using Form = std::vector<std::pair<std::string, std::string>>;
    struct Post
    {
        std::string script;
        Form form;
    };

    ZentManager();
    ~ZentManager() override;
    // Reads the account and device parameters again (a new account after a restart is logged as
    // itself) and starts the queue routine if it is not running yet.
    void Setup();
    void SendUserMasterLog();
    void SendLoginLog();
    void SendPayLog(const std::string& orderId, const RefShop& refShop);
    static std::string GetCountry();

    const ZentParams& params() const { return _zentParams; }
    const std::deque<Post>& queue() const { return _queueRequest; }
    std::string BaseAddress() const;
    // Product name (Korean) and amount with its currency, as the payment form carries them.
    static void GetIAPProductInfo(const RefShop& row, std::string& name, std::string& amount,
                                  std::string& currency);

private:
    void SetParameters();
    void Enqueue(std::string script, Form form);
    lumar::Routine QueueRoutine();
    void StartNext();
    void Finish();

    std::deque<Post> _queueRequest;
    std::unique_ptr<CurlTransfer> _current;
    std::string _currentAddress;
    ZentParams _zentParams;
    bool routineRunning_ = false;
};

} // namespace ExpansionMap
