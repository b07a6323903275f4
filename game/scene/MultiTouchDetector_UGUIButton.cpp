/*
 * Saves a button's enabled flag under its address before disabling it, and writes the flag back
 * when the base detector reports the end of the touch.
 */
#include "game/scene/MultiTouchDetector_UGUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace ExpansionMap
{

void MultiTouchDetector_UGUIButton::OnMultiTouchBegan(lumar::GameObject* element)
{
    if (element == nullptr)
        return;
    if (lumar::ui::Button* button = element->GetComponent<lumar::ui::Button>())
    {
        // Must come before the disabling, or the saved flag would be false and the button would
        // stay off.
        prevEnable[button] = {button, button->enabled()};
        button->SetEnabled(false);
    }
}

void MultiTouchDetector_UGUIButton::OnMultiTouchEnded(lumar::GameObject* element)
{
    // Entries of buttons destroyed meanwhile have nothing left to restore.
    std::erase_if(prevEnable, [](const auto& entry) { return entry.second.button.get() == nullptr; });
    // Null stands for a destroyed element.
    if (element == nullptr)
        return;
    lumar::ui::Button* button = element->GetComponent<lumar::ui::Button>();
    if (button == nullptr)
        return;
    if (auto it = prevEnable.find(button); it != prevEnable.end())
    {
        button->SetEnabled(it->second.enabled);
        prevEnable.erase(it);
    }
}

} // namespace ExpansionMap
