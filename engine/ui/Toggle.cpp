/*
 * Switches toggles on and off and keeps a group's members exclusive. Both public setters end in
 * Set, which stores the value, lets the group turn the others off, updates the graphic and then
 * raises the event. The group writes its members' state directly instead of going through Set,
 * whose keep-one check is meant for outside requests. Toggle and group refer to each other by raw
 * pointer, so a toggle unregisters when destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace lumar::ui
{

void Toggle::Start()
{
    // A group given through SetGroup before Start wins over the path.
    if (!group_ && !groupPath.empty())
    {
        if (Transform* t = transform().parent() ? transform().parent()->Find(groupPath) : nullptr)
            SetGroup(t->gameObject().GetComponent<ToggleGroup>());
    }
    // A copied toggle can start out on without Set having run, so the graphic is matched to the
    // state here.
    ShowGraphic();
}

void Toggle::OnDestroy()
{
    if (group_)
        group_->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (group_)
        group_->Unregister(this);
    group_ = value;
    if (group_)
    {
        // Joining while on turns the other members off: the newcomer wins.
        group_->Register(this);
        if (isOn_)
            group_->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value)
{
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    Set(value, false);
}

void Toggle::Set(bool value, bool notify)
{
    if (isOn_ == value)
        return;
    // A group that must keep one on refuses to switch its last one off.
    if (!value && group_ && !group_->allowSwitchOff && group_->AnyTogglesOn() && isOn_)
    {
        // With A on and B off, switching A off ends here: the state stays and no event is raised.
        // With another member on, the request goes through.
        bool otherOn = false;
        for (Toggle* t : group_->toggles())
            otherOn = otherOn || (t != this && t->isOn_);
        if (!otherOn)
            return;
    }
    // Stored before the group is told, so listeners of the members being turned off already see
    // this toggle on.
    isOn_ = value;
    // The others' events come before this toggle's own, and they are raised even when `notify` is
    // false.
    if (value && group_)
        group_->NotifyToggleOn(this);
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic()
{
    if (graphicPath.empty())
        return;
    if (Transform* t = transform().Find(graphicPath))
        t->gameObject().SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* toggle)
{
    if (std::find(members.begin(), members.end(), toggle) == members.end())
        members.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle)
{
    std::erase(members, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    // Walks a copy because listeners may register or unregister toggles, which would invalidate
    // iterators into `members`.
    for (Toggle* t : std::vector<Toggle*>(members))
    {
        if (t != toggle && t->isOn())
        {
            // The keep-one rule does not apply: the new one is already on.
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff()
{
    const bool saved = allowSwitchOff;
    // Without this, Set would refuse to switch off the last member that is on.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(members))
        t->SetIsOn(false);
    allowSwitchOff = saved;
}

} // namespace lumar::ui
