/*
 * Writes attribution events to the shared ServiceEventLog as soon as they are reported, with no
 * queue in between. Initialize must come first: it fills the common parameters and sets the flag
 * that the sending methods test, and events reported earlier are dropped. Milestones go out by
 * name through SendTrackEvent, while store purchases and in-game payments add their own fields to
 * the object built by Event. For a payment, the reference tables decide whether the bought content
 * has an event at all.
 */
#include "game/services/AttributionManager.h"

#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/ServiceEventLog.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefAchievement.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefAttendanceContinuity.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefGiftboxReward.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/RefItem.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/tables/RefSkill.h"

namespace ExpansionMap
{
namespace
{

// Indexed by the numeric value of EVENT_TOKEN, so both lists must change together.
// SendStoneLevelUp also relies on the Iceberg entries holding positions 1 to 10.
constexpr std::array<std::string_view, 18> kTokenNames{
    "First_open",  "Iceberg_100", "Iceberg_200",       "Iceberg_300",  "Iceberg_400",   "Iceberg_500",
    "Iceberg_600", "Iceberg_700", "Iceberg_800",       "Iceberg_900",  "Iceberg_1000",  "Login",
    "Splash",      "TurmsAgree",  "TutorialCompleted", "TutorialSkip", "TutorialStart", "MailboxReward_Peral",
};

constexpr const char* kService = "attribution";

template <class Row> std::string TokenOf(const Row* row, int idx)
{
    if (row == nullptr)
    {
        lumar::Log::Error("idx is null: {}", idx);
        return {};
    }
    return row->attribution_event;
}

// Finds the event token of the content that was paid for, choosing the table by contents_type. An
// empty result has two meanings, told apart by known: true means the type is handled but its row
// is missing or has no token, false means the type itself has no event.
std::string CashPaymentToken(const Protocol::CashPaymentAck& ack, bool& known)
{
    using C = Protocol::CashPaymentContent;
    const int idx = ack.contents_idx;
    known = true;
    switch (ack.contents_type)
    {
    case C::PURCHASE_INSTANT_PRODUCT:
        return TokenOf(RefInstantProduct::Find(idx), idx);
    case C::PURCHASE_BOOSTER:
        return TokenOf(RefBooster::Find(idx), idx);
    case C::PURCHASE_CHARACTER:
    {
        // One index can have several reward rows here, and the first one that carries a token
        // speaks for the whole purchase.
        const auto rows = RefShopPackageReward::FindAll(idx);
        lumar::Log::Debug("table.Count: {}", rows.size());
        for (const RefShopPackageReward* row : rows)
        {
            if (!row->attribution_event.empty())
                return row->attribution_event;
        }
        return {};
    }
    case C::PURCHASE_ARTIFACT:
    case C::LEVELUP_ARTIFACT:
        return TokenOf(RefArtifact::Find(idx), idx);
    case C::LEVELUP_SKILL:
        return TokenOf(RefSkill::Find(idx), idx);
    case C::PURCHASE_FISH_TANK:
        return TokenOf(RefItem::Find(idx), idx);
    case C::TAKE_ATTENDANCE_REWARD:
        return TokenOf(RefAttendanceContinuity::FindIdx(idx), idx);
    case C::TAKE_ACHIEVEMENT_REWARD:
    {
        const RefAchievement* found = nullptr;
        if (const CTableManager* tables = CTableManager::Instance())
        {
            // The scan does not stop at a match, so the last row with this idx wins if there are
            // several. Without loaded tables found stays null and TokenOf logs the error.
            for (const RefAchievement& row : tables->achievements)
            {
                if (row.idx == idx)
                    found = &row;
            }
        }
        return TokenOf(found, idx);
    }
    case C::TAKE_VIDEO_REWARD:
    {
        // A video reward's index may belong to either table. The ad-free row is tried first, and
        // the gift box row is used when that one is missing or has an empty token.
        if (const RefADFree* adFree = RefADFree::Find(idx);
            adFree != nullptr && !adFree->attribution_event.empty())
            return adFree->attribution_event;
        if (const RefGiftboxReward* gift = RefGiftboxReward::Find(idx);
            gift != nullptr && !gift->attribution_event.empty())
            return gift->attribution_event;
        return {};
    }
    default:
        known = false;
        lumar::Log::Warning("attribution: a cash payment of type {} (idx {}) has no event", ack.contents_type,
                            idx);
        return {};
    }
}

} // namespace

std::string_view EnumName(AttributionManager::EVENT_TOKEN token)
{
    const auto i = static_cast<std::size_t>(token);
    return i < kTokenNames.size() ? kTokenNames[i] : std::string_view{};
}

void AttributionManager::Initialize(SDKManager& hub)
{
    if (isInit_SDKConfig)
        return;
    SDKModel::Initialize(hub);
    appConfig_.BuildDeploy = std::string(EnumName(hub.config().serverType));
    appConfig_.version = "local-1";
    appConfig_.app_version = lumar::Application::version();
    const bool live = hub.config().serverType == SDKManager::SDK_SERVER_TYPE::LIVE;
    // This has to be set before the first-open event below, because SendTrackEvent drops
    // everything until it is true.
    isInit_SDKConfig = true;
    nlohmann::ordered_json start;
    start["event"] = "sdk_start";
    start["environment"] = live ? "production" : "sandbox";
    ServiceEventLog::Shared().Write(kService, start);
    // First open is an install's, not a process's.
    if (lumar::prefs::PlayerPrefs::GetInt(kFirstOpenKey, 0) == 0)
    {
        SendTrackEvent(EVENT_TOKEN::First_open);
        // The mark is stored after the event is written, so a process that ends between the two
        // reports the first open again at the next start instead of losing it.
        lumar::prefs::PlayerPrefs::SetInt(kFirstOpenKey, 1);
        lumar::prefs::PlayerPrefs::Save();
    }
}

void AttributionManager::SetUserIdx(const Protocol::Account& account)
{
    // An index given before Initialize is not kept for later; the call has to be made again once
    // started.
    if (!isInit_SDKConfig)
    {
        lumar::Log::Debug("attribution: not started; user idx not set");
        return;
    }
    appConfig_.user_idx = std::to_string(account.idx);
}

nlohmann::ordered_json AttributionManager::Event(std::string_view name) const
{
    nlohmann::ordered_json event;
    event["event"] = std::string(name);
    // Empty until SetUserIdx has run, as it is for the first-open event sent from Initialize.
    event["user_id"] = appConfig_.user_idx;
    event["BuildDeploy"] = appConfig_.BuildDeploy;
    event["version"] = appConfig_.version;
    event["app_version"] = appConfig_.app_version;
    return event;
}

void AttributionManager::SendTrackEvent(EVENT_TOKEN token)
{
    SendTrackEvent(EnumName(token));
}

void AttributionManager::SendTrackEvent(std::string_view eventName)
{
    // The empty name covers a token outside the enum, for which EnumName returns nothing.
    if (!isInit_SDKConfig || eventName.empty())
    {
        lumar::Log::Debug("attribution: not started; {} not sent", eventName);
        return;
    }
    ServiceEventLog::Shared().Write(kService, Event(eventName));
}

void AttributionManager::SendPurchaseEvent(const RefShop& row, const std::string& orderId,
                                           bool sandboxReceipt)
{
    if (!isInit_SDKConfig)
    {
        lumar::Log::Debug("attribution revenue: case 1, not started");
        return;
    }
    if (orderId.empty())
    {
        lumar::Log::Debug("attribution revenue: case 2, no order id");
        return;
    }
    if (row.attribution_event.empty())
    {
        lumar::Log::Debug("attribution revenue: case 4, shop {} has no event", row.idx);
        return;
    }
    nlohmann::ordered_json event = Event("purchase");
    event["shop_idx"] = row.idx;
    event["transaction_id"] = orderId;
    // Revenue counts only for a real receipt on a LIVE hub. In the other cases the event is still
    // written, marked as sandbox and without revenue or currency.
    const bool counts = !sandboxReceipt && manager != nullptr &&
                        manager->config().serverType == SDKManager::SDK_SERVER_TYPE::LIVE;
    event["sandbox"] = !counts;
    if (counts)
    {
        // A pearl price takes precedence: the Korean price is used only when price_pearl is 0 or
        // less.
        if (row.price_pearl > 0)
        {
            event["revenue"] = row.price_pearl;
            event["currency"] = "PEARL";
        }
        else
        {
            event["revenue"] = row.price_korean;
            event["currency"] = "KRW";
        }
    }
    // Collects the pearl amounts the purchase brings, as text. A package with PEARL rewards of 500
    // and 100 gives ["500","100"], a plain pearl row gives one entry, and other reward types leave
    // it empty, so the field is omitted.
    nlohmann::ordered_json amounts = nlohmann::ordered_json::array();
    if (row.reward_type == REWARD_TYPE::PACKAGE)
    {
        for (const RefShopPackageReward* reward : RefShopPackageReward::FindAll(row.idx))
        {
            if (reward->reward_type == REWARD_TYPE::PEARL)
                amounts.push_back(std::to_string(reward->reward_quantity));
        }
    }
    else if (row.reward_type == REWARD_TYPE::PEARL)
    {
        amounts.push_back(std::to_string(row.reward_quantity));
    }
    if (!amounts.empty())
        event["change_amount"] = amounts;
    ServiceEventLog::Shared().Write(kService, event);
}

void AttributionManager::SendStoneLevelUp(int stoneLevel)
{
    // Only full hundreds from 100 to 1000 pass, which keeps the cast below on the Iceberg tokens:
    // 300 / 100 = 3 is Iceberg_300, and 350 is ignored. Without the bounds, 0 would become
    // First_open and 1100 would become Login.
    if (stoneLevel < 100 || stoneLevel > 1000 || stoneLevel % 100 != 0)
        return;
    SendTrackEvent(static_cast<EVENT_TOKEN>(stoneLevel / 100));
}

void AttributionManager::SendCashPayment(const Protocol::CashPaymentAck& ack)
{
    if (!isInit_SDKConfig)
    {
        lumar::Log::Debug("attribution cash payment: not started");
        return;
    }
    bool known = false;
    const std::string token = CashPaymentToken(ack, known);
    // CashPaymentToken has already logged a warning for this case.
    if (!known)
        return;
    // The token only decides whether an event is written; its value is not among the fields below.
    if (token.empty())
    {
        lumar::Log::Debug("attribution cash payment: no event for type {} idx {} (cash {}, income {})",
                          ack.contents_type, ack.contents_idx, ack.currentCash, ack.incomeCash);
        return;
    }
    nlohmann::ordered_json event = Event("cash_payment");
    event["contents_type"] = ack.contents_type;
    event["contents_idx"] = ack.contents_idx;
    event["change_amount"] = std::to_string(ack.incomeCash);
    ServiceEventLog::Shared().Write(kService, event);
}

} // namespace ExpansionMap
