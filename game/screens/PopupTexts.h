#pragma once

#include <string_view>

#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// Binds the label to a localisation key: it shows the key's text now and again after every language
// change (a LocalizedText is added when the label has none). A null label is ignored.
void BindKey(lumar::ui::Text* text, std::string_view key);

} // namespace ExpansionMap
