#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFishManagementTapListView;

// The movement button of the fish list tab ("Btn_Class"): each press steps to the next movement
// choice (after the last, back to the first) and re-filters the tab. The choice survives refreshes.
class CFishFilterViewByFamily : public lumar::Component
{
public:
    // The name of a choice without a movement-type row (None: every movement type).
    static constexpr const char* kAllMovementsKey = "fishmanage_list_label1";

    std::vector<FISH_MOVEMENT_TYPE> movementTypeList;
    CFishManagementTapListView* listView = nullptr;
    lumar::ui::Text* txtFamily = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    int index = 0;
    // Where the name sits when an icon is shown beside it.
    glm::vec2 posText{10.0f, 0.0f};

    void Initialize(CFishManagementTapListView* tab);
    // New choices; the position in them is kept.
    void Refresh(const std::vector<FISH_MOVEMENT_TYPE>& choices);
    void SetFirst();
    void OnClick();
    void SetNext();
    // The choice's name key (kAllMovementsKey for a choice without one); the name at (0, 0) without
    // an icon, else at posText.
    void SetText();
    // The choice's icon, hidden when the type has no icon in the atlas.
    void SetIcon();
    // The current choice; None when there are no choices.
    FISH_MOVEMENT_TYPE GetSelectedMovementType() const;

    void Awake() override;

private:
    bool HasIcon() const;
};

} // namespace ExpansionMap
