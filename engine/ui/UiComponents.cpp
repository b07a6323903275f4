/*
 * Fills UI components from prefab JSON. Each registration gives the component registry a name, a
 * type and, where there are fields to load, a lambda that copies JSON keys into the component. The
 * lambdas share helpers: Read overloads for vectors, colours and plain values, ReadEnum for
 * enumerations, and one reader for each common base type. A missing key normally leaves the field
 * as the component's own type set it up, so most defaults live there. A few values go through a
 * local variable and a setter instead, and then the local holds the default.
 */
#include "engine/ui/UiComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimator.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace lumar::ui
{
namespace
{

using Json = nlohmann::ordered_json;
using resources::ComponentRegistry;

// Takes the first two elements of an array and ignores further ones; a missing key, another JSON
// type or a shorter array leaves out as it was. As a non-template overload it is preferred to the
// generic Read below for glm::vec2 fields.
void Read(const Json& j, const char* key, glm::vec2& out)
{
    if (auto it = j.find(key); it != j.end() && it->is_array() && it->size() >= 2)
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Accepts an array of at least three numbers or a hex string. Anything else, such as a two-element
// array or a string without the leading '#', leaves out untouched, so the field keeps its earlier
// value.
void Read(const Json& j, const char* key, glm::vec4& out)
{
    auto it = j.find(key);
    if (it == j.end())
        return;
    // The fourth number is optional and becomes 1 when absent: [1, 0.5, 0] is stored as (1, 0.5,
    // 0, 1), an opaque colour.
    if (it->is_array() && it->size() >= 3)
    {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               it->size() >= 4 ? (*it)[3].get<float>() : 1.0f};
    }
    else if (it->is_string())
    {
        const std::string s = it->get<std::string>();
        // The length tells the two forms apart: 7 characters without alpha, 9 with it. Strings of
        // other lengths, the short "#rgb" among them, change nothing.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#')
        {
            // Converts the two hex digits starting at index i to 0..1. For "#ff800040" the calls
            // with 1, 3, 5 and 7 see ff, 80, 00 and 40, giving 1.0, 0.502, 0.0 and 0.251.
            auto channel = [&](std::size_t i)
            { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
            out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        }
    }
}

// Handles the field types that have no overload of their own, letting T select the JSON
// conversion. It has to stay a template beside the two overloads above, because vectors need their
// array and string forms checked by hand.
template <class T> void Read(const Json& j, const char* key, T& out)
{
    // An explicit null counts as a missing key, so a prefab can write null to keep the default.
    // Other values go to nlohmann's get, which throws when the JSON type does not fit T; a string
    // in a bool field is therefore an error, not a skipped key.
    if (auto it = j.find(key); it != j.end() && !it->is_null())
        out = it->get<T>();
}

// Reads an enumeration given either as a name or as a number. A name's position in the list
// becomes the enumerator value, so each list must follow the declaration order of E, starting at 0
// and without gaps; reordering either one alone changes what existing prefabs mean.
template <class E>
void ReadEnum(const Json& j, const char* key, E& out, std::initializer_list<const char*> names)
{
    auto it = j.find(key);
    if (it == j.end())
        return;
    // An integer is cast as it stands, with no comparison against the list. A number with a
    // fraction part, such as 1.0, is not an integer to the JSON library and falls through to the
    // string test, which leaves out unchanged.
    if (it->is_number_integer())
    {
        out = static_cast<E>(it->get<int>());
        return;
    }
    if (!it->is_string())
        return;
    // Counts along with the names: for {"Simple", "Sliced", "Filled"} the string "Filled" matches
    // when i is 2. The comparison is case-sensitive, and a name that matches nothing leaves out
    // with the value it came with.
    int i = 0;
    for (const char* n : names)
    {
        if (it->get<std::string>() == n)
        {
            out = static_cast<E>(i);
            return;
        }
        ++i;
    }
}

// Nine positions row by row from the upper left, so "MiddleCenter" is index 4 and "LowerRight" is
// 8. Both layout groups and Text use this order. The list is a namespace-scope object, which keeps
// its backing array alive for the later calls that read it.
const std::initializer_list<const char*> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

// Loads the fields shared by the graphic types; their readers call it first and then add their own
// keys.
void ReadGraphic(Graphic& g, const Json& j)
{
    Read(j, "color", g.color);
    Read(j, "raycastTarget", g.raycastTarget);
}

// Loads what buttons, input fields, toggles, sliders and dropdowns have in common. The target
// graphic is only recorded as a path here; no object is looked up while the JSON is read.
void ReadSelectable(Selectable& s, const Json& j)
{
    // Goes through the setter instead of writing a field, so a value is always passed: without the
    // key the component is explicitly set to interactable, whatever it was before.
    bool interactable = true;
    Read(j, "interactable", interactable);
    s.SetInteractable(interactable);
    Read(j, "targetGraphic", s.targetGraphicPath);
    Read(j, "normalColor", s.colors.normalColor);
    Read(j, "highlightedColor", s.colors.highlightedColor);
    Read(j, "pressedColor", s.colors.pressedColor);
    Read(j, "disabledColor", s.colors.disabledColor);
    ReadEnum(j, "transition", s.transition, {"None", "ColorTint"});
}

// Loads the settings common to the horizontal, vertical and grid groups, which pass themselves in
// through their base type.
void ReadLayoutGroup(LayoutGroup& g, const Json& j)
{
    Read(j, "padding", g.padding);
    Read(j, "spacing", g.spacing);
    ReadEnum(j, "childAlignment", g.childAlignment, kAnchors);
    Read(j, "childControlWidth", g.childControlWidth);
    Read(j, "childControlHeight", g.childControlHeight);
    Read(j, "childForceExpandWidth", g.childForceExpandWidth);
    Read(j, "childForceExpandHeight", g.childForceExpandHeight);
}

} // namespace

// The strings given to Register are the names prefabs use to ask for a component, so renaming one
// breaks the prefabs that contain it. The lambdas capture nothing and run later, once for a
// component being loaded, working only on the two arguments they receive.
void RegisterUiComponents()
{
    ComponentRegistry::Register<RectTransform>(
        "RectTransform",
        [](RectTransform& rt, const Json& j)
        {
            // The preset comes before the separate anchor keys so that it serves as a starting
            // point: an anchorMin or anchorMax in the same object then replaces that part of it.
            if (auto it = j.find("anchorPreset"); it != j.end())
            {
                // Used when the key is present but its value is neither a listed name nor an
                // integer; the anchor is still set, to the middle centre.
                AnchorPresets p = AnchorPresets::MiddleCenter;
                ReadEnum(j, "anchorPreset", p,
                         {"TopLeft", "TopCenter", "TopRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                          "BottomLeft", "BottonCenter", "BottomRight", "BottomStretch", "VertStretchLeft",
                          "VertStretchRight", "VertStretchCenter", "HorStretchTop", "HorStretchMiddle",
                          "HorStretchBottom", "StretchAll"});
                rt.layout.SetAnchor(p);
            }
            Read(j, "anchorMin", rt.layout.anchorMin);
            Read(j, "anchorMax", rt.layout.anchorMax);
            Read(j, "pivot", rt.layout.pivot);
            Read(j, "sizeDelta", rt.layout.sizeDelta);
            Read(j, "anchoredPosition", rt.layout.anchoredPosition);
            glm::vec2 v;
            // Offsets are applied after the anchors, pivot, size and position, so the setter works
            // on the final values of those. The contains test matters because calling the setter
            // without a key would overwrite the layout just read.
            if (j.contains("offsetMin"))
            {
                Read(j, "offsetMin", v);
                rt.layout.SetOffsetMin(v);
            }
            if (j.contains("offsetMax"))
            {
                Read(j, "offsetMax", v);
                rt.layout.SetOffsetMax(v);
            }
        });
    ComponentRegistry::Register<Canvas>("Canvas",
                                        [](Canvas& c, const Json& j)
                                        {
                                            Read(j, "sortingOrder", c.sortingOrder);
                                            Read(j, "referenceResolution", c.referenceResolution);
                                            Read(j, "matchWidthOrHeight", c.matchWidthOrHeight);
                                        });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup",
                                             [](CanvasGroup& g, const Json& j)
                                             {
                                                 Read(j, "alpha", g.alpha);
                                                 Read(j, "interactable", g.interactable);
                                                 Read(j, "blocksRaycasts", g.blocksRaycasts);
                                                 Read(j, "ignoreParentGroups", g.ignoreParentGroups);
                                             });
    ComponentRegistry::Register<Image>(
        "Image",
        [](Image& img, const Json& j)
        {
            ReadGraphic(img, j);
            // The sprite name goes through a setter, so it is checked by hand instead of with
            // Read. A null or any other non-string value leaves the image without a call, where
            // Read would throw on a number.
            if (auto it = j.find("sprite"); it != j.end() && it->is_string())
                img.SetSpriteName(it->get<std::string>());
            // By position, "Simple" is 0, "Sliced" 1 and "Filled" 2. The fill keys below are read
            // for each type of image, so a prefab may carry them even when the type is not
            // "Filled".
            ReadEnum(j, "imageType", img.type, {"Simple", "Sliced", "Filled"});
            ReadEnum(j, "fillMethod", img.fillMethod, {"Horizontal", "Vertical", "Radial360"});
            Read(j, "fillOrigin", img.fillOrigin);
            Read(j, "fillAmount", img.fillAmount);
            Read(j, "fillClockwise", img.fillClockwise);
            Read(j, "preserveAspect", img.preserveAspect);
        });
    ComponentRegistry::Register<RawImage>("RawImage",
                                          [](RawImage& img, const Json& j)
                                          {
                                              ReadGraphic(img, j);
                                              Read(j, "uvRect", img.uvRect);
                                          });
    ComponentRegistry::Register<EmptyGraphic>("EmptyGraphic",
                                              [](EmptyGraphic& g, const Json& j) { ReadGraphic(g, j); });
    ComponentRegistry::Register<Text>("Text",
                                      [](Text& t, const Json& j)
                                      {
                                          ReadGraphic(t, j);
                                          Read(j, "text", t.text);
                                          Read(j, "font", t.font);
                                          Read(j, "fontSize", t.fontSize);
                                          Read(j, "lineSpacing", t.lineSpacing);
                                          // Shares the name list with childAlignment of the layout
                                          // groups, so the alignment enumeration of Text has to
                                          // keep the same nine-value order.
                                          ReadEnum(j, "alignment", t.alignment, kAnchors);
                                          Read(j, "richText", t.richText);
                                          Read(j, "wrap", t.wrap);
                                          // The JSON keys for best fit are shorter than the fields
                                          // they fill: bestFit, minSize and maxSize go to the
                                          // three resizeText members.
                                          Read(j, "bestFit", t.resizeTextForBestFit);
                                          Read(j, "minSize", t.resizeTextMinSize);
                                          Read(j, "maxSize", t.resizeTextMaxSize);
                                      });
    ComponentRegistry::Register<LocalizedText>("LocalizedText",
                                               [](LocalizedText& l, const Json& j)
                                               {
                                                   Read(j, "key", l.key);
                                                   Read(j, "args", l.args);
                                                   Read(j, "applyLanguageFont", l.applyLanguageFont);
                                               });
    // A button has no keys beyond the selectable ones. Its click listeners are not part of the
    // JSON and have to be added in code.
    ComponentRegistry::Register<Button>("Button", [](Button& b, const Json& j) { ReadSelectable(b, j); });
    ComponentRegistry::Register<InputField>("InputField",
                                            [](InputField& f, const Json& j)
                                            {
                                                ReadSelectable(f, j);
                                                // Both references are stored as paths, like the
                                                // target graphic, so the objects they point to need
                                                // not exist yet when this reader runs.
                                                Read(j, "textComponent", f.textComponentPath);
                                                Read(j, "placeholder", f.placeholderPath);
                                                Read(j, "characterLimit", f.characterLimit);
                                                Read(j, "readOnly", f.readOnly);
                                                Read(j, "selectionColor", f.selectionColor);
                                                Read(j, "caretColor", f.caretColor);
                                            });
    ComponentRegistry::Register<Toggle>("Toggle",
                                        [](Toggle& t, const Json& j)
                                        {
                                            ReadSelectable(t, j);
                                            Read(j, "graphic", t.graphicPath);
                                            Read(j, "group", t.groupPath);
                                            // A toggle without the key is explicitly set to off.
                                            // The state is set last, after the graphic and group
                                            // paths are stored, and through the WithoutNotify
                                            // setter because loading a prefab is not a user's
                                            // change.
                                            bool on = false;
                                            Read(j, "isOn", on);
                                            t.SetIsOnWithoutNotify(on);
                                        });
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const Json& j)
                                             { Read(j, "allowSwitchOff", g.allowSwitchOff); });
    ComponentRegistry::Register<Slider>("Slider",
                                        [](Slider& s, const Json& j)
                                        {
                                            ReadSelectable(s, j);
                                            Read(j, "fillRect", s.fillRectPath);
                                            Read(j, "handleRect", s.handleRectPath);
                                            // The range and the whole-number flag must be in place
                                            // before the value is set below, since the setter can
                                            // only take them into account if they are already
                                            // loaded.
                                            Read(j, "minValue", s.minValue);
                                            Read(j, "maxValue", s.maxValue);
                                            Read(j, "wholeNumbers", s.wholeNumbers);
                                            Read(j, "vertical", s.verticalDirection);
                                            // The default is the minimum just read, not 0: with
                                            // minValue 10 and no "value" key the slider is set to
                                            // 10.
                                            float v = s.minValue;
                                            Read(j, "value", v);
                                            s.SetValueWithoutNotify(v);
                                        });
    ComponentRegistry::Register<Dropdown>("Dropdown",
                                          [](Dropdown& d, const Json& j)
                                          {
                                              ReadSelectable(d, j);
                                              // Options are loaded before the selected index, so
                                              // the index set at the end refers to the list from
                                              // this prefab. Without a "value" key the index is 0,
                                              // the first option.
                                              Read(j, "options", d.options);
                                              Read(j, "captionText", d.captionTextPath);
                                              Read(j, "itemHeight", d.itemHeight);
                                              int v = 0;
                                              Read(j, "value", v);
                                              d.SetValueWithoutNotify(v);
                                          });
    ComponentRegistry::Register<ScrollRect>(
        "ScrollRect",
        [](ScrollRect& s, const Json& j)
        {
            Read(j, "content", s.contentPath);
            Read(j, "viewport", s.viewportPath);
            Read(j, "horizontal", s.horizontal);
            Read(j, "vertical", s.vertical);
            // Matched by position as in the other enumerations: "Unrestricted" is 0, "Elastic" 1
            // and "Clamped" 2.
            ReadEnum(j, "movementType", s.movementType, {"Unrestricted", "Elastic", "Clamped"});
            Read(j, "elasticity", s.elasticity);
            Read(j, "inertia", s.inertia);
            Read(j, "decelerationRate", s.decelerationRate);
            Read(j, "scrollSensitivity", s.scrollSensitivity);
        });
    // Registered without a reader: this type takes no settings from JSON, and naming it in a
    // prefab is enough.
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, const Json& j) { ReadLayoutGroup(g, j); });
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](VerticalLayoutGroup& g, const Json& j) { ReadLayoutGroup(g, j); });
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup",
                                                 [](GridLayoutGroup& g, const Json& j)
                                                 {
                                                     ReadLayoutGroup(g, j);
                                                     Read(j, "cellSize", g.cellSize);
                                                     // The two-axis gap has its own key because "spacing"
                                                     // is already taken by ReadLayoutGroup, which fills
                                                     // the base field of that name. Writing "spacing" on
                                                     // a grid therefore does not touch spacing2.
                                                     Read(j, "cellSpacing", g.spacing2);
                                                     Read(j, "constraintCount", g.constraintCount);
                                                 });
    ComponentRegistry::Register<LayoutElement>("LayoutElement",
                                               [](LayoutElement& e, const Json& j)
                                               {
                                                   Read(j, "ignoreLayout", e.ignoreLayout);
                                                   Read(j, "preferredWidth", e.preferredWidth);
                                                   Read(j, "preferredHeight", e.preferredHeight);
                                               });
    ComponentRegistry::Register<ContentSizeFitter>(
        "ContentSizeFitter",
        [](ContentSizeFitter& f, const Json& j)
        {
            // Each axis is read on its own with the same names, so one can stay "Unconstrained"
            // while the other follows "PreferredSize". A missing key leaves that axis at its
            // default.
            ReadEnum(j, "horizontalFit", f.horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
            ReadEnum(j, "verticalFit", f.verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
        });
    ComponentRegistry::Register<RecyclingList>("RecyclingList",
                                               [](RecyclingList& l, const Json& j)
                                               {
                                                   // The template and content are kept as paths.
                                                   // Padding here is one value for each end of the
                                                   // list, unlike the single "padding" key of the
                                                   // layout groups.
                                                   Read(j, "template", l.templatePath);
                                                   Read(j, "content", l.contentPath);
                                                   Read(j, "vertical", l.vertical);
                                                   Read(j, "cellSize", l.cellSize);
                                                   Read(j, "spacing", l.spacing);
                                                   Read(j, "paddingStart", l.paddingStart);
                                                   Read(j, "paddingEnd", l.paddingEnd);
                                               });
    // No reader is attached, so the states and bool bindings are not filled from JSON by this
    // registration. Code that wants its own must add them to the component; otherwise the built-in
    // show and hide states apply.
    ComponentRegistry::Register<UiAnimator>("UiAnimator");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
}

} // namespace lumar::ui
