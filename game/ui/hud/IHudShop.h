#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ExpansionMap
{

// What the HUD asks of the shop and the account's pearls.
class IHudShop
{
public:
    static constexpr std::string_view kServiceName = "IHudShop";
    virtual ~IHudShop() = default;

    // The account's pearls for the cost bar; none: the bar reads "0".
    virtual std::optional<std::int64_t> Pearls() = 0;
    // The shop tab's contents again.
    virtual void RefreshShop() = 0;
    // The pearl shop was asked for: the shop view's own tab group to tab 0.
    virtual void ShowShopPearlTab() = 0;
    // The menu opens: the offerwall placement of the main menu (OfferwallManager::CreatePlacement).
    virtual void CreateOfferwallPlacement() = 0;
};

} // namespace ExpansionMap
