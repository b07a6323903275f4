/*
 * Tests how a text's font follows the language, how sprites are found by name across several
 * atlases, and two small helpers for tinting buttons and finding widgets by path. The language is
 * shared state: a test sets it, font changers on active texts react at once, and the teardown puts
 * English back. The sprite tests build atlases in memory where the search order matters and load
 * the game's own atlas where the resource itself is under test.
 */
#include "UiGameTestFixture.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/CUIFontChanger.h"
#include "game/ui/UIUtil.h"
#include "game/ui/UiWidgetComponents.h"

namespace ExpansionMap
{
namespace
{

using lumar::ui::Localization;
using lumar::ui::Text;

class FontAndAtlasTest : public testing::UiGameTest
{
protected:
    void TearDown() override
    {
        // The language outlives the scene, so a test that ends in Japanese would otherwise change
        // the fonts of the next one.
        Localization::Shared().SetLanguage("en");
        UiGameTest::TearDown();
    }
    Text& Label(const std::string& name, const std::string& font, lumar::GameObject* parent = nullptr)
    {
        lumar::GameObject* g = Box(name, {0, 0}, {300, 60}, parent, false);
        auto& text = g->AddComponent<Text>();
        text.font = font;
        return text;
    }
};

TEST_F(FontAndAtlasTest, FontFollowsTheLanguageExceptDecorativeFonts)
{
    struct Case
    {
        std::string font;
        std::string language;
        std::string expected;
    };
    // Empty and Noto fonts are replaced by the font of the language; Korean, Russian and English
    // share one. Multicolore and the Spoqa subset are kept as written, with or without a folder in
    // front.
    const Case cases[] = {
        {"", "ja", CUIFontChanger::fontJapanese},
        {"", "ko", CUIFontChanger::fontNational},
        {"", "zh-Hans", CUIFontChanger::fontChineseSimplified},
        {"NotoSans-Bold", "zh-Hant", CUIFontChanger::fontChineseTraditional},
        {"", "ru", CUIFontChanger::fontNational},
        {"NotoSans-Bold", "en", CUIFontChanger::fontNational},
        {"UI/Font/NotoSansJP-Bold", "en", CUIFontChanger::fontNational},
        {"Multicolore", "ja", "Multicolore"},
        {"UI/Font/Multicolore", "ko", "UI/Font/Multicolore"},
        {"Spoqa_Regular_Subset", "ja", "Spoqa_Regular_Subset"},
    };
    for (const Case& c : cases)
    {
        Localization::Shared().SetLanguage(c.language);
        Text& text = Label("Label", c.font);
        // The language is set first and no frame passes before the check, so the changer must pick
        // the font as it is added.
        text.gameObject().AddComponent<CUIFontChanger>();
        EXPECT_EQ(text.font, c.expected) << c.font << " in " << c.language;
        // Every pass makes a label of the same name, so the old one is removed and a frame runs
        // before the next.
        lumar::GameObject::Destroy(&text.gameObject());
        Step();
    }
}

TEST_F(FontAndAtlasTest, LanguageChangeSwapsVisibleTextsAtOnceAndHiddenOnesWhenShown)
{
    lumar::GameObject* screen = Box("Screen", {0, 0}, {1080, 1920}, nullptr, false);
    Text& visible = Label("Visible", "", screen);
    Text& frozen = Label("Title", "Multicolore", screen);
    lumar::GameObject* hiddenPanel = Box("Hidden", {0, 0}, {10, 10}, screen, false);
    Text& hidden = Label("Label", "", hiddenPanel);
    hiddenPanel->SetActive(false);
    visible.gameObject().AddComponent<lumar::ui::LocalizedText>();

    CUIFontChanger::Add(*screen);
    // The second call must find the existing changers, including the one on the inactive panel's
    // text.
    CUIFontChanger::Add(*screen); // once per text
    EXPECT_EQ(visible.gameObject().GetComponents<CUIFontChanger>().size(), 1u);
    EXPECT_EQ(hidden.gameObject().GetComponents<CUIFontChanger>().size(), 1u);
    EXPECT_EQ(visible.font, CUIFontChanger::fontNational);

    Localization::Shared().SetLanguage("ja");
    EXPECT_EQ(visible.font, CUIFontChanger::fontJapanese);
    EXPECT_EQ(frozen.font, "Multicolore");
    // An inactive text keeps its old font until it is shown; activating its panel then catches up
    // without a further language change.
    EXPECT_NE(hidden.font, CUIFontChanger::fontJapanese);
    hiddenPanel->SetActive(true);
    EXPECT_EQ(hidden.font, CUIFontChanger::fontJapanese);

    // The panel is active by now, so both texts switch together.
    Localization::Shared().SetLanguage("en");
    EXPECT_EQ(visible.font, CUIFontChanger::fontNational);
    EXPECT_EQ(hidden.font, CUIFontChanger::fontNational);
}

TEST_F(FontAndAtlasTest, SpriteLookupTakesTheFirstAtlasThatHoldsTheName)
{
    auto pixels = std::vector<std::uint8_t>(16 * 16 * 4, 255);
    // Both atlases hold IC_Stone, at different places, and just the second holds IC_Fish. The
    // atlas pointer of the result therefore tells which one answered.
    auto first = lumar::ui::SpriteAtlas::FromMemory("first", 16, 16, pixels,
                                                    {{"IC_Stone", nullptr, {0, 0, 4, 4}, {}}});
    auto second = lumar::ui::SpriteAtlas::FromMemory(
        "second", 16, 16, pixels,
        {{"IC_Stone", nullptr, {8, 8, 4, 4}, {}}, {"IC_Fish", nullptr, {4, 4, 2, 2}, {}}});
    auto& manager = lumar::GameObject::Create("AtlasManager")->AddComponent<CAtlasManager>();
    EXPECT_EQ(manager.GetSprite("IC_Stone"), nullptr); // no atlas
    // List order is search order: IC_Stone comes from the first, and IC_Fish is found by going on
    // to the second.
    manager.atlas = {first, second};
    struct Case
    {
        std::string name;
        const lumar::ui::SpriteAtlas* from;
    };
    const Case cases[] = {
        {"IC_Stone", first.get()}, {"IC_Fish", second.get()}, {"IC_None", nullptr}, {"", nullptr}};
    for (const Case& c : cases)
    {
        const lumar::ui::Sprite* s = manager.GetSprite(c.name);
        // A failed lookup is mapped to a null atlas, so hits and misses share one comparison.
        EXPECT_EQ(s ? s->atlas : nullptr, c.from) << c.name;
    }
    EXPECT_EQ(&CAtlasManager::Instance(), &manager);
}

TEST_F(FontAndAtlasTest, AtlasManagerLoadsTheGameAtlasFromItsResource)
{
    auto& manager = lumar::GameObject::Create("AtlasManager")->AddComponent<CAtlasManager>();
    EXPECT_FALSE(manager.AddAtlas("Sprites/no_such_atlas"));
    ASSERT_TRUE(manager.AddAtlas("Sprites/ui_atlas"));
    // Taking the front entry relies on the failed load above having added nothing to the list.
    const auto names = manager.atlas.front()->SpriteNames();
    ASSERT_FALSE(names.empty());
    EXPECT_NE(manager.GetSprite(names.front()), nullptr);
}

TEST_F(FontAndAtlasTest, TheAtlasManagerResourceListsTheGameAtlas)
{
    // The component types are registered before the resource is instantiated, because the manager
    // component comes out of the resource and is not added here.
    lumar::ui::RegisterUiComponents();
    RegisterUiWidgetComponents();
    lumar::GameObject* made =
        lumar::resources::Resources::Instantiate(CAtlasManager::kResourcePath, &root->transform());
    ASSERT_NE(made, nullptr);
    auto* manager = made->GetComponent<CAtlasManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->atlas.size(), 1u);
    EXPECT_NE(manager->GetSprite("icon_fish"), nullptr);
}

TEST_F(FontAndAtlasTest, FocusTintKeepsTheColourAndSetsTheAlpha)
{
    lumar::GameObject* g = Box("Cell", {0, 0}, {100, 100});
    auto& button = g->AddComponent<lumar::ui::Button>();
    auto* image = g->GetComponent<lumar::ui::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    // Focus gives alpha 0 and no focus gives 0.196. Exact comparison works because the colour
    // channels are passed through unchanged.
    UIUtil::SetAlphaFocus(button, true);
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    UIUtil::SetAlphaFocus(button, false);
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.196f));
}

TEST_F(FontAndAtlasTest, ExpansionBehaviourFindsWidgetsByPath)
{
    lumar::GameObject* view = Box("View", {0, 0}, {500, 500});
    lumar::GameObject* row = Box("Row", {0, 0}, {100, 100}, view, false);
    Box("Icon", {0, 0}, {50, 50}, row);
    row->SetActive(false);
    auto& behaviour = view->AddComponent<CExpansionBehaviour>();
    EXPECT_EQ(behaviour.Get("Row"), row);
    EXPECT_NE(behaviour.Get<lumar::ui::Image>("Row/Icon"), nullptr); // inactive children too
    EXPECT_EQ(behaviour.Get("Row/None"), nullptr);
    // The object exists here but has no text, which gives null just like the unknown path above.
    EXPECT_EQ(behaviour.Get<Text>("Row/Icon"), nullptr);
}

} // namespace
} // namespace ExpansionMap
