/*
 * Connects component names in prefab data to the widget classes and to small readers that copy
 * JSON values into their fields. RegisterUiWidgetComponents() hands the registry one entry per
 * class; a reader gets the component and its JSON object. Read() and ReadFit() leave a field as it
 * was when its key is absent, so the defaults stay with the widget classes. Classes registered
 * without a reader take no fields from here.
 */
#include "game/ui/UiWidgetComponents.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CDragDropArea.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/CMainBtnAniamtion.h"
#include "game/ui/CUIFontChanger.h"
#include "game/ui/widgets/BestFitText.h"
#include "game/ui/widgets/CLongClickButton.h"
#include "game/ui/widgets/CLoopScrollCellBase.h"
#include "game/ui/widgets/CScrollSnap.h"
#include "game/ui/widgets/CScrollSnapItem.h"
#include "game/ui/widgets/CScrollSnapView.h"
#include "game/ui/widgets/CUIDictionaryRenderer.h"
#include "game/ui/widgets/ContentSizeFitterExpansion.h"
#include "game/ui/widgets/SafeArea.h"

#include <string>

namespace ExpansionMap
{

namespace
{

using Json = nlohmann::ordered_json;
using lumar::resources::ComponentRegistry;

// An absent key or a JSON null keeps the value already in out. A value of the wrong type is not
// skipped: get<T>() throws, for instance for text where a number is expected.
template <class T> void Read(const Json& j, const char* key, T& out)
{
    if (auto it = j.find(key); it != j.end() && !it->is_null())
        out = it->get<T>();
}

// Accepts the mode as an integer or by name. Only an absent key gives the fallback; a null, an
// unknown name or a fraction such as 1.5 gives Unconstrained.
lumar::ui::ContentSizeFitter::FitMode ReadFit(const Json& j, const char* key,
                                              lumar::ui::ContentSizeFitter::FitMode fallback)
{
    using FitMode = lumar::ui::ContentSizeFitter::FitMode;
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    // The number is cast without a range check, so prefab data must use the numeric values of
    // FitMode.
    if (it->is_number_integer())
        return static_cast<FitMode>(it->get<int>());
    // Non-string values become an empty name, which matches neither test below, instead of making
    // get<std::string>() throw.
    const std::string name = it->is_string() ? it->get<std::string>() : std::string();
    if (name == "MinSize")
        return FitMode::MinSize;
    if (name == "PreferredSize")
        return FitMode::PreferredSize;
    return FitMode::Unconstrained;
}

} // namespace

void RegisterUiWidgetComponents()
{
    // This one name stands for the whole set, so it has to stay among the registrations below, or
    // repeated calls would register everything again.
    if (ComponentRegistry::IsRegistered("CLongClickButton"))
        return;

    ComponentRegistry::Register<CLongClickButton>("CLongClickButton",
                                                  [](CLongClickButton& c, const Json& j)
                                                  {
                                                      Read(j, "holdStartingTime", c.holdStartingTime);
                                                      Read(j, "requiredHoldTime", c.requiredHoldTime);
                                                      Read(j, "resetFillAmountOnHandsUp",
                                                           c.resetFillAmountOnHandsUp);
                                                      Read(j, "useLongClick", c.useLongClick);
                                                      // Only the path text is stored here; no image is
                                                      // looked up while the fields are read. The same
                                                      // holds for resizeTarget further down.
                                                      Read(j, "fillImage", c.fillImagePath);
                                                  });
    ComponentRegistry::Register<BestFitText>("BestFitText",
                                             [](BestFitText& c, const Json& j)
                                             {
                                                 Read(j, "minHeight", c.minHeight);
                                                 Read(j, "minFontSize", c.minFontSize);
                                                 Read(j, "normalFontSize", c.normalFontSize);
                                             });
    ComponentRegistry::Register<ContentSizeFitterExpansion>(
        "ContentSizeFitterExpansion",
        [](ContentSizeFitterExpansion& c, const Json& j)
        {
            // Passing the field's own value as the fallback keeps the component's default when the
            // prefab has no such key.
            c.horizontalFit = ReadFit(j, "horizontalFit", c.horizontalFit);
            c.verticalFit = ReadFit(j, "verticalFit", c.verticalFit);
            Read(j, "resizeTarget", c.resizeTargetPath);
            // Without the key the anchor keeps its default. An integer is cast directly, "TOP" and
            // "DOWN" are matched exactly, and anything else, such as "top" or null, becomes
            // CENTER.
            if (auto it = j.find("anchor"); it != j.end())
            {
                const std::string a = it->is_string() ? it->get<std::string>() : std::string();
                c.anchor = it->is_number_integer()
                               ? static_cast<ContentSizeFitterExpansion::Anchor>(it->get<int>())
                           : a == "TOP"  ? ContentSizeFitterExpansion::Anchor::TOP
                           : a == "DOWN" ? ContentSizeFitterExpansion::Anchor::DOWN
                                         : ContentSizeFitterExpansion::Anchor::CENTER;
            }
        });
    ComponentRegistry::Register<SafeArea>("SafeArea");
    ComponentRegistry::Register<CUIDictionaryRenderer>("CUIDictionaryRenderer");
    ComponentRegistry::Register<CScrollSnap>("CScrollSnap", [](CScrollSnap& c, const Json& j)
                                             { Read(j, "margin", c.margin); });
    ComponentRegistry::Register<CScrollSnapView>("CScrollSnapView", [](CScrollSnapView& c, const Json& j)
                                                 { Read(j, "scale_on", c.scale_on); });
    ComponentRegistry::Register<CScrollSnapItem>("CScrollSnapItem", [](CScrollSnapItem& c, const Json& j)
                                                 { Read(j, "idx", c.idx); });
    ComponentRegistry::Register<CLoopScrollCellBase>("CLoopScrollCellBase");
    ComponentRegistry::Register<CUIFontChanger>("CUIFontChanger");
    ComponentRegistry::Register<CExpansionBehaviour>("CExpansionBehaviour");
    ComponentRegistry::Register<CMainBtnAniamtion>("CMainBtnAniamtion");
    ComponentRegistry::Register<CDragDropArea>("CDragDropArea");
    ComponentRegistry::Register<CAtlasManager>("CAtlasManager",
                                               [](CAtlasManager& c, const Json& j)
                                               {
                                                   auto it = j.find("atlas");
                                                   // A missing key or a single string instead of an
                                                   // array adds no atlas.
                                                   if (it == j.end() || !it->is_array())
                                                       return;
                                                   for (const auto& path : *it)
                                                   {
                                                       // Entries that are not strings are skipped and the
                                                       // rest keep their order: ["a", 3, "b"] adds "a",
                                                       // then "b".
                                                       if (path.is_string())
                                                           c.AddAtlas(path.get<std::string>());
                                                   }
                                               });
}

} // namespace ExpansionMap
