/*
 * Loads the JSON content tables into memory and checks payments and reward claims against their
 * rows. Loading is all or nothing: the small readers throw TableError at a fault, and Load turns
 * it into nullopt with a message. Rows are filed under type, idx and level, and income rows also
 * carry a claim that says how soon, or whether, they may be taken again. Lookups afterwards only
 * read, and return pointers into the book's own maps, which must not outlive the book.
 */
#include "server/api/PriceBook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/protocol/Envelope.h"
#include "game/protocol/ProtocolJson.h"

namespace lumar::server
{
namespace
{
namespace P = ExpansionMap::Protocol;
using Json = nlohmann::json;
using Content = P::CashPaymentContent;

// A table's fault, named for the log and for Create's error.
struct TableError
{
    std::string what;
};

Json ReadTable(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TableError{path.string() + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text comes back as a discarded value, so it ends in
    // the same TableError as a table that is no array.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array())
        throw TableError{path.string() + ": not a JSON array"};
    return json;
}

// Accepts a whole number written as a float, so 5.0 reads as 5 while 5.5 fails the load. The bound
// of 9.0e15 lies just below 2^53, where doubles still hold each whole number exactly. A row that
// is no object has no columns and fails too.
std::int64_t Integer(const Json& row, const char* column, const std::string& table)
{
    const auto it = row.find(column);
    if (it != row.end() && it->is_number_integer())
        return it->get<std::int64_t>();
    if (it != row.end() && it->is_number_float())
    {
        const double d = it->get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
    }
    throw TableError{table + ": a row without a whole number in " + column};
}

double Number(const Json& row, const char* column, const std::string& table)
{
    const auto it = row.find(column);
    if (it == row.end() || !it->is_number() || !std::isfinite(it->get<double>()))
        throw TableError{table + ": a row without a number in " + column};
    return it->get<double>();
}

std::string Text(const Json& row, const char* column, const std::string& table)
{
    const auto it = row.find(column);
    if (it == row.end() || !it->is_string())
        throw TableError{table + ": a row without a text in " + column};
    return it->get<std::string>();
}

// Names are matched exactly, including case. A name outside the map fails the load; it does not
// fall back to UNKNOWN.
int RewardTypeNumber(const std::string& name, const std::string& table)
{
    static const std::map<std::string, P::REWARD_TYPE> kNames{
        {"INSTANT_PRODUCT", P::REWARD_TYPE::INSTANT_PRODUCT},
        {"CHARACTER", P::REWARD_TYPE::CHARACTER},
        {"PEARL", P::REWARD_TYPE::PEARL},
        {"PACKAGE", P::REWARD_TYPE::PACKAGE},
        {"GEM", P::REWARD_TYPE::GEM},
        {"BOOSTER", P::REWARD_TYPE::BOOSTER},
        {"VITALITY", P::REWARD_TYPE::VITALITY},
        {"MIDAS_TAP", P::REWARD_TYPE::MIDAS_TAP},
        {"UNKNOWN", P::REWARD_TYPE::UNKNOWN},
    };
    const auto it = kNames.find(name);
    if (it == kNames.end())
        throw TableError{table + ": unknown reward type " + name};
    return static_cast<int>(it->second);
}

// Where each payment type finds its rows.
struct PricedTable
{
    // Also the first part of the price key, so two tables with the same type share one set of
    // prices.
    int contentsType;
    const char* file; // under Table/
    const char* priceColumn;
    // Levels are recorded per type, so tables that share a type must agree on having this column
    // or not.
    const char* levelColumn;  // nullptr: no levels
    const char* rewardColumn; // income tables: the column that must say PEARL
};

// A file may serve several types, as the artifact levels do, and a type may draw on several files,
// as the video reward does. Load tells the two video tables apart by file name, so renaming one
// here means changing the comparison there as well.
constexpr PricedTable kTables[] = {
    {Content::PURCHASE_INSTANT_PRODUCT, "main/main_instant_product.json", "cost", nullptr, nullptr},
    {Content::PURCHASE_BOOSTER, "main/main_booster.json", "cost", nullptr, nullptr},
    {Content::PURCHASE_CHARACTER, "common/shop.json", "price_pearl", nullptr, nullptr},
    {Content::PURCHASE_ARTIFACT, "main/main_artifact_level.json", "cost", "level", nullptr},
    {Content::LEVELUP_ARTIFACT, "main/main_artifact_level.json", "cost", "level", nullptr},
    {Content::LEVELUP_SKILL, "main/main_skill_level.json", "cost", "level", nullptr},
    {Content::PURCHASE_FISH_TANK, "main/main_item.json", "price", nullptr, nullptr},
    {Content::TAKE_ATTENDANCE_REWARD, "main/main_attendance_continuity.json", "value", "day", "type"},
    {Content::TAKE_ACHIEVEMENT_REWARD, "main/main_achievement.json", "reward_value", "step", "reward_type"},
    {Content::TAKE_VIDEO_REWARD, "main/main_ad_free.json", "reward_value", nullptr, "reward_type"},
    {Content::TAKE_VIDEO_REWARD, "main/main_giftbox_reward.json", "amount", nullptr, "type"},
};
constexpr std::int64_t kDayMs = 86'400'000;
// Grants come this much sooner than the game's own timers allow: its clock trails the server's by
// the latency of the login that set it, and a request may wait in the game's queue.
constexpr std::int64_t kClockSlackMs = 5 * 60 * 1000;

// Turns a wait in seconds into milliseconds less the slack, never below zero. A wait of 600
// seconds becomes 600,000 - 300,000 = 300,000 ms; one of five minutes or less becomes 0.
std::int64_t IntervalMs(double seconds)
{
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds * 1000.0) - kClockSlackMs);
}

// The shortest cool-downs the artifacts allow: 1 minus the largest cool-time decrease of all
// cool-time artifacts at their highest levels.
double SmallestCooldownFactor(const Json& artifacts, const Json& levels)
{
    // Holds the cool-time artifacts by idx, so that level rows of other artifacts are passed over
    // below.
    std::map<std::int64_t, double> best;
    for (const Json& row : artifacts)
        if (row.is_object() && row.value("skill_kind", "") == "SKILL_COOLTIME_DECREASE")
            best[Integer(row, "idx", "main_artifact")] = 0.0;
    for (const Json& row : levels)
    {
        const auto it = best.find(Integer(row, "idx", "main_artifact_level"));
        // Keeps the largest decrease whatever the order of the level rows. Starting from 0, a
        // negative decrease has no effect.
        if (it != best.end())
            it->second = std::max(it->second, Number(row, "cooltime_decrease", "main_artifact_level"));
    }
    double decrease = 0.0;
    for (const auto& [idx, value] : best)
        decrease += value;
    // Decreases add up across artifacts: best values of 0.1 and 0.25 give a factor of 0.65. The
    // clamp keeps a sum above 1 from producing a negative wait.
    return std::clamp(1.0 - decrease, 0.0, 1.0);
}

// The gift box's wait between two boxes in seconds: the default box row's, else the first's.
double GiftboxWaitSeconds(const Json& boxes)
{
    // The first object row is taken as a fallback, then replaced by the first row marked as
    // default; further default rows change nothing.
    const Json* chosen = nullptr;
    for (const Json& row : boxes)
        if (row.is_object() &&
            (!chosen || (row.value("is_default", 0) == 1 && chosen->value("is_default", 0) != 1)))
            chosen = &row;
    if (!chosen)
        throw TableError{"main_giftbox: no rows"};
    return Number(*chosen, "wait_time", "main_giftbox");
}
} // namespace

bool PriceBook::IsIncome(int contentsType)
{
    return contentsType == Content::TAKE_ATTENDANCE_REWARD ||
           contentsType == Content::TAKE_ACHIEVEMENT_REWARD || contentsType == Content::TAKE_VIDEO_REWARD;
}

// The purchase and level-up types are tested as one numeric range, so a constant placed between
// its two ends counts as known without a change here.
bool PriceBook::IsKnownType(int contentsType)
{
    return (contentsType >= Content::PURCHASE_INSTANT_PRODUCT &&
            contentsType <= Content::PURCHASE_FISH_TANK) ||
           IsIncome(contentsType);
}

std::optional<PriceBook> PriceBook::Load(const std::string& contentDir, std::string* error)
{
    const std::filesystem::path root(contentDir);
    PriceBook book;
    try
    {
        // Caches tables by file name, because kTables names some files more than once and the shop
        // table is needed again after the loop.
        std::map<std::string, Json> loaded;
        // The factor is needed before the main loop, since both the gift box wait and the video
        // cool-downs are scaled by it.
        const double factor = SmallestCooldownFactor(ReadTable(root / "Table/main/main_artifact.json"),
                                                     ReadTable(root / "Table/main/main_artifact_level.json"));
        const std::int64_t giftboxMs =
            IntervalMs(GiftboxWaitSeconds(ReadTable(root / "Table/main/main_giftbox.json")) * factor);
        for (const PricedTable& t : kTables)
        {
            // fresh is true only for the first entry that names the file; later ones reuse the
            // parsed rows.
            auto [it, fresh] = loaded.try_emplace(t.file);
            if (fresh)
                it->second = ReadTable(root / "Table" / t.file);
            // Set before the rows are read, so a type with an empty table is still known to Match,
            // which then finds no price for it.
            book.levelled[t.contentsType] = t.levelColumn != nullptr;
            for (const Json& row : it->second)
            {
                if (!row.is_object())
                    throw TableError{std::string(t.file) + ": a row that is not an object"};
                const auto idx = static_cast<std::int32_t>(Integer(row, "idx", t.file));
                // Tables without a level column file their rows under level 0, and Match
                // substitutes the same 0 when it looks them up.
                const auto level =
                    t.levelColumn ? static_cast<std::int32_t>(Integer(row, t.levelColumn, t.file)) : 0;
                PriceRow price;
                price.secret = Text(row, "_secret", t.file);
                price.cash = Integer(row, t.priceColumn, t.file);
                if (t.rewardColumn)
                    price.paysPearls = Text(row, t.rewardColumn, t.file) == "PEARL";
                const std::string file = t.file;
                // The claim's key decides which rewards share a wait. All attendance days share
                // one key, and a day of 86,400 seconds less the slack leaves 23 hours 55 minutes.
                // Achievements get a key per idx and step, such as achievement:4:2, and count
                // once. Each ad row waits on its own key, while all gift box rewards share one.
                if (t.contentsType == Content::TAKE_ATTENDANCE_REWARD)
                    price.claim = IncomeClaim{"attendance", IntervalMs(kDayMs / 1000), false};
                else if (t.contentsType == Content::TAKE_ACHIEVEMENT_REWARD)
                    price.claim =
                        IncomeClaim{"achievement:" + std::to_string(idx) + ":" + std::to_string(level),
                                    IncomeClaim::kOnce, false};
                else if (file == "main/main_ad_free.json")
                    price.claim = IncomeClaim{"video:" + std::to_string(idx),
                                              IntervalMs(Number(row, "cooltime", t.file) * factor), true};
                else if (file == "main/main_giftbox_reward.json")
                    price.claim = IncomeClaim{"giftbox", giftboxMs, true};
                // Several rows may have the same type, idx and level; they are all kept, and Match
                // tells them apart by secret and cash.
                book.prices[{t.contentsType, {idx, level}}].push_back(std::move(price));
            }
        }
        for (const Json& row : ReadTable(root / "Table/common/map_define.json"))
            book.maps.insert(static_cast<std::int32_t>(Integer(row, "server_idx", "map_define")));
        // The table is already cached because kTables lists it. Were that entry dropped, at would
        // throw, and the handler for std::exception below would fail the load.
        for (const Json& row : loaded.at("common/shop.json"))
        {
            ShopRow s;
            s.idx = static_cast<std::int32_t>(Integer(row, "idx", "shop"));
            s.reward_type = RewardTypeNumber(Text(row, "reward_type", "shop"), "shop");
            s.product_id_google = Text(row, "product_id_google", "shop");
            s.reward_quantity = Integer(row, "reward_quantity", "shop");
            // Unlike the price rows, a second shop row with the same idx replaces the first.
            book.shop[s.idx] = std::move(s);
        }
        for (const Json& row : ReadTable(root / "Server" / "client_version.json"))
        {
            // Strict parsing makes a version row that does not fit the protocol record fail the
            // whole load.
            auto version = P::FromJson<P::RefClientVersion>(P::Json(row), P::Members::Strict);
            if (!version.ok())
                throw TableError{"client_version: " + version.error.Describe()};
            book.versions.push_back(std::move(*version.value));
        }
        // An empty array is valid JSON and would pass the loop unnoticed, so it is refused here.
        if (book.versions.empty())
            throw TableError{"client_version: no rows"};
    }
    catch (const TableError& e)
    {
        if (error)
            *error = e.what;
        return std::nullopt;
    }
    catch (const std::exception& e)
    {
        // Catches what the readers do not raise themselves, such as the JSON library's type errors
        // from value() on a column of the wrong type.
        if (error)
            *error = std::string("content tables: ") + e.what();
        return std::nullopt;
    }
    return book;
}

// Finds the row that agrees with the call in type, idx, level, secret and cash. The answer is
// nullptr alike for an unknown type, a missing row and a wrong amount, so the caller cannot tell
// these apart.
const PriceRow* PriceBook::Match(int contentsType, std::int32_t idx, std::int32_t level,
                                 std::string_view secret, std::int64_t cash) const
{
    const auto kind = levelled.find(contentsType);
    if (kind == levelled.end())
        return nullptr;
    // For types without levels the caller's level is ignored: idx 3 with level 9 looks up {3, 0}.
    // For levelled types it must match exactly.
    const auto rows = prices.find({contentsType, {idx, kind->second ? level : 0}});
    if (rows == prices.end())
        return nullptr;
    // An income row matches only if its reward column said PEARL, so rows that grant something
    // else are loaded but never returned.
    for (const PriceRow& row : rows->second)
        if (row.secret == secret && row.cash == cash && (!IsIncome(contentsType) || row.paysPearls))
            return &row;
    return nullptr;
}

const ShopRow* PriceBook::FindShop(std::int32_t idx) const
{
    const auto it = shop.find(idx);
    return it == shop.end() ? nullptr : &it->second;
}
} // namespace lumar::server
