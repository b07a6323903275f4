/*
 * Ties a label to a localisation key through a LocalizedText component, reusing the one it has.
 */
#include "game/screens/PopupTexts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

namespace ExpansionMap
{

void BindKey(lumar::ui::Text* text, std::string_view key)
{
    if (text == nullptr)
        return;
    auto* localized = text->gameObject().GetComponent<lumar::ui::LocalizedText>();
    if (localized == nullptr)
        localized = &text->gameObject().AddComponent<lumar::ui::LocalizedText>();
    // Arguments left from an earlier key are dropped before SetKey, so they cannot end up in the
    // new text.
    localized->args.clear();
    localized->SetKey(std::string(key));
}

} // namespace ExpansionMap
