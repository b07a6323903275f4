#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class RefShop;

// The game root's entry for refreshing the HUD's pearls and the shop tab after pearls or products
// changed hands (a payment, a verified purchase, a mail reward, a bought package).
class CShopView : public lumar::Component
{
public:
    // The account's pearl count into the HUD (with its tween), also when it did not change.
    void OnPearlChanged();
    // The shop tab's pearl cells again.
    void OnVerifyIAPSucceeded();
    // The package's page leaves the package list.
    void OnPackageItemPurchased(const RefShop& refShop);
};

} // namespace ExpansionMap
