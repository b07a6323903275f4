#include "server/api/PriceBook.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/net/protocol/Envelope.h"
#include "game/net/protocol/ProtocolJson.h"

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
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array())
        throw TableError{path.string() + ": not a JSON array"};
    return json;
}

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

std::string Text(const Json& row, const char* column, const std::string& table)
{
    const auto it = row.find(column);
    if (it == row.end() || !it->is_string())
        throw TableError{table + ": a row without a text in " + column};
    return it->get<std::string>();
}

int RewardTypeNumber(const std::string& name, const std::string& table)
{
    static const std::map<std::string, P::REWARD_TYPE> kNames{
        {"INSTANT_PRODUCT", P::REWARD_TYPE::INSTANT_PRODUCT}, {"CHARACTER", P::REWARD_TYPE::CHARACTER},
        {"PEARL", P::REWARD_TYPE::PEARL},       {"PACKAGE", P::REWARD_TYPE::PACKAGE},
        {"GEM", P::REWARD_TYPE::GEM},           {"BOOSTER", P::REWARD_TYPE::BOOSTER},
        {"VITALITY", P::REWARD_TYPE::VITALITY}, {"MIDAS_TAP", P::REWARD_TYPE::MIDAS_TAP},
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
    int contentsType;
    const char* file;          // under Table/
    const char* priceColumn;
    const char* levelColumn;   // nullptr: no levels
    const char* rewardColumn;  // income tables: the column that must say PEARL
};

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
} // namespace

bool PriceBook::IsIncome(int contentsType)
{
    return contentsType == Content::TAKE_ATTENDANCE_REWARD || contentsType == Content::TAKE_ACHIEVEMENT_REWARD ||
           contentsType == Content::TAKE_VIDEO_REWARD;
}

bool PriceBook::IsKnownType(int contentsType)
{
    return (contentsType >= Content::PURCHASE_INSTANT_PRODUCT && contentsType <= Content::PURCHASE_FISH_TANK) ||
           IsIncome(contentsType);
}

std::optional<PriceBook> PriceBook::Load(const std::string& contentDir, std::string* error)
{
    const std::filesystem::path root(contentDir);
    PriceBook book;
    try
    {
        std::map<std::string, Json> loaded;
        for (const PricedTable& t : kTables)
        {
            auto [it, fresh] = loaded.try_emplace(t.file);
            if (fresh)
                it->second = ReadTable(root / "Table" / t.file);
            book.levelled[t.contentsType] = t.levelColumn != nullptr;
            for (const Json& row : it->second)
            {
                if (!row.is_object())
                    throw TableError{std::string(t.file) + ": a row that is not an object"};
                const auto idx = static_cast<std::int32_t>(Integer(row, "idx", t.file));
                const auto level = t.levelColumn ? static_cast<std::int32_t>(Integer(row, t.levelColumn, t.file)) : 0;
                PriceRow price;
                price.secret = Text(row, "_secret", t.file);
                price.cash = Integer(row, t.priceColumn, t.file);
                if (t.rewardColumn)
                    price.paysPearls = Text(row, t.rewardColumn, t.file) == "PEARL";
                book.prices[{t.contentsType, {idx, level}}].push_back(std::move(price));
            }
        }
        for (const Json& row : loaded.at("common/shop.json"))
        {
            ShopRow s;
            s.idx = static_cast<std::int32_t>(Integer(row, "idx", "shop"));
            s.reward_type = RewardTypeNumber(Text(row, "reward_type", "shop"), "shop");
            s.product_id_google = Text(row, "product_id_google", "shop");
            s.reward_quantity = Integer(row, "reward_quantity", "shop");
            book.shop[s.idx] = std::move(s);
        }
        for (const Json& row : ReadTable(root / "Server" / "client_version.json"))
        {
            auto version = P::FromJson<P::RefClientVersion>(P::Json(row), P::Members::Strict);
            if (!version.ok())
                throw TableError{"client_version: " + version.error.Describe()};
            book.versions.push_back(std::move(*version.value));
        }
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
        if (error)
            *error = std::string("content tables: ") + e.what();
        return std::nullopt;
    }
    return book;
}

const PriceRow* PriceBook::Match(int contentsType, std::int32_t idx, std::int32_t level, std::string_view secret,
                                 std::int64_t cash) const
{
    const auto kind = levelled.find(contentsType);
    if (kind == levelled.end())
        return nullptr;
    const auto rows = prices.find({contentsType, {idx, kind->second ? level : 0}});
    if (rows == prices.end())
        return nullptr;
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
