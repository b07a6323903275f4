// The shop's pictures: the package boxes, and the pearl packs' names for the pearl heaps.
#include "Sprites_S2.h"

#include <algorithm>

namespace atlasgen
{
namespace
{

// A gift box seen from the front: body, lid and a ribbon cross with a bow, in the package's colour.
SpriteDef PackageBox(std::string name, Rgba body, Rgba ribbon)
{
    constexpr int kSize = 96;
    return {std::move(name),
            kSize,
            kSize,
            {0, 0, 0, 0},
            [body, ribbon](Raster& r)
            {
                // Shape measures are fractions of the side, with y growing downwards.
                const float z = kSize;
                const Rgba lid{body.r * 0.85f, body.g * 0.85f, body.b * 0.85f, 1};
                // The order of the fills matters, as each one covers those before it. The body
                // spans 0.38z to 0.90z, and the lid after it spans 0.28z to 0.44z, hiding the
                // body's top edge.
                r.Fill([z](float x, float y)
                       { return SdRoundBox(x, y, z * 0.5f, z * 0.64f, z * 0.34f, z * 0.26f, z * 0.05f); },
                       body);
                r.Fill([z](float x, float y)
                       { return SdRoundBox(x, y, z * 0.5f, z * 0.36f, z * 0.4f, z * 0.08f, z * 0.04f); },
                       lid);
                // The band runs from the lid's top at 0.28z to 0.92z, just past the bottom of the
                // body.
                r.Fill([z](float x, float y)
                       { return SdRoundBox(x, y, z * 0.5f, z * 0.6f, z * 0.07f, z * 0.32f, 1); },
                       ribbon);
                // The smaller of two distances is the union of both circles, so one fill draws
                // both loops of the bow.
                r.Fill(
                    [z](float x, float y)
                    {
                        return std::min(SdCircle(x, y, z * 0.38f, z * 0.2f, z * 0.1f),
                                        SdCircle(x, y, z * 0.62f, z * 0.2f, z * 0.1f));
                    },
                    ribbon);
            }};
}

} // namespace

// The first colour of each call is the box, the second its ribbon and bow.
std::vector<SpriteDef> ShopSprites()
{
    std::vector<SpriteDef> s;
    s.push_back(PackageBox("IC_Package_starter", {0.3f, 0.69f, 0.31f, 1}, {1, 0.84f, 0.31f, 1}));
    s.push_back(PackageBox("IC_Package_otter", {0.55f, 0.43f, 0.39f, 1}, {1, 0.72f, 0.3f, 1}));
    s.push_back(PackageBox("IC_Package_orca", {0.12f, 0.53f, 0.9f, 1}, {0.93f, 0.95f, 0.98f, 1}));
    return s;
}

// Six pack names share three heaps: packs 3 to 6 all show IC_Pearl_3.
std::vector<std::pair<std::string, std::string>> ShopSpriteAliases()
{
    return {{"IC_Pearl_Pack_1", "IC_Pearl_1"}, {"IC_Pearl_Pack_2", "IC_Pearl_2"},
            {"IC_Pearl_Pack_3", "IC_Pearl_3"}, {"IC_Pearl_Pack_4", "IC_Pearl_3"},
            {"IC_Pearl_Pack_5", "IC_Pearl_3"}, {"IC_Pearl_Pack_6", "IC_Pearl_3"}};
}

} // namespace atlasgen
