#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// One label of the class pager: the class row's name ("Text") and a check mark ("Icon_Check",
// hidden when the slot comes alive).
class CFishFilterClassTypeSlot : public lumar::Component
{
public:
    std::vector<FISH_FAMILY_TYPE> familyTypeList;
    lumar::ui::Text* txtTitle = nullptr;
    lumar::ui::Image* iconCheck = nullptr;

    // The families of the class when the list holds exactly one class, else those of None.
    void Initialize(const std::vector<FISH_CLASS_TYPE>& classTypes);
    // Binds the label to the localisation key.
    void SetText(const std::string& textcode);

    void Awake() override;
};

} // namespace ExpansionMap
