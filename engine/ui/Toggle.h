#pragma once

#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace lumar::ui
{

class ToggleGroup;

// An on/off switch: a click flips it (within a group, turns it on and the others off). Shows the
// graphic at `graphicPath` (a child path; empty: none) only while on.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Toggle() = default;
    Toggle(const Toggle& other)
        : Selectable(other), graphicPath(other.graphicPath), groupPath(other.groupPath), isOn_(other.isOn_)
    {
    }

    std::string graphicPath;
    // Child path from the parent of a ToggleGroup this toggle belongs to; empty: none.
    std::string groupPath;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value; notifies onValueChanged only when it changed.
    void SetIsOn(bool value);
    // Sets the value without notifying.
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* value);

    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

// Keeps at most one toggle of its members on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component
{
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other member off after `toggle` went on.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& toggles() const { return members; }

private:
    std::vector<Toggle*> members;
};

} // namespace lumar::ui
