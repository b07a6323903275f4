#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/tables/MapCode.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

namespace Protocol
{
class Account;
}
class RefFish;
class RefShop;
class RefShopPackageReward;
class UserData;

// What the shop's lists offer and how their rows read: the row choices of the pearl, character and
// package lists, the one ownership test the character and package lists share, and the row texts.
class ShopProducts
{
public:
    ShopProducts() = delete;

    // The `n`-th reward of that type in the row's rewards (0 first), or null.
    static const RefShopPackageReward* NthReward(const RefShop& row, REWARD_TYPE type, int n = 0);
    // The fish of the row's first CHARACTER reward, or null.
    static const RefFish* CharacterFish(const RefShop& row);
    // Whether the player owns what the row sells as a character: its character record says so, or
    // the saved fish inventory already holds the character's fish. False for a row without one.
    static bool IsCharacterOwned(const RefShop& row, UserData& data);

    // The pearl packs in list order: the visible pearl rows but the Midas tap's, each pack shown as
    // its first-purchase variant while the account may still buy that; a variant is never listed on
    // its own. A null account may buy everything.
    static std::vector<const RefShop*> PearlList(const Protocol::Account* account);
    // The normal pack a first-purchase variant stands in for, or null when the row is none.
    static const RefShop* NormalPackOf(const RefShop& variant);
    // The visible character rows for that map (or any map) that the player does not own.
    static std::vector<const RefShop*> CharacterList(UserData& data, MAP_CODE map);
    // The visible package rows, in table order, but those whose character the player owns.
    static std::vector<const RefShop*> PackageList(UserData& data);

    // The localised text of a key.
    static std::string Localised(std::string_view key);
    // `format` with "{0}", "{1}" replaced by the arguments.
    static std::string Format(std::string format, const std::vector<std::string>& args);
    // The title of a pearl row: its name, with name_arg0 written with thousands separators when set
    // (as written when it is not a whole number).
    static std::string RowName(const RefShop& row);
    // The same for its description and desc_arg0.
    static std::string RowDesc(const RefShop& row);
    // The character's benefit lines (income, friend prices), each only when above 0, one per line.
    static std::string CharacterBenefits(const RefShopPackageReward& reward);
    // Hours of a duration in seconds, as a decimal ("1.5").
    static std::string Hours(float seconds);
};

} // namespace ExpansionMap
