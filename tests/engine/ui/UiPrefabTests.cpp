/*
 * Builds a small popup from JSON through the prefab loader and checks that the values arrive in
 * live components. The tree is parsed, turned into a prefab, instantiated under the fixture's
 * canvas and then read back through the child names and component getters.
 */
#include "UiTestFixture.h"

#include "engine/resources/Prefab.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace lumar::ui
{
namespace
{

class UiPrefabTest : public testing::UiTest
{
};

TEST_F(UiPrefabTest, ComponentFieldsAreReadFromTheTree)
{
    // Must run before the prefab is made, because the tree names its components by type strings.
    RegisterUiComponents();
    // The ordered JSON type keeps keys in the order they are written. Some keys differ from the
    // members they fill: imageType sets type, bestFit sets resizeTextForBestFit and template sets
    // templatePath.
    auto tree = nlohmann::ordered_json::parse(R"({
      "name": "Popup",
      "components": [
        {"type": "RectTransform", "anchorPreset": "StretchAll", "sizeDelta": [-100, -200]},
        {"type": "Image", "sprite": "popup_frame", "imageType": "Sliced", "color": "#00bfa5"}
      ],
      "children": [
        {"name": "Title", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]},
          {"type": "Text", "fontSize": 52, "alignment": "MiddleCenter", "bestFit": true, "color": [1, 0, 0, 0.5]},
          {"type": "LocalizedText", "key": "popup_exit_title"}]},
        {"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
        {"name": "Viewport", "components": [
          {"type": "ScrollRect", "viewport": "", "content": "Content", "movementType": "Clamped"},
          {"type": "RecyclingList", "template": "UI/Samples/SampleCell", "spacing": 12}]}
      ]})");
    auto prefab = resources::Prefab::FromJson(tree, "test");
    // A failed load ends the test here with the loader's message, since value() is used right
    // after.
    ASSERT_TRUE(prefab.ok()) << prefab.message();
    GameObject* popup = prefab.value()->Instantiate(&root->transform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "Popup(Clone)");

    // Stretched over the 1080x1920 canvas, a sizeDelta of (-100, -200) leaves 980x1720. The
    // missing size is split evenly between opposite sides, so the lower left corner lies at (50,
    // 100).
    EXPECT_EQ(EnsureRect(*popup).CanvasRect().min, glm::vec2(50, 100));
    auto* image = popup->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, Image::Type::Sliced);
    EXPECT_NE(image->sprite(), nullptr); // found in the committed atlas
    // The green byte of #00bfa5 is 0xbf, or 191, and is stored as a fraction of 255, about 0.749.
    EXPECT_NEAR(image->color.g, 191 / 255.0f, 1e-4f);

    auto* title = popup->transform().Find("Title")->gameObject().GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 52);
    EXPECT_EQ(title->alignment, text::TextAnchor::MiddleCenter);
    EXPECT_TRUE(title->resizeTextForBestFit);
    EXPECT_EQ(title->color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(popup->transform().Find("Title")->gameObject().GetComponent<LocalizedText>()->key,
              "popup_exit_title");

    EXPECT_FALSE(popup->transform().Find("Btn")->gameObject().GetComponent<Button>()->interactable());
    GameObject& viewport = popup->transform().Find("Viewport")->gameObject();
    EXPECT_EQ(viewport.GetComponent<ScrollRect>()->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_EQ(viewport.GetComponent<RecyclingList>()->templatePath, "UI/Samples/SampleCell");
    EXPECT_FLOAT_EQ(viewport.GetComponent<RecyclingList>()->spacing, 12);
}

} // namespace
} // namespace lumar::ui
