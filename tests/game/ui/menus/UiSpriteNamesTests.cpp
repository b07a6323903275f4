// The sprite names the screens, the tables and the prefabs ask the UI atlas for: a name the atlas
// lacks draws as a blank square or hides its icon.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/SpriteAtlas.h"
#include "game/economy/GameFormula.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefFishMovementType.h"
#include "game/ui/hud/CMainTop.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

// Loads the UI atlas from the content directory, with no screen or GL context, and looks up names
// from three sources: a list kept by hand, the table rows, and the prefab files. Each test loads
// its own atlas and stops at once if that fails. Names are checked one by one without stopping, so
// a single run reports each missing picture together with the name that asked for it.
std::shared_ptr<lumar::ui::SpriteAtlas> UiAtlas()
{
    return lumar::ui::SpriteAtlas::LoadFile(std::string(LUMAR_CONTENT_DIR) + "/Sprites/ui_atlas.json");
}

TEST(UiSpriteNames, EveryNameTheCodeAsksForIsInTheAtlas)
{
    const auto atlas = UiAtlas();
    ASSERT_NE(atlas, nullptr);
    struct Case
    {
        // An owned string, because some names are returned by functions; askedBy only ever points
        // to literals used in failure messages.
        std::string name;
        const char* askedBy;
    };
    // This list doesn't follow the code by itself: a sprite name newly written into a screen is
    // covered here only once it has its own row.
    const Case cases[] = {
        {"IC_Check", "the fish unlock condition's check"},
        {CMainTop::KEY_BTN_VIEW_IMAGE_ON, "the camera-view button"},
        {CMainTop::KEY_BTN_VIEW_IMAGE_OFF, "the camera-view button, turning"},
        {"IC_Stone", "the stone's vitality bonus toast"},
        {"IC_heart_C", "the fish bubble's notice"},
        {"IC_heart_M", "the play data summary's vitality"},
        {"IC_Menu_Animal", "the play data summary's fish"},
        {"icon_star", "the coming-soon toast and an artifact row without its icon"},
        {"icon_coral", "a coral row without its icon"},
        {GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::GEM), "the gem price"},
        {GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::PEARL), "the pearl price"},
        {GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::AD), "the rewarded-video price"},
    };
    for (const Case& c : cases)
    {
        // An empty name means the constant or the currency lookup gave nothing, which is reported
        // apart from a picture missing in the atlas.
        ASSERT_FALSE(c.name.empty()) << c.askedBy;
        EXPECT_NE(atlas->Find(c.name), nullptr) << c.name << " (" << c.askedBy << ")";
    }
}

// The fish list filter, the fish detail popup and the hidden fish panel show the movement type's
// icon; the artifact cells and popup the artifact's.
TEST(UiSpriteNames, EveryMovementTypeAndArtifactRowNamesADrawnIcon)
{
    const auto atlas = UiAtlas();
    ASSERT_NE(atlas, nullptr);
    const std::unique_ptr<CTableManager> tables = UserDataTest::LoadTables();
    // With an empty table the loop would check nothing and pass.
    ASSERT_FALSE(tables->fishMovementTypeList.empty());
    std::set<const lumar::ui::Sprite*> pictures;
    for (const RefFishMovementType& row : tables->fishMovementTypeList)
    {
        const lumar::ui::Sprite* sprite = atlas->Find(row.icon);
        EXPECT_NE(sprite, nullptr) << row.icon;
        // Repeated pictures collapse into one entry, and so do missing ones, as null. Five types
        // of which two share an icon would give four entries and fail the count below.
        pictures.insert(sprite);
    }
    // Not one stand-in for every type.
    EXPECT_EQ(pictures.size(), tables->fishMovementTypeList.size());
    ASSERT_FALSE(tables->artifacts.empty());
    for (const RefArtifact& row : tables->artifacts)
        EXPECT_NE(atlas->Find(row.icon), nullptr) << row.icon;
}

// Walks a JSON tree depth first and gathers each non-empty string stored under the key sprite, at
// any depth. For {"sprite":"A","children":[{"sprite":"B"},{"sprite":""}]} it adds A and B. Other
// scalars end the recursion, and the set keeps one copy of a name used by many prefabs.
void CollectSprites(const nlohmann::json& node, std::set<std::string>& out)
{
    if (node.is_object())
    {
        // The type is tested before the value is read, since get<std::string>() throws on a number
        // or an object. An empty string counts as no sprite.
        if (auto it = node.find("sprite");
            it != node.end() && it->is_string() && !it->get<std::string>().empty())
            out.insert(it->get<std::string>());
        for (const auto& [key, value] : node.items())
            CollectSprites(value, out);
    }
    else if (node.is_array())
        for (const auto& value : node)
            CollectSprites(value, out);
}

TEST(UiSpriteNames, EverySpriteAPrefabNamesIsInTheAtlas)
{
    const auto atlas = UiAtlas();
    ASSERT_NE(atlas, nullptr);
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(LUMAR_CONTENT_DIR) / "UI"))
    {
        // Also passes over the directories that the recursive walk returns as entries.
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        // The last argument turns exceptions off: a malformed file gives a discarded value, and
        // the next line reports it with its path.
        const nlohmann::json prefab = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(prefab.is_discarded()) << entry.path();
        CollectSprites(prefab, names);
    }
    // A name known to be in the prefabs must have been found. Otherwise a walk that collected
    // nothing would let the loop below pass.
    ASSERT_TRUE(names.count("IC_Move_Ocean")) << "the hidden fish panel's movement icons";
    for (const std::string& name : names)
        EXPECT_NE(atlas->Find(name), nullptr) << name;
}

} // namespace
} // namespace ExpansionMap
