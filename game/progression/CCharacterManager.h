#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class CUser;
class RefFish;
class RefShop;
class RefShopPackageReward;

// The character fish sold for pearls: the list still for sale, the price, the purchase behind the
// pearl-confirm dialog and the grant of the fish. An owned product is not sold again, and a repeated
// payment answer grants nothing more.
class CCharacterManager : public lumar::Component
{
public:
    // The current player's manager; nullptr when none.
    static CCharacterManager* Instance();

    void Initialize(CUser& owner);

    // Visible character rows not owned, offered on every map or this one, in table order.
    std::vector<const RefShop*> GetProductList() const;
    static int GetPricePearl(int idx);
    bool IsEnoughCash(int idx) const;
    void Purchase(int idx);
    // The fish of the row's first CHARACTER package reward; nullptr when it names none.
    static const RefFish* GetFishFromShopIdx(int idx);
    static std::string GetDesc(const RefShopPackageReward& row);
    static std::vector<std::string> GetDescToArray(const RefShopPackageReward& row);
    static void AppendLineDesc(std::string& builder, const char* key, float value);

    lumar::Weak<CUser> user;
    // Set by the character shop list; called after a purchase.
    std::function<void()> RefreshScrollView = [] {};

private:
    void OnPaid(int idx);
};

} // namespace ExpansionMap
