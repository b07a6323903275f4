/*
 * Checks the fish icons of the game's atlas, pixel by pixel, against the rows of the fish table.
 * The fixture loads the tables and gives an atlas manager the UI atlas; each test then walks the
 * rows, looks up the icon by name and cuts its pixels out of the atlas page. One test judges every
 * picture by itself, the other compares pictures across families.
 */
#include "UiGameTestFixture.h"

#include "engine/ui/SpriteAtlas.h"
#include "game/tables/CTableManager.h"
#include "game/ui/CAtlasManager.h"
#include "tests/game/userdata/UserDataFixture.h"

#include <map>
#include <set>

namespace ExpansionMap
{
namespace
{

class FishIconAtlasTest : public testing::UiGameTest
{
protected:
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        UiGameTest::SetUp();
        atlas = &lumar::GameObject::Create("AtlasManager")->AddComponent<CAtlasManager>();
        ASSERT_TRUE(atlas->AddAtlas("Sprites/ui_atlas"));
    }
    void TearDown() override
    {
        // The tables are loaded before the scene and released after it, so nothing in the scene
        // outlives them.
        UiGameTest::TearDown();
        tables.reset();
    }

    // The sprite's pixels, RGBA rows from its top.
    static std::vector<std::uint8_t> Pixels(const lumar::ui::Sprite& s)
    {
        const auto& page = s.atlas->Pixels();
        const int x0 = static_cast<int>(s.pixelRect.x), y0 = static_cast<int>(s.pixelRect.y);
        const int w = static_cast<int>(s.pixelRect.z), h = static_cast<int>(s.pixelRect.w);
        std::vector<std::uint8_t> out;
        // Copies row by row at four bytes per pixel. On a page 16 wide, a sprite at (4, 4) of
        // width 2 has its first row at bytes (4 * 16 + 4) * 4 = 272 up to 280.
        for (int y = y0; y < y0 + h; ++y)
            out.insert(out.end(), page.begin() + (y * s.atlas->Width() + x0) * 4,
                       page.begin() + (y * s.atlas->Width() + x0 + w) * 4);
        return out;
    }

    std::unique_ptr<CTableManager> tables;
    CAtlasManager* atlas = nullptr;
};

// A missing icon shows as a white square in the HUD's next-friend slot; a blank or single-colour
// one reads as no animal.
TEST_F(FishIconAtlasTest, EveryFishRowHasAShadedPictureOnAClearBackground)
{
    const lumar::ui::Sprite* reference = atlas->GetSprite("icon_fish");
    ASSERT_NE(reference, nullptr);
    ASSERT_FALSE(tables->fishes.empty());
    for (const RefFish& row : tables->fishes)
    {
        SCOPED_TRACE(row.icon);
        const lumar::ui::Sprite* sprite = atlas->GetSprite(row.icon);
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite->size(), reference->size());
        const auto px = Pixels(*sprite);
        const int w = static_cast<int>(sprite->pixelRect.z), h = static_cast<int>(sprite->pixelRect.w);
        // These are pixel indices of the four corners; times 4 plus 3 gives the alpha byte.
        for (const int corner : {0, w - 1, (h - 1) * w, h * w - 1})
            EXPECT_EQ(px[static_cast<std::size_t>(corner) * 4 + 3], 0) << "corner " << corner;
        int opaque = 0;
        std::set<int> shades;
        for (std::size_t i = 0; i < px.size(); i += 4)
        {
            // Soft edge pixels are left out, so blending at the outline cannot pass for shading.
            if (px[i + 3] < 250)
                continue;
            ++opaque;
            // Each channel is cut to 8 steps and packed into 3 bits, so near-equal colours count
            // once. For example (200, 100, 40) becomes 6, 3, 1 and packs to 409.
            shades.insert((px[i] / 32) << 6 | (px[i + 1] / 32) << 3 | (px[i + 2] / 32));
        }
        const int area = w * h;
        // The solid part must cover more than 5% and less than 75%: between 500 and 7500 pixels of
        // a 100 x 100 icon.
        EXPECT_GT(opaque, area / 20);
        EXPECT_LT(opaque, area * 3 / 4);
        EXPECT_GE(shades.size(), 4u);
    }
}

// Each family's model gives its own picture: the icons are not one stand-in drawn for all.
TEST_F(FishIconAtlasTest, FishOfDifferentFamiliesHaveDifferentPictures)
{
    std::map<std::string, FISH_FAMILY_TYPE> families; // keyed by the pixels
    for (const RefFish& row : tables->fishes)
    {
        const lumar::ui::Sprite* sprite = atlas->GetSprite(row.icon);
        ASSERT_NE(sprite, nullptr) << row.icon;
        const std::vector<std::uint8_t> pixels = Pixels(*sprite);
        // A picture seen before is not inserted again, and the iterator then points at its first
        // owner. Sharing a picture is accepted within one family.
        const auto [it, added] = families.emplace(std::string(pixels.begin(), pixels.end()), row.family_type);
        EXPECT_TRUE(added || it->second == row.family_type) << row.icon << " looks like another family's";
    }
}

} // namespace
} // namespace ExpansionMap
