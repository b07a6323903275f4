// Draws the UI sprites and the fish icons and packs them into one atlas page with its JSON index.
//   lumar-atlasgen <output dir> <content dir>   (writes ui_atlas.png and ui_atlas.json)
#include "FishIcons.h"
#include "Sprites.h"

#include <nlohmann/json.hpp>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace
{

// Writes 8-bit RGBA rows from the top down. The buffer must hold w * h * 4 bytes, and false means
// that the file could not be opened or libpng reported an error.
bool WritePng(const std::filesystem::path& path, int w, int h, const std::vector<std::uint8_t>& rgba)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a non-zero value. The cleanup can rely on
    // f, png and info because none of them changes between this call and the jump.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, rgba.data() + static_cast<std::size_t>(y * w * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// Points into the sprite vector, which must not grow or be reordered once the placements exist.
struct Placed
{
    const atlasgen::SpriteDef* def;
    int x = 0;
    int y = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: lumar-atlasgen <output dir> <content dir>\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::string error;
    // Fish icons are the size of the other game icons.
    auto fish = atlasgen::FishIcons(argv[2], 64, error);
    if (!error.empty())
    {
        std::cerr << error << "\n";
        return 1;
    }
    auto sprites = atlasgen::UiSprites();
    std::move(fish.begin(), fish.end(), std::back_inserter(sprites));
    std::filesystem::create_directories(out);

    // Shelf packing by decreasing height, 2 px apart.
    constexpr int kWidth = 512;
    constexpr int kGap = 2;
    std::vector<Placed> placed;
    for (const auto& s : sprites)
        placed.push_back({&s});
    // The stable sort keeps sprites of equal height in definition order, so the same input gives
    // the same layout.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.def->height > b.def->height; });
    int x = kGap, y = kGap, shelf = 0;
    for (auto& p : placed)
    {
        // With sprites 96 px wide, x runs 2, 100, 198, 296, 394. The fifth ends at 490 and fits,
        // the sixth would need 590 and opens a new shelf. A sprite may be at most 508 px wide to
        // fit between the gaps.
        if (x + p.def->width + kGap > kWidth)
        {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += p.def->width + kGap;
        shelf = std::max(shelf, p.def->height);
    }
    // Takes the smallest power of two that holds the last shelf and its gap: 300 needed rows give
    // 512.
    int height = 1;
    while (height < y + shelf + kGap)
        height *= 2;

    std::vector<std::uint8_t> page(static_cast<std::size_t>(kWidth * height * 4), 0);
    // Empty pixels become white with zero alpha, so filtering at a sprite's edge does not blend in
    // black.
    for (std::size_t i = 0; i < page.size(); i += 4)
        page[i] = page[i + 1] = page[i + 2] = 255;
    nlohmann::ordered_json index;
    index["texture"] = "ui_atlas.png";
    index["width"] = kWidth;
    index["height"] = height;
    // This reference stays valid only while no further key is added to index, since an
    // ordered_json object keeps its entries in a vector.
    auto& list = index["sprites"];
    list = nlohmann::ordered_json::object();
    // The index keeps the definition order.
    for (const auto& s : sprites)
    {
        // The placements are sorted by height, so a sprite's own is found by its address.
        const auto it =
            std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.def == &s; });
        atlasgen::Raster raster(s.width, s.height);
        s.paint(raster);
        const auto bytes = raster.ToBytes();
        // A sprite at (100, 2) starts at byte (2 * 512 + 100) * 4 = 4496 of the page.
        for (int row = 0; row < s.height; ++row)
            std::copy_n(bytes.begin() + row * s.width * 4, s.width * 4,
                        page.begin() + ((it->y + row) * kWidth + it->x) * 4);
        list[s.name] = {{"x", it->x},
                        {"y", it->y},
                        {"w", s.width},
                        {"h", s.height},
                        {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}}};
    }
    auto aliases = atlasgen::UiSpriteAliases();
    // The achievement icons (Sprites_R1.cpp).
    std::ranges::move(atlasgen::AchievementIconAliases(), std::back_inserter(aliases));
    std::ranges::move(atlasgen::AdOfferIconAliases(), std::back_inserter(aliases)); // Sprites_X1.cpp
    for (const auto& [name, of] : aliases)
    {
        // Earlier aliases are in the list too, so an alias may point to one, while a repeated name
        // stops the run before either output file is written.
        if (!list.contains(of) || list.contains(name))
        {
            std::cerr << "alias " << name << " of " << of << " is not a new name for a drawn sprite\n";
            return 1;
        }
        list[name] = list[of];
    }
    if (!WritePng(out / "ui_atlas.png", kWidth, height, page))
    {
        std::cerr << "failed to write " << (out / "ui_atlas.png") << "\n";
        return 1;
    }
    std::ofstream(out / "ui_atlas.json") << index.dump(2) << "\n";
    std::cout << "wrote " << sprites.size() << " sprites into " << (out / "ui_atlas.png") << " (" << kWidth
              << "x" << height << ")\n";
    return 0;
}
