#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefShop;

// The shop's character page: a recycling list of the character fish the player does not own yet on
// this map, or the empty notice. Rebuilt each time it is shown and on every character purchase
// reported while it is shown.
class CMainMenuShopCharacter : public lumar::Component
{
public:
    static constexpr const char* kCellShop = "UI/prefabs/scrollcell/Cell_Shop";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // (Re)builds the list from the products the player may buy now.
    void SetInfinityScroll();

    lumar::ui::RecyclingList* scroll = nullptr;
    lumar::GameObject* obj_empty = nullptr;
    std::vector<const RefShop*> products;

private:
};

} // namespace ExpansionMap
