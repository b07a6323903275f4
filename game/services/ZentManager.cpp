/*
 * Turns user, login and payment events into forms and delivers them one at a time from a queue.
 * The Send methods fill the shared parameters if needed and only enqueue; a coroutine started by
 * Setup wakes at a fixed interval, finishes the running transfer and starts the next. StartNext
 * picks the destination for each form: the configured log address, else the game server, else the
 * local event log. Until Setup has run, forms collect in the queue and nothing is sent.
 */
#include "game/services/ZentManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Localization.h"
#include "game/net/CApiManager.h"
#include "game/net/CurlTransfer.h"
#include "game/services/ServiceEventLog.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

// Constructor and destructor are defined here because the header only declares CurlTransfer, and
// destroying the unique_ptr member needs the complete type.
ZentManager::ZentManager() = default;
ZentManager::~ZentManager() = default;

// Falls back to "US" both when no hub exists and when its region is empty, so the form field is
// never blank.
std::string ZentManager::GetCountry()
{
    const SDKManager* hub = SDKManager::Existing();
    return hub != nullptr && !hub->config().region.empty() ? hub->config().region : "US";
}

// A missing hub counts as not LIVE and gives the development address. The result may be empty,
// which StartNext takes as the sign to use another destination.
std::string ZentManager::BaseAddress() const
{
    const bool live = manager != nullptr && manager->config().serverType == SDKManager::SDK_SERVER_TYPE::LIVE;
    return lumar::Settings::GetString(live ? "log_service.live_url" : "log_service.dev_url");
}

void ZentManager::Setup()
{
    // Emptying the struct is what makes SetParameters read the account again, since it returns
    // early once the guid is filled.
    _zentParams = {};
    SetParameters();
    // The flag keeps a repeated Setup from starting a second routine on the same queue and
    // transfer.
    if (!routineRunning_)
    {
        routineRunning_ = true;
        StartCoroutine(QueueRoutine());
    }
}

// Fills the parameters once per Setup. Without a current user the guid becomes "0", which also
// counts as filled, so the account and level sent stay those of the first fill until Setup runs
// again.
void ZentManager::SetParameters()
{
    if (!_zentParams.m_szGuid.empty())
        return;
    CUser* user = CUser::Current();
    _zentParams.m_szGuid = user != nullptr ? std::to_string(user->account().idx) : "0";
    _zentParams.m_szUserLevel = user != nullptr ? std::to_string(user->userData().stone.level) : "0";
    _zentParams.m_szGuestYn = "1";
    _zentParams.m_szPlatformCode = "0";
    _zentParams.m_szOsCode = "0";
    // The desktop has no advertising id, device id or Wi-Fi MAC address to give.
    _zentParams.m_szDeviceId = "0";
    _zentParams.m_szAdId = "0";
    _zentParams.m_szCountry = GetCountry();
    _zentParams.m_szMacAddress = "0";
}

// The values are copied into the form here, so a form already queued keeps its account even if
// Setup changes the parameters before it is sent.
void ZentManager::SendUserMasterLog()
{
    SetParameters();
    const ZentParams& p = _zentParams;
    Enqueue("cs_zent_user_master.php", {{"guid", p.m_szGuid},
                                        {"user_lv", p.m_szUserLevel},
                                        {"guestyn", p.m_szGuestYn},
                                        {"oscode", p.m_szOsCode},
                                        {"deviceid", p.m_szDeviceId},
                                        {"adid", p.m_szAdId},
                                        {"country", p.m_szCountry},
                                        {"platformcode", p.m_szPlatformCode}});
}

void ZentManager::SendLoginLog()
{
    SetParameters();
    const ZentParams& p = _zentParams;
    Enqueue("cs_zent_login_log.php", {{"guid", p.m_szGuid},
                                      {"deviceid", p.m_szDeviceId},
                                      {"macaddress", p.m_szMacAddress},
                                      {"adid", p.m_szAdId},
                                      {"platformcode", p.m_szPlatformCode},
                                      {"oscode", p.m_szOsCode}});
}

// Clears name and amount first; the currency is set in both branches at the end. The name can stay
// empty, for example when a character package has no character reward or its fish is not found,
// and SendPayLog then sends "0" in its place.
void ZentManager::GetIAPProductInfo(const RefShop& row, std::string& name, std::string& amount,
                                    std::string& currency)
{
    name.clear();
    amount.clear();
    auto& texts = lumar::ui::Localization::Shared();
    if (row.reward_type == REWARD_TYPE::CHARACTER)
    {
        for (const RefShopPackageReward* reward : RefShopPackageReward::FindAll(row.idx))
        {
            // Other rewards of the package are passed over; the first character reward decides the
            // name and ends the search, even if its fish is missing.
            if (reward->reward_type != REWARD_TYPE::CHARACTER)
                continue;
            if (const RefFish* fish = RefFish::Find(reward->reward_idx))
                name = texts.Get(fish->textcode_name, "ko");
            break;
        }
    }
    else
    {
        const std::string arg = row.name_arg0.empty() ? std::string() : texts.Get(row.name_arg0);
        name = texts.Get(row.name, "ko");
        // Only the first placeholder is replaced, and its three characters give way to the
        // argument: "Pack {0}" with "10" becomes "Pack 10".
        if (const auto at = name.find("{0}"); at != std::string::npos)
            name.replace(at, 3, arg);
    }
    if (row.purchase_currency == SHOP_PURCHASE_CURRENCY::PEARL)
    {
        amount = std::to_string(row.price_pearl);
        currency = "PEARL";
    }
    else
    {
        amount = fmt::format("{}", row.price_korean);
        currency = "KRW";
    }
}

// Empty order id, item name and amount are sent as "0"; the product id goes out as the table holds
// it.
void ZentManager::SendPayLog(const std::string& orderId, const RefShop& refShop)
{
    SetParameters();
    std::string name;
    std::string amount;
    std::string currency;
    GetIAPProductInfo(refShop, name, amount, currency);
    const ZentParams& p = _zentParams;
    Enqueue("cs_zent_pay_log.php", {{"guid", p.m_szGuid},
                                    {"platformcode", p.m_szPlatformCode},
                                    {"oscode", p.m_szOsCode},
                                    {"storetype", "0"},
                                    {"orderid", orderId.empty() ? "0" : orderId},
                                    {"itemcode", refShop.product_id_google},
                                    {"itemname", name.empty() ? "0" : name},
                                    {"currencycode", currency},
                                    {"amount", amount.empty() ? "0" : amount},
                                    {"paycountry", GetCountry()}});
}

void ZentManager::Enqueue(std::string script, Form form)
{
    lumar::Log::Debug("zent - queued {}", script);
    _queueRequest.push_back({std::move(script), std::move(form)});
}

lumar::Routine ZentManager::QueueRoutine()
{
    // The first wait gives forms queued right after Setup about half a second before the first is
    // taken.
    co_await lumar::WaitForSecondsRealtime{kProcessDelay};
    while (true)
    {
        // Finishing comes before starting, so a completed transfer frees its place for the next
        // form in the same round. A running transfer blocks the queue, which keeps the forms in
        // order.
        if (_current != nullptr && _current->Poll())
            Finish();
        if (_current == nullptr && !_queueRequest.empty())
            StartNext();
        co_await lumar::WaitForSecondsRealtime{kProcessDelay};
    }
}

void ZentManager::StartNext()
{
    // Moved out before pop_front destroys the element. From here the form is out of the queue, so
    // a failure later does not bring it back.
    Post post = std::move(_queueRequest.front());
    _queueRequest.pop_front();
    const std::string base = BaseAddress();
    // The game server is considered only when no log address is configured and the setting allows
    // it, which it does by default.
    CApiManager* server = base.empty() && lumar::Settings::GetBool("log_service.game_server", true)
                              ? CApiManager::KeptInstance()
                              : nullptr;
    if (server != nullptr && !server->ServerAddress().empty())
    {
        _currentAddress = kServerLogPath + post.script;
        _current = server->PostForm(_currentAddress, std::move(post.form));
        return;
    }
    if (base.empty())
    {
        nlohmann::ordered_json fields;
        fields["event"] = post.script;
        for (const auto& [name, value] : post.form)
            fields[name] = value;
        // Writing locally leaves _current null, so nothing needs polling and the next round takes
        // the next form: three queued forms take three rounds.
        ServiceEventLog::Shared().Write("log_service", fields);
        return;
    }
    CurlTransfer::Options options;
    // Joined without a separator, so the configured base must end in a slash. The address is kept
    // for the message in Finish.
    _currentAddress = base + post.script;
    options.url = _currentAddress;
    options.form = std::move(post.form);
    _current = std::make_unique<CurlTransfer>(options);
}

void ZentManager::Finish()
{
    const CurlTransfer::Reply& reply = _current->reply();
    if (reply.networkFailed)
        lumar::Log::Error("zent - send failed: {}", reply.failure);
    else if (reply.status < 200 || reply.status >= 300)
        lumar::Log::Error("zent - send failed with HTTP {}", reply.status);
    else
        lumar::Log::Debug("zent - Send Log Complete!\n{}", _currentAddress);
    // The reply is a reference into the transfer, so the transfer may be released only after the
    // last use of it. The null pointer then lets StartNext run.
    _current.reset();
}

} // namespace ExpansionMap
