#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RecyclingList.h"

#include <string>

namespace lumar
{
class GameObject;
}

namespace lumar::ui::sample
{

// A row of the sample list: a coral's localised name and a level label, bound by the list.
class SampleCell : public Component, public IScrollCell
{
public:
    void ScrollCellIndex(int index) override;
    int index = -1;
};

// What the sample screen's buttons did, for tests.
struct SampleState
{
    int leftClicks = 0;
    int rightClicks = 0;
};

// Registers SampleCell and the UI types with the prefab registry.
void RegisterSampleTypes();
// Instantiates "UI/Samples/SamplePopup", fills its list, binds its buttons (the language buttons
// switch between English, Korean and Japanese). Returns the popup's root.
GameObject* CreateSampleScreen(SampleState& state);
// The coral name keys the list shows, by row.
const std::string& SampleRowKey(int index);
int SampleRowCount();

} // namespace lumar::ui::sample
