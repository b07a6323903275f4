/*
 * Builds a sample popup from a prefab and connects it: the list gets its rows, the side buttons
 * count clicks into the caller's SampleState, and the language buttons change the shared
 * Localization. Parts are looked up by path, and a part that is not found is skipped, so a popup
 * can come back only partly connected. SampleCell fills a row each time the list binds it.
 */
#include "SampleScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiComponents.h"

#include <vector>

namespace lumar::ui::sample
{
namespace
{
const std::vector<std::string> kRows = {
    "coral_name_brain_coral",   "coral_name_bubble_coral", "coral_name_crown_coral",
    "coral_name_elkhorn_coral", "coral_name_glass_sponge", "coral_name_lantern_coral",
    "coral_name_lettuce_coral", "coral_name_moon_coral",   "coral_name_mushroom_coral",
    "coral_name_pillar_coral",  "coral_name_plate_coral",  "coral_name_sea_fan",
    "coral_name_staghorn",      "coral_name_star_coral",   "coral_name_tube_coral",
};

template <class T> T* At(GameObject& root, const char* path)
{
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}
} // namespace

const std::string& SampleRowKey(int index)
{
    // The 15 names repeat to fill the 40 rows: row 15 shows the first name again.
    return kRows[static_cast<std::size_t>(index) % kRows.size()];
}

int SampleRowCount()
{
    return 40;
}

// Cells are reused, so both labels are overwritten on each binding and nothing of the former row
// remains. Level labels count from one: row 0 reads "Lv.1".
void SampleCell::ScrollCellIndex(int i)
{
    index = i;
    if (Transform* t = transform().Find("Name"))
    {
        if (auto* localized = t->gameObject().GetComponent<LocalizedText>())
            localized->SetKey(SampleRowKey(i));
    }
    if (Transform* t = transform().Find("Btn/Level"))
    {
        if (auto* text = t->gameObject().GetComponent<Text>())
            text->text = "Lv." + std::to_string(i + 1);
    }
}

void RegisterSampleTypes()
{
    RegisterUiComponents();
    resources::ComponentRegistry::Register<SampleCell>("SampleCell");
}

GameObject* CreateSampleScreen(SampleState& state)
{
    // Registration comes first so that the prefab's component names can be resolved while it is
    // instantiated.
    RegisterSampleTypes();
    GameObject* root = Resources::Instantiate("UI/Samples/SamplePopup");
    if (!root)
        return nullptr;
    if (auto* list = At<RecyclingList>(*root, "Panel/Viewport"))
    {
        // Set before Init, which already creates the first cells. A name without LocalizedText
        // would get no key from ScrollCellIndex.
        list->onNewCell = [](GameObject& cell)
        {
            if (Transform* t = cell.transform().Find("Name");
                t && !t->gameObject().GetComponent<LocalizedText>())
                t->gameObject().AddComponent<LocalizedText>();
        };
        list->Init(SampleRowCount());
    }
    if (auto* left = At<Button>(*root, "Panel/Btn_Left"))
        left->onClick.AddListener([&state] { ++state.leftClicks; });
    if (auto* right = At<Button>(*root, "Panel/Btn_Right"))
        right->onClick.AddListener([&state] { ++state.rightClicks; });
    for (const char* code : {"en", "ko", "ja"})
    {
        const std::string path = std::string("Panel/Languages/Btn_") + code;
        if (auto* b = At<Button>(*root, path.c_str()))
            b->onClick.AddListener([lang = std::string(code)] { Localization::Shared().SetLanguage(lang); });
    }
    if (auto* animator = At<UiAnimator>(*root, "Panel"))
        animator->SetBool("IsOpen", true);
    return root;
}

} // namespace lumar::ui::sample
