#pragma once

// Forward declarations of the UI toolkit; include the full header where a type is used.
namespace lumar::ui
{
class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class EventSystem;
class EventTrigger;
class Graphic;
class Image;
class InputField;
class LayoutElement;
class Localization;
class LocalizedText;
struct PointerEventData;
class RawImage;
class RectTransform;
class RecyclingList;
class ScrollRect;
class Selectable;
class Slider;
struct Sprite;
class SpriteAtlas;
class Text;
class Toggle;
class ToggleGroup;
class Tween;
class UiAnimator;
} // namespace lumar::ui
