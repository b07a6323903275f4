#pragma once

#include "game/tutorial/CTutorialSequence.h"

namespace ExpansionMap
{

// The shop sub-menu tutorial (sequence 401): the package and character sub-menus of the shop.
class CTutorialSequence_ShopSubmenu : public CTutorialSequence
{
public:
    static constexpr int kSeq = 401;

    void Initialize(CUser& user, CTutorialManager& manager) override;

    void OnTutorialScene_01();
    void OnTutorialScene_02();
};

} // namespace ExpansionMap
