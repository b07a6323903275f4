#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/protocol/Records.h"
#include "server/storage/StorageRecords.h"

namespace lumar::server
{
// One priced row of a content table, as a pearl payment must name it.
struct PriceRow
{
    std::string secret;     // the row's _secret
    std::int64_t cash = 0;  // its price, or the pearls it pays out
    bool paysPearls = true; // income rows: the row's reward is pearls
    // Income rows: how often one account earns the row (an attendance a day, an achievement step
    // once, a video offer once per its cool-down, the gift box once per its wait).
    std::optional<IncomeClaim> claim;
};

// A real-money shop row, as a purchase receipt must match it.
struct ShopRow
{
    std::int32_t idx = 0;
    int reward_type = 0; // REWARD_TYPE number
    std::string product_id_google;
    std::int64_t reward_quantity = 0;
};

// What the game's content tables say every pearl payment costs or pays, the shop rows and the
// client versions, read once from the content folder. Immutable after Load, so shared by threads.
class PriceBook
{
public:
    // Reads Table/main/main_*.json, Table/common/shop.json and Server/client_version.json under
    // `contentDir`. Nullopt with the table and the fault in `error` when one cannot be used.
    static std::optional<PriceBook> Load(const std::string& contentDir, std::string* error);

    // Whether a payment type adds pearls (attendance, achievement and video rewards) rather than spends.
    static bool IsIncome(int contentsType);
    // Whether the type is one of the pearl payment types.
    static bool IsKnownType(int contentsType);

    // The row a payment names, when one of its candidate rows has this secret and price. The level
    // counts only for tables with levels (skill and artifact levels, achievement steps, attendance days).
    const PriceRow* Match(int contentsType, std::int32_t idx, std::int32_t level, std::string_view secret,
                          std::int64_t cash) const;

    const ShopRow* FindShop(std::int32_t idx) const;
    // Whether a map with this server index (the play data's tank_id) is in the map table.
    bool IsKnownMap(std::int32_t serverIdx) const { return maps.count(serverIdx) != 0; }
    // Newest first, as the version check answers them.
    const std::vector<ExpansionMap::Protocol::RefClientVersion>& ClientVersions() const { return versions; }

private:
    // (contents type, idx, level) -> candidate rows; level 0 for tables without levels.
    using Key = std::pair<int, std::pair<std::int32_t, std::int32_t>>;
    std::map<Key, std::vector<PriceRow>> prices;
    std::map<std::int32_t, ShopRow> shop;
    std::vector<ExpansionMap::Protocol::RefClientVersion> versions;
    std::map<int, bool> levelled; // content types whose tables have levels
    std::set<std::int32_t> maps;  // server indexes of the maps
};
} // namespace lumar::server
