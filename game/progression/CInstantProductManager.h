#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

class CUser;
class RefInstantProduct;

// Instant products: a lump of vitality worth seconds of coral income plus stone taps at the current
// rates. BUY_INSTANT_PRODUCT buys one with pearls behind the confirm dialog; TAKE_INSTANT_PRODUCT grants
// one as a reward. An unknown idx is logged and ignored; a row that grants nothing cannot be bought.
class CInstantProductManager : public lumar::Component
{
public:
    // Stores the user and registers BUY_INSTANT_PRODUCT and TAKE_INSTANT_PRODUCT.
    void Initialize(CUser& owner);

    // coral income per second (at least 1) x coral_multiply + stone tap (at least 1) x stone_multiply.
    static BigInteger CalculateReward(const RefInstantProduct& row);
    static std::string GetNameText(const RefInstantProduct& row);
    static std::string GetDescText(const RefInstantProduct& row);
    // The whole hours as text.
    static std::string GetRewardString(const RefInstantProduct& row);
    // Whether the row grants anything (only VITALITY does).
    static bool Grants(const RefInstantProduct& row);

    void ApplyProduct(const RefInstantProduct& row, bool showPopup, bool showNoti);
    // The item-get popup of the row; onClose runs when it is closed.
    static void ShowRewardPopup(const RefInstantProduct& row,
                                std::function<void(const RefInstantProduct&)> onClose);
    // The notice after the popup: the amount computed anew, with the notification sound.
    static void Callback_ItemGet(const RefInstantProduct& row);

    void OnBuy(int idx);
    void OnTake(int idx, bool showPopup, bool showNoti);

    lumar::Weak<CUser> user;
};

} // namespace ExpansionMap
