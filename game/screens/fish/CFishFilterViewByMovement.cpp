/*
 * Wires six movement toggles to one shared reaction: collect the types that are on, then have the
 * tab filter again. The kToggles table drives it all, giving each toggle its child path, type and
 * handler. Awake fills toggleMovementTypes in table order, and RefreshMovementTypes relies on that
 * order to map a toggle back to its type. The tab pointer comes from Initialize; until then a
 * change is collected but not passed on.
 */
#include "game/screens/fish/CFishFilterViewByMovement.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/screens/fish/CFishMovementToggle.h"
#include "game/screens/fish/FishPopupParts.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{
using Handler = void (CFishFilterViewByMovement::*)(bool);

struct ToggleEntry
{
    const char* path;
    FISH_MOVEMENT_TYPE type;
    Handler handler;
};

// The order here is the order of toggleMovementTypes, ToggleTypes and the collected types. A new
// entry needs a handler with the signature of Handler.
const ToggleEntry kToggles[] = {
    {"Movement/Land", FISH_MOVEMENT_TYPE::Land, &CFishFilterViewByMovement::OnClickBtLand},
    {"Movement/Land_Surface", FISH_MOVEMENT_TYPE::Land_Surface,
     &CFishFilterViewByMovement::OnClickBtLandSurface},
    {"Movement/Land_Ocean", FISH_MOVEMENT_TYPE::Land_Ocean, &CFishFilterViewByMovement::OnClickBtLandOcean},
    {"Movement/Land_Fly", FISH_MOVEMENT_TYPE::Land_Fly, &CFishFilterViewByMovement::OnClickBtLandFly},
    {"Movement/Ocean", FISH_MOVEMENT_TYPE::Ocean, &CFishFilterViewByMovement::OnClickBtOcean},
    {"Movement/Ocean_Surface", FISH_MOVEMENT_TYPE::Ocean_Surface,
     &CFishFilterViewByMovement::OnClickBtOceanSurface},
};
} // namespace

const std::vector<FISH_MOVEMENT_TYPE>& CFishFilterViewByMovement::ToggleTypes()
{
    // Built from the table on the first call and kept, so the returned reference stays valid
    // between calls.
    static const std::vector<FISH_MOVEMENT_TYPE> types = []
    {
        std::vector<FISH_MOVEMENT_TYPE> list;
        for (const ToggleEntry& entry : kToggles)
            list.push_back(entry.type);
        return list;
    }();
    return types;
}

void CFishFilterViewByMovement::Awake()
{
    textMovement = FishPopupParts::At<lumar::ui::Text>(*this, "Text_Movement");
    if (textMovement != nullptr)
        EngineUtil::SetLocalizeKey(*textMovement, "fishmanage_list_label1");
    selectedMovementTypes.clear();
    toggleMovementTypes.clear();
    lumar::Weak<CFishFilterViewByMovement> self(this);
    for (const ToggleEntry& entry : kToggles)
    {
        lumar::GameObject* object = FishPopupParts::ChildObject(*this, entry.path);
        lumar::ui::Toggle* toggle = object != nullptr ? object->GetComponent<lumar::ui::Toggle>() : nullptr;
        // A missing toggle is stored as null rather than skipped; otherwise later toggles would
        // shift down and be read with the wrong entry of kToggles.
        toggleMovementTypes.push_back(toggle);
        if (toggle == nullptr)
            continue;
        const Handler handler = entry.handler;
        CUIManager::add_toggle_event(object,
                                     [self, handler](bool isOn)
                                     {
                                         if (CFishFilterViewByMovement* panel = self.get())
                                             (panel->*handler)(isOn);
                                     });
        EngineUtil::AddComponentOnce<CFishMovementToggle>(*object);
    }
}

void CFishFilterViewByMovement::RefreshMovementTypes()
{
    // The list is rebuilt from the state of every toggle, not adjusted by the one that changed.
    // With Ocean switched on first and Land second, the result is still Land, Ocean.
    selectedMovementTypes.clear();
    for (std::size_t i = 0; i < toggleMovementTypes.size(); ++i)
    {
        if (toggleMovementTypes[i] != nullptr && toggleMovementTypes[i]->isOn())
            selectedMovementTypes.push_back(kToggles[i].type);
    }
}

void CFishFilterViewByMovement::OnFilterChanged()
{
    if (listView != nullptr)
        listView->OnFilterChanged();
}

} // namespace ExpansionMap
