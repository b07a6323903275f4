#pragma once

namespace lumar::ui
{

// Registers every UI component type with the prefab component registry under its class name
// ("RectTransform", "Canvas", "Image", "Text", "Button", "ScrollRect", "RecyclingList", ...), with
// readers for their fields. Vectors are JSON arrays, colours arrays of 0..1 floats or "#rrggbb[aa]"
// strings, enumerations their member names (an Image's draw type is "imageType", since "type" names
// the component). Safe to call more than once.
void RegisterUiComponents();

} // namespace lumar::ui
