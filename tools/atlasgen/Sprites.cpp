/*
 * Builds the list of named interface sprites, each a size, four border values and a function that
 * paints it into a Raster when called. Shapes are signed distances: min joins two, max keeps their
 * overlap, max with a negated distance cuts a hole, and abs(d) - w turns an outline into a stroke.
 * Painters fill their layers back to front, mostly in fractions of the side length `z`, with y
 * pointing down. They capture by value, because they run after the function that built them has
 * returned.
 */
#include "Sprites.h"

#include "Sprites_S2.h"
#include "Sprites_Tutorial.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <numbers>

namespace atlasgen
{
namespace
{

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;

// Blends each channel, alpha included, in a straight line from `a` at t = 0 to `b` at t = 1. `t`
// is not clamped here, so a caller whose gradient can run past its ends has to clamp it.
Rgba Mix(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A white rounded panel for tinting, with a faint lower shade so it reads as raised.
SpriteDef Panel(std::string name, int size, float radius, float shade)
{
    // The border reaches past the curved corner: radius 32 gives 36, while the curve, which starts
    // 1 pixel in, ends 33 pixels from the side.
    const int b = static_cast<int>(radius) + 4;
    return {name,
            size,
            size,
            {b, b, b, b},
            [size, radius, shade](Raster& r)
            {
                const float h = static_cast<float>(size) / 2;
                // Half extents of h - 1 leave one pixel free on each side, so the anti-aliased
                // edge is not cut off by the picture's border.
                r.Fill([=](float x, float y) { return SdRoundBox(x, y, h, h, h - 1, h - 1, radius); },
                       [=](float, float y)
                       {
                           // `t` grows from the top to the bottom, so a shade of 0.12 takes white
                           // down to about 0.88 at the lower edge, and a shade of 0 keeps the
                           // panel flat.
                           const float t = y / static_cast<float>(size);
                           return Mix(kWhite, Rgba{1 - shade, 1 - shade, 1 - shade, 1}, t);
                       });
            }};
}

// A white frame with a transparent middle. Its outer shape equals that of a Panel with the same
// size and radius, so the two can be laid over each other.
SpriteDef Outline(std::string name, int size, float radius, float thickness)
{
    const int b = static_cast<int>(radius) + 4;
    return {name,
            size,
            size,
            {b, b, b, b},
            [size, radius, thickness](Raster& r)
            {
                const float h = static_cast<float>(size) / 2;
                r.Fill(
                    [=](float x, float y)
                    {
                        const float d = SdRoundBox(x, y, h, h, h - 1, h - 1, radius);
                        // Keeps the band from d = -thickness to d = 0, so the line grows inwards.
                        // With thickness 5, d = -2.5 gives -2.5, the middle of the line, while d =
                        // 0 and d = -5 both give 0, its two edges.
                        return std::abs(d + thickness / 2) - thickness / 2;
                    },
                    kWhite);
            }};
}

// Makes a square sprite with zero borders. `paint` receives the side length as a float, so shapes
// written as fractions of it follow the size. The painter is copied into the sprite and does not
// run here.
SpriteDef Icon(std::string name, int size, std::function<void(Raster&, float s)> paint)
{
    return {std::move(name), size, size, {0, 0, 0, 0}, [paint, size](Raster& r) {
                paint(r, static_cast<float>(size));
            }};
}

// Returns x, y pairs in the layout SdPolygon reads. The corners alternate between the outer and
// the inner radius, so 5 points give 10 corners and 20 floats.
std::vector<float> Star(float cx, float cy, float outer, float inner, int points)
{
    std::vector<float> v;
    for (int i = 0; i < points * 2; ++i)
    {
        // Starting at -pi/2 puts the first tip straight up, since y points down. With 5 points
        // each step is 36 degrees.
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float rad = (i % 2 == 0) ? outer : inner;
        v.push_back(cx + std::cos(a) * rad);
        v.push_back(cy + std::sin(a) * rad);
    }
    return v;
}

// A check mark; `size` is its pixel size as drawn at native size.
SpriteDef CheckMark(std::string name, int size)
{
    return Icon(std::move(name), size,
                [](Raster& r, float z)
                {
                    r.Fill(
                        [z](float x, float y)
                        {
                            // Both strokes end at (0.42, 0.74), where their round caps merge into
                            // one joint. The half width scales with the picture: 4.8 pixels at
                            // size 64, 1.8 at size 24.
                            return std::min(
                                SdSegment(x, y, z * 0.2f, z * 0.52f, z * 0.42f, z * 0.74f, z * 0.075f),
                                SdSegment(x, y, z * 0.42f, z * 0.74f, z * 0.82f, z * 0.28f, z * 0.075f));
                        },
                        kWhite);
                });
}

// A pearl of radius `rad` at (cx, cy) with a rim, lit from the upper left.
void PaintPearl(Raster& r, float cx, float cy, float rad)
{
    // A soft rim keeps heaped pearls apart.
    r.Fill([=](float x, float y) { return SdCircle(x, y, cx, cy, rad + 1.5f); },
           Rgba{0.58f, 0.54f, 0.74f, 1});
    // Goes over the larger rim disc and leaves 1.5 pixels of it visible, whatever the radius. In
    // the other order the rim would hide the body.
    r.Fill([=](float x, float y) { return SdCircle(x, y, cx, cy, rad); },
           [=](float x, float y)
           {
               // The light's centre lies about 0.44 rad from the pearl's centre, so the far edge
               // is about 1.44 rad away. Dividing by 1.43 rad makes the darkest tone arrive just
               // there.
               const float t = std::clamp(
                   std::hypot(x - (cx - rad * 0.29f), y - (cy - rad * 0.33f)) / (rad * 1.43f), 0.0f, 1.0f);
               return Mix(Rgba{1, 1, 1, 1}, Rgba{0.78f, 0.74f, 0.9f, 1}, t);
           });
    // The highlight ends about 0.69 rad from the pearl's centre, so it stays clear of the edge.
    r.Fill([=](float x, float y) { return SdCircle(x, y, cx - rad * 0.33f, cy - rad * 0.38f, rad * 0.19f); },
           Rgba{1, 1, 1, 0.9f});
}

// A heap of pearls, back row first; (x, y, radius) as fractions of the size.
SpriteDef PearlHeap(std::string name, std::vector<std::array<float, 3>> pearls)
{
    return Icon(std::move(name), 64,
                [pearls](Raster& r, float z)
                {
                    // Each pearl is finished, rim included, before the next one starts. A later
                    // pearl therefore covers its neighbours and shows its own rim against them.
                    for (const auto& [x, y, rad] : pearls)
                        PaintPearl(r, x * z, y * z, rad * z);
                });
}

// The camera-view button's icon: an orbit arrow around a dot, open at the upper right, with its head
// at the gap's end. `active` (shown while the player turns the camera) fills the dot into a disc.
SpriteDef ViewIcon(std::string name, Rgba color, bool active)
{
    return Icon(std::move(name), 64,
                [color, active](Raster& r, float z)
                {
                    // At size 64 the centre is 32, the ring's radius 21.8 and the stroke 2.9
                    // pixels to each side of it.
                    const float c = z / 2, radius = z * 0.34f, half = z * 0.045f;
                    // The ring's cut at the steep end of the gap is centred at (0.58, -0.81) radii
                    // from the middle. The triangle covers the full width of that cut, so changing
                    // the gap's slope means moving these points too.
                    const std::vector<float> head = {c + radius * 0.55f, c - radius * 1.05f,
                                                     c + radius * 1.2f,  c - radius * 0.55f,
                                                     c + radius * 0.35f, c - radius * 0.3f};
                    r.Fill(
                        [=](float x, float y)
                        {
                            const float dx = x - c, dy = y - c;
                            // Negative dy is above the centre. The gap runs from the horizontal on
                            // the right up to a slope of 1.4, about 54 degrees.
                            const bool gap = dx > 0 && dy < 0 && -dy < dx * 1.4f;
                            // 1e9 counts as far outside, so the ring is absent in the gap while
                            // the arrow head can still be drawn there.
                            const float ring = gap ? 1e9f : std::abs(std::hypot(dx, dy) - radius) - half;
                            // The dot's radius is 4.5 pixels, or 13.5 when active. The ring's
                            // inner edge is at 18.9, so the two stay apart.
                            const float dot = SdCircle(x, y, c, c, active ? radius * 0.62f : z * 0.07f);
                            return std::min({ring, dot, SdPolygon(x, y, head)});
                        },
                        color);
                });
}

// Where a fish can move, drawn as a small round scene: sky, water (seen from under the surface or
// at its waves), a green shore and a bird.
struct Habitat
{
    // The flags can be combined, and without any of them only the sky and the rim are drawn.
    // Initialisers that name the fields must follow this order, so `surface` comes before `fly`.
    bool land = false;
    bool ocean = false;   // under water
    bool surface = false; // on the waves
    bool fly = false;
};

// Paints the layers back to front: sky, water, wave line, bubbles, ground, bird, rim. Moving a
// step changes what covers what; the ground, for example, must follow the water to appear as a
// shore in front of it.
SpriteDef MovementIcon(std::string name, Habitat h)
{
    return Icon(
        std::move(name), 64,
        [h](Raster& r, float z)
        {
            const float c = z / 2, radius = z * 0.45f;
            auto disc = [=](float x, float y) { return SdCircle(x, y, c, c, radius); };
            // Trims a shape to the disc by keeping only the overlap. Water, wave line and ground
            // would run into the corners without it. The bubbles and the bird lie inside the disc
            // by their own coordinates and are filled without it.
            auto clip = [=](auto shape)
            { return [=](float x, float y) { return std::max(shape(x, y), disc(x, y)); }; };
            r.Fill(disc,
                   [z](float, float y) {
                       return Mix(Rgba{0.78f, 0.92f, 1, 1}, Rgba{0.93f, 0.98f, 1, 1}, y / z);
                   });
            // Either flag gives water. Its height, measured from the top, is 0.26 for ocean alone,
            // 0.4 for both and 0.52 for surface alone: 16.6, 25.6 and 33.3 pixels at size 64.
            const bool water = h.ocean || h.surface;
            // Fully under water without the surface; the waterline is higher with the sea below.
            const float line = !h.surface ? z * 0.26f : (h.ocean ? z * 0.4f : z * 0.52f);
            // Negative below the waterline, so the water counts as the inside. The sine makes two
            // full waves across the picture, each 1.6 pixels up and down at size 64.
            auto wave = [=](float x, float y) { return line + z * 0.025f * std::sin(x / z * 4 * kPi) - y; };
            if (water)
            {
                r.Fill(clip(wave),
                       [z](float, float y) {
                           return Mix(Rgba{0.38f, 0.76f, 0.97f, 1}, Rgba{0.1f, 0.42f, 0.8f, 1}, y / z);
                       });
                // Reuses the water's own edge as a stroke of 1.4 pixels to each side, so the white
                // line follows the waves exactly. It is left out when the view is fully under
                // water.
                if (h.surface)
                    r.Fill(clip([=](float x, float y) { return std::abs(wave(x, y)) - z * 0.022f; }), kWhite);
            }
            if (h.ocean)
                r.Fill(
                    [=](float x, float y)
                    {
                        // abs turns the first two circles into thin rings, and the third stays a
                        // filled dot. Joined by min they are one shape, blended once at 0.9 alpha.
                        return std::min(
                            {std::abs(SdCircle(x, y, z * 0.66f, z * 0.74f, z * 0.07f)) - z * 0.018f,
                             std::abs(SdCircle(x, y, z * 0.78f, z * 0.58f, z * 0.045f)) - z * 0.016f,
                             SdCircle(x, y, z * 0.62f, z * 0.56f, z * 0.025f)});
                    },
                    Rgba{1, 1, 1, 0.9f});
            if (h.land)
            {
                // A shore on the left beside water, else ground across the bottom.
                auto ground = [=](float x, float y)
                {
                    // Beside water the circle sits at the lower left and reaches no further right
                    // than x = 0.6. Without water a wide circle centred below the picture shows
                    // only its top, from y = 0.66 down.
                    return water ? SdCircle(x, y, z * 0.08f, z * 1.0f, z * 0.52f)
                                 : SdCircle(x, y, z * 0.5f, z * 1.32f, z * 0.66f);
                };
                r.Fill(clip(ground),
                       [z](float, float y)
                       {
                           // The shore's top is at 0.48, a little above the gradient's start at
                           // 0.5, so `t` would go below 0 there without the clamp.
                           return Mix(Rgba{0.6f, 0.84f, 0.36f, 1}, Rgba{0.3f, 0.58f, 0.2f, 1},
                                      std::clamp((y - z * 0.5f) / (z * 0.45f), 0.0f, 1.0f));
                       });
            }
            if (h.fly)
            {
                // Only land without water puts the bird in the middle. In the other cases it moves
                // left to 0.36.
                const float bx = water || !h.land ? z * 0.36f : z * 0.5f, by = z * 0.3f;
                r.Fill(
                    [=](float x, float y)
                    {
                        const float w = z * 0.03f;
                        // Four strokes joined end to end: up, down to the body in the middle, up
                        // again and down. Each starts where the one before it ends, so a change to
                        // one point has to be made twice.
                        return std::min(
                            {SdSegment(x, y, bx - z * 0.17f, by + z * 0.02f, bx - z * 0.08f, by - z * 0.05f,
                                       w),
                             SdSegment(x, y, bx - z * 0.08f, by - z * 0.05f, bx, by + z * 0.04f, w),
                             SdSegment(x, y, bx, by + z * 0.04f, bx + z * 0.08f, by - z * 0.05f, w),
                             SdSegment(x, y, bx + z * 0.08f, by - z * 0.05f, bx + z * 0.17f, by + z * 0.02f,
                                       w)});
                    },
                    Rgba{0.2f, 0.26f, 0.36f, 1});
            }
            // Covers distances from -0.045z to 0.005z, which hides the shared edge of the clipped
            // layers. It has to come last, or water and ground would lie over its inner part.
            r.Fill([=](float x, float y) { return std::abs(disc(x, y) + z * 0.02f) - z * 0.025f; }, kWhite);
        });
}

} // namespace

// Gathers the sprites in a fixed order: those built here, then the shop's, then the tutorial's.
// UiSpriteAliases points to some of them by name, so renaming one means changing its alias pairs
// as well.
std::vector<SpriteDef> UiSprites()
{
    std::vector<SpriteDef> s;
    // A constant -10 is below Fill's limit of -1.5, so each pixel is fully covered right into the
    // corners, without a soft edge.
    s.push_back({"white", 8, 8, {2, 2, 2, 2}, [](Raster& r) {
                     r.Fill([](float, float) { return -10.0f; }, kWhite);
                 }});
    s.push_back(Panel("panel_rounded", 96, 32, 0.0f));
    s.push_back(Panel("popup_frame", 128, 44, 0.06f));
    s.push_back(Panel("button_rounded", 96, 28, 0.12f));
    // Radius 46 against a half extent of 47 leaves a straight run of 2 pixels per side, so the
    // picture is almost a circle.
    s.push_back(Panel("button_pill", 96, 46, 0.12f));
    s.push_back(Panel("cell_bg", 64, 18, 0.04f));
    // Shares size and radius with panel_rounded, so the line runs just inside that panel's edge.
    s.push_back(Outline("frame_outline", 96, 32, 5));
    s.push_back(Panel("gauge_bg", 48, 22, 0.0f));
    s.push_back(Panel("gauge_fill", 48, 22, 0.0f));
    s.push_back({"shadow_soft",
                 96,
                 96,
                 {40, 40, 40, 40},
                 [](Raster& r)
                 {
                     r.Fill([](float x, float y) { return SdRoundBox(x, y, 48, 48, 46, 46, 40); },
                            [](float x, float y)
                            {
                                // The depth inside the box, positive inwards. Alpha climbs with
                                // it: 15 pixels in gives 0.25, and from 30 pixels on it stays at
                                // 0.5.
                                const float d = -SdRoundBox(x, y, 48, 48, 46, 46, 40);
                                return Rgba{0, 0, 0, std::min(1.0f, d / 30.0f) * 0.5f};
                            });
                 }});
    s.push_back(
        Icon("circle", 64,
             [](Raster& r, float z)
             { r.Fill([z](float x, float y) { return SdCircle(x, y, z / 2, z / 2, z / 2 - 1); }, kWhite); }));
    s.push_back(Icon("circle_outline", 64,
                     [](Raster& r, float z)
                     {
                         // The middle of the line is at radius 28 with 3 pixels on each side, so
                         // the ring runs from 25 to 31 and shares its outer edge with `circle`.
                         r.Fill([z](float x, float y)
                                { return std::abs(SdCircle(x, y, z / 2, z / 2, z / 2 - 4)) - 3; },
                                kWhite);
                     }));
    s.push_back(Icon("badge_red", 40,
                     [](Raster& r, float z)
                     {
                         r.Fill([z](float x, float y) { return SdCircle(x, y, z / 2, z / 2, z / 2 - 1); },
                                Rgba{0.93f, 0.22f, 0.25f, 1});
                     }));
    s.push_back(Icon("icon_close", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 return std::min(
                                     SdSegment(x, y, z * 0.25f, z * 0.25f, z * 0.75f, z * 0.75f, z * 0.07f),
                                     SdSegment(x, y, z * 0.75f, z * 0.25f, z * 0.25f, z * 0.75f, z * 0.07f));
                             },
                             kWhite);
                     }));
    s.push_back(CheckMark("icon_check", 64));
    s.push_back(Icon("icon_back", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 // The three strokes share the arrow's tip at (0.25, 0.5): the
                                 // shaft runs right, the other two slant back up and down.
                                 return std::min(
                                     {SdSegment(x, y, z * 0.25f, z * 0.5f, z * 0.8f, z * 0.5f, z * 0.07f),
                                      SdSegment(x, y, z * 0.25f, z * 0.5f, z * 0.5f, z * 0.25f, z * 0.07f),
                                      SdSegment(x, y, z * 0.25f, z * 0.5f, z * 0.5f, z * 0.75f, z * 0.07f)});
                             },
                             kWhite);
                     }));
    s.push_back(Icon("icon_plus", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 return std::min(
                                     SdSegment(x, y, z * 0.5f, z * 0.2f, z * 0.5f, z * 0.8f, z * 0.08f),
                                     SdSegment(x, y, z * 0.2f, z * 0.5f, z * 0.8f, z * 0.5f, z * 0.08f));
                             },
                             kWhite);
                     }));
    s.push_back(Icon("icon_lock", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 // A full ring around (0.5, 0.4), of which only the part above
                                 // 0.45 is used.
                                 const float shackle =
                                     std::abs(SdCircle(x, y, z * 0.5f, z * 0.4f, z * 0.17f)) - z * 0.05f;
                                 const float body =
                                     SdRoundBox(x, y, z * 0.5f, z * 0.64f, z * 0.28f, z * 0.2f, z * 0.06f);
                                 // The body starts at 0.44, just above the cut at 0.45, so the
                                 // ends of the shackle are hidden inside it. Lowering the body
                                 // would open a gap between them.
                                 return std::min(y < z * 0.45f ? shackle : 1e9f, body);
                             },
                             kWhite);
                     }));
    s.push_back(Icon("icon_gear", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 const float dx = x - z / 2, dy = y - z / 2;
                                 const float a = std::atan2(dy, dx);
                                 // cos(a * 8) is positive eight times per turn, which makes eight
                                 // teeth. The radius is 0.4z on a tooth and 0.328z between teeth,
                                 // 25.6 and 21 pixels at size 64.
                                 const float rad =
                                     z * 0.34f + z * 0.06f * (std::cos(a * 8) > 0 ? 1.0f : -0.2f);
                                 const float outer = std::hypot(dx, dy) - rad;
                                 // Positive within 0.12z of the centre, so taking the max below
                                 // makes the middle transparent.
                                 const float hole = z * 0.12f - std::hypot(dx, dy);
                                 return std::max(outer, hole);
                             },
                             kWhite);
                     }));
    s.push_back(
        Icon("icon_star", 64,
             [](Raster& r, float z)
             {
                 // Built once and captured, since Fill can ask for the distance up to 17 times per
                 // pixel. The centre at 0.53 offsets the star's shape: the upper tip is at 0.07
                 // and the lower ones at about 0.9, so the margins come out similar.
                 const auto star = Star(z / 2, z * 0.53f, z * 0.46f, z * 0.2f, 5);
                 r.Fill([star](float x, float y) { return SdPolygon(x, y, star); }, Rgba{1, 0.82f, 0.25f, 1});
             }));
    s.push_back(Icon("icon_heart", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 // The two lobes overlap between 0.47 and 0.53, so there is no
                                 // slit in the middle.
                                 const float c = std::min(SdCircle(x, y, z * 0.34f, z * 0.38f, z * 0.19f),
                                                          SdCircle(x, y, z * 0.66f, z * 0.38f, z * 0.19f));
                                 // The triangle starts at 0.44, below the lobes' centres, and
                                 // narrows to the lower tip at 0.86.
                                 const std::vector<float> tri = {z * 0.16f, z * 0.44f, z * 0.84f,
                                                                 z * 0.44f, z * 0.5f,  z * 0.86f};
                                 return std::min(c, SdPolygon(x, y, tri));
                             },
                             Rgba{1, 0.36f, 0.48f, 1});
                     }));
    // Vitality: a glowing green-teal drop.
    s.push_back(Icon("icon_vitality", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 // At y = 0.6, where the triangle's base lies, the circle is about
                                 // 0.26 wide to each side and the base only 0.24. The base's
                                 // corners therefore stay hidden inside the circle.
                                 const float round = SdCircle(x, y, z * 0.5f, z * 0.62f, z * 0.26f);
                                 const std::vector<float> tip = {z * 0.5f, z * 0.08f, z * 0.26f,
                                                                 z * 0.6f, z * 0.74f, z * 0.6f};
                                 return std::min(round, SdPolygon(x, y, tip));
                             },
                             [z](float x, float y)
                             {
                                 // The tip lies 0.48z from the light's centre, beyond the
                                 // gradient's 0.4z, so the clamp keeps it at the darker tone.
                                 const float t = std::clamp(
                                     std::hypot(x - z * 0.42f, y - z * 0.55f) / (z * 0.4f), 0.0f, 1.0f);
                                 return Mix(Rgba{0.7f, 1, 0.85f, 1}, Rgba{0.0f, 0.72f, 0.6f, 1}, t);
                             });
                     }));
    // Pearl: a soft white sphere with a highlight.
    s.push_back(
        Icon("icon_pearl", 64,
             [](Raster& r, float z)
             {
                 // Has the proportions of PaintPearl with a radius of 0.42z, but no rim: 0.6 /
                 // 0.42 is the same 1.43 for the gradient. To keep the pearls alike, change the
                 // shading in both places.
                 r.Fill([z](float x, float y) { return SdCircle(x, y, z / 2, z / 2, z * 0.42f); },
                        [z](float x, float y)
                        {
                            const float t =
                                std::clamp(std::hypot(x - z * 0.38f, y - z * 0.36f) / (z * 0.6f), 0.0f, 1.0f);
                            return Mix(Rgba{1, 1, 1, 1}, Rgba{0.78f, 0.74f, 0.9f, 1}, t);
                        });
                 r.Fill([z](float x, float y) { return SdCircle(x, y, z * 0.36f, z * 0.34f, z * 0.08f); },
                        Rgba{1, 1, 1, 0.9f});
             }));
    // Coral: branching pink capsules.
    s.push_back(Icon("icon_coral", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 const float w = z * 0.065f;
                                 // The trunk is 1.3 times as thick as the branches. Each branch
                                 // starts on the trunk or on another branch, close enough for the
                                 // round caps to merge, so moving a stroke can break it off.
                                 return std::min(
                                     {SdSegment(x, y, z * 0.5f, z * 0.9f, z * 0.5f, z * 0.45f, w * 1.3f),
                                      SdSegment(x, y, z * 0.5f, z * 0.6f, z * 0.25f, z * 0.3f, w),
                                      SdSegment(x, y, z * 0.25f, z * 0.3f, z * 0.22f, z * 0.12f, w),
                                      SdSegment(x, y, z * 0.5f, z * 0.45f, z * 0.72f, z * 0.18f, w),
                                      SdSegment(x, y, z * 0.62f, z * 0.32f, z * 0.82f, z * 0.36f, w),
                                      SdSegment(x, y, z * 0.5f, z * 0.45f, z * 0.5f, z * 0.1f, w)});
                             },
                             Rgba{1, 0.45f, 0.5f, 1});
                     }));
    // Stone: a rounded grey boulder.
    s.push_back(Icon(
        "icon_stone", 64,
        [](Raster& r, float z)
        {
            const std::vector<float> rock = {z * 0.18f, z * 0.78f, z * 0.12f, z * 0.5f, z * 0.3f,  z * 0.22f,
                                             z * 0.6f,  z * 0.16f, z * 0.86f, z * 0.4f, z * 0.88f, z * 0.78f};
            // Subtracting 0.04z grows the polygon by 2.6 pixels on all sides and rounds its
            // corners. The outline thus spans 0.08 to 0.92 across, not the 0.12 to 0.88 of the
            // points.
            r.Fill([rock, z](float x, float y) { return SdPolygon(x, y, rock) - z * 0.04f; },
                   [z](float, float y) {
                       return Mix(Rgba{0.78f, 0.8f, 0.84f, 1}, Rgba{0.45f, 0.47f, 0.52f, 1}, y / z);
                   });
        }));
    // Fish: an oval body with a tail and an eye.
    s.push_back(
        Icon("icon_fish", 64,
             [](Raster& r, float z)
             {
                 r.Fill(
                     [z](float x, float y)
                     {
                         // Scales the ellipse to a unit circle, whose edge is where the length of
                         // (dx, dy) is 1.
                         const float dx = (x - z * 0.42f) / (z * 0.3f), dy = (y - z * 0.5f) / (z * 0.19f);
                         // Multiplying by the shorter half axis turns the result back into
                         // approximate pixels. It is exact straight up and down and too small
                         // towards the nose: 1 pixel beyond it reads as about 0.63. Erring low
                         // there keeps the edge inside the band that Fill supersamples.
                         const float body = (std::sqrt(dx * dx + dy * dy) - 1) * z * 0.19f;
                         // The tail's point at 0.66 lies inside the body, which ends at 0.72, so
                         // the two are joined.
                         const std::vector<float> tail = {z * 0.66f, z * 0.5f,  z * 0.92f,
                                                          z * 0.26f, z * 0.92f, z * 0.74f};
                         return std::min(body, SdPolygon(x, y, tail));
                     },
                     Rgba{0.35f, 0.72f, 1, 1});
                 // The eye is a separate, later fill because it needs its own colour on top of the
                 // body.
                 r.Fill([z](float x, float y) { return SdCircle(x, y, z * 0.26f, z * 0.46f, z * 0.045f); },
                        Rgba{0.05f, 0.1f, 0.2f, 1});
             }));
    s.push_back(Icon("icon_camera", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 const float body =
                                     SdRoundBox(x, y, z * 0.5f, z * 0.56f, z * 0.4f, z * 0.26f, z * 0.08f);
                                 // Reaches down to 0.34 while the body starts at 0.3, so the hump
                                 // and the body form one piece.
                                 const float top =
                                     SdRoundBox(x, y, z * 0.5f, z * 0.28f, z * 0.14f, z * 0.06f, z * 0.03f);
                                 const float lens = z * 0.15f - std::hypot(x - z * 0.5f, y - z * 0.56f);
                                 // Cuts a transparent hole of radius 0.15z. The cut is applied
                                 // after the min, so it goes through the joined shape.
                                 return std::max(std::min(body, top), lens);
                             },
                             kWhite);
                     }));
    s.push_back(ViewIcon("IC_View_On", kWhite, false));
    // The filled disc and the yellow colour belong to this name, and the small white dot to the
    // one above.
    s.push_back(ViewIcon("IC_View_Off", Rgba{1, 0.82f, 0.25f, 1}, true));
    s.push_back(
        Icon("icon_gift", 64,
             [](Raster& r, float z)
             {
                 r.Fill([z](float x, float y)
                        { return SdRoundBox(x, y, z * 0.5f, z * 0.6f, z * 0.36f, z * 0.28f, z * 0.05f); },
                        Rgba{1, 0.55f, 0.3f, 1});
                 // Laid over the box in a second colour. The two bow circles reach down to 0.34,
                 // past the box's top at 0.32, so they touch it.
                 r.Fill(
                     [z](float x, float y)
                     {
                         return std::min({SdSegment(x, y, z * 0.5f, z * 0.3f, z * 0.5f, z * 0.88f, z * 0.06f),
                                          SdCircle(x, y, z * 0.38f, z * 0.24f, z * 0.1f),
                                          SdCircle(x, y, z * 0.62f, z * 0.24f, z * 0.1f)});
                     },
                     Rgba{1, 0.9f, 0.4f, 1});
             }));
    s.push_back(Icon("icon_mail", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 const float box =
                                     SdRoundBox(x, y, z * 0.5f, z * 0.5f, z * 0.4f, z * 0.28f, z * 0.05f);
                                 const float flap =
                                     SdSegment(x, y, z * 0.14f, z * 0.28f, z * 0.5f, z * 0.56f, z * 0.035f);
                                 const float flap2 =
                                     SdSegment(x, y, z * 0.86f, z * 0.28f, z * 0.5f, z * 0.56f, z * 0.035f);
                                 // Negating the joined flap lines cuts them out of the box. They
                                 // show as transparent grooves about 4.5 pixels wide, so whatever
                                 // lies behind the icon is seen through them.
                                 return std::max(box, -std::min(flap, flap2));
                             },
                             kWhite);
                     }));
    s.push_back(Icon("icon_globe", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 const float ring =
                                     std::abs(SdCircle(x, y, z / 2, z / 2, z * 0.38f)) - z * 0.04f;
                                 const float dx = (x - z / 2) / (z * 0.16f), dy = (y - z / 2) / (z * 0.38f);
                                 // An ellipse as high as the ring and 0.16z wide to each side,
                                 // drawn as a stroke. Its distance is scaled by the shorter half
                                 // axis, so the stroke is 0.03z to each side at the equator and
                                 // wider towards the poles.
                                 const float meridian =
                                     std::abs((std::sqrt(dx * dx + dy * dy) - 1) * z * 0.16f) - z * 0.03f;
                                 const float equator =
                                     SdSegment(x, y, z * 0.14f, z * 0.5f, z * 0.86f, z * 0.5f, z * 0.03f);
                                 return std::min({ring, meridian, equator});
                             },
                             kWhite);
                     }));
    s.push_back(Icon("icon_sound", 64,
                     [](Raster& r, float z)
                     {
                         // Six corners in order around the outline: the small back part on the
                         // left, and the cone that opens to x = 0.5 on the right.
                         const std::vector<float> speaker = {z * 0.14f, z * 0.38f, z * 0.3f,  z * 0.38f,
                                                             z * 0.5f,  z * 0.18f, z * 0.5f,  z * 0.82f,
                                                             z * 0.3f,  z * 0.62f, z * 0.14f, z * 0.62f};
                         r.Fill(
                             [speaker, z](float x, float y)
                             {
                                 // Only the part of the ring right of 0.56 is kept, which leaves
                                 // an arc clear of the speaker. The full ring would run across it.
                                 const float wave =
                                     x > z * 0.56f ? std::abs(SdCircle(x, y, z * 0.5f, z * 0.5f, z * 0.26f)) -
                                                         z * 0.035f
                                                   : 1e9f;
                                 return std::min(SdPolygon(x, y, speaker), wave);
                             },
                             kWhite);
                     }));
    s.push_back(
        Icon("toggle_knob", 64,
             [](Raster& r, float z)
             { r.Fill([z](float x, float y) { return SdCircle(x, y, z / 2, z / 2, z * 0.44f); }, kWhite); }));

    // Gem: a cut stone with lighter upper facets.
    s.push_back(
        Icon("UI_Re_Icon@Gem", 64,
             [](Raster& r, float z)
             {
                 // Five corners: the flat top, the widest points at y = 0.38 and the tip at 0.86.
                 // The colours and lines below repeat the 0.38, so it has to be changed in all of
                 // them.
                 const std::vector<float> gem = {z * 0.18f, z * 0.38f, z * 0.32f, z * 0.18f, z * 0.68f,
                                                 z * 0.18f, z * 0.82f, z * 0.38f, z * 0.5f,  z * 0.86f};
                 r.Fill([gem](float x, float y) { return SdPolygon(x, y, gem); },
                        [z](float x, float y)
                        {
                            // Everything above the widest line is the light crown and needs no
                            // facets.
                            if (y < z * 0.38f)
                                return Rgba{0.62f, 0.93f, 1, 1};
                            // The middle facet narrows towards the tip: its half width is 0.168z
                            // right below the crown, 10.8 pixels at size 64, and 0 at y = 0.86.
                            const bool middle = std::abs(x - z / 2) < (z * 0.86f - y) * 0.35f;
                            return middle ? Rgba{0.3f, 0.74f, 1, 1} : Rgba{0.14f, 0.52f, 0.92f, 1};
                        });
                 r.Fill(
                     [z](float x, float y)
                     {
                         // About 0.8 pixels to each side, so the lines are never deeper than
                         // Fill's 1.5 and are supersampled along their whole width.
                         const float w = z * 0.012f;
                         return std::min({SdSegment(x, y, z * 0.2f, z * 0.38f, z * 0.8f, z * 0.38f, w),
                                          SdSegment(x, y, z * 0.4f, z * 0.38f, z * 0.5f, z * 0.84f, w),
                                          SdSegment(x, y, z * 0.6f, z * 0.38f, z * 0.5f, z * 0.84f, w)});
                     },
                     Rgba{1, 1, 1, 0.55f});
             }));
    // Pearl rewards, more pearls for the larger ones.
    s.push_back(PearlHeap("IC_Pearl_1", {{0.36f, 0.56f, 0.24f}, {0.64f, 0.6f, 0.22f}}));
    // The upper pearl comes first, so the two lower ones lie in front of it.
    s.push_back(PearlHeap("IC_Pearl_2", {{0.5f, 0.36f, 0.2f}, {0.3f, 0.64f, 0.2f}, {0.7f, 0.64f, 0.2f}}));
    // The largest pearl is last and overlaps its neighbours, which puts it at the front of the
    // heap.
    s.push_back(PearlHeap("IC_Pearl_3", {{0.36f, 0.3f, 0.16f},
                                         {0.64f, 0.3f, 0.16f},
                                         {0.2f, 0.66f, 0.17f},
                                         {0.8f, 0.66f, 0.17f},
                                         {0.5f, 0.62f, 0.2f}}));
    // The fish unlock condition's check takes its pixel size, the size of its box.
    s.push_back(CheckMark("IC_Check", 24));
    s.push_back(MovementIcon("IC_Move_Land", {.land = true}));
    s.push_back(MovementIcon("IC_Move_Land_Fly", {.land = true, .fly = true}));
    // Ocean without surface: the water starts at 0.26, there are bubbles but no wave line, and the
    // land becomes a shore on the left.
    s.push_back(MovementIcon("IC_Move_Land_Ocean", {.land = true, .ocean = true}));
    s.push_back(MovementIcon("IC_Move_Land_Surface", {.land = true, .surface = true}));
    // Surface without ocean: the waterline is at 0.52 with the white wave line and no bubbles, and
    // the bird sits left of the middle, above the shore.
    s.push_back(MovementIcon("IC_Move_Land_Fly_Surface", {.land = true, .surface = true, .fly = true}));
    s.push_back(MovementIcon("IC_Move_Ocean", {.ocean = true}));
    // Both water flags: the waterline at 0.4 leaves room for the wave line above and the bubbles
    // below.
    s.push_back(MovementIcon("IC_Move_Ocean_Surface", {.ocean = true, .surface = true}));
    // Artifacts. Shell: a pink scallop with ribs.
    s.push_back(
        Icon("IC_artifact_shell", 64,
             [](Raster& r, float z)
             {
                 // The hinge at the bottom, from which the fan, its gradient and the ribs are all
                 // measured.
                 const float cx = z * 0.5f, cy = z * 0.8f;
                 auto fan = [=](float x, float y)
                 {
                     const float a = std::atan2(y - cy, x - cx); // -pi (left) .. 0 (right), up is -pi/2
                     // The wavy rim: the radius swings between 0.575z and 0.625z, and the cosine
                     // goes through about five periods across the fan.
                     const float edge = z * 0.6f + z * 0.025f * std::cos(a * 14);
                     // An angle in radians, negative within 65 degrees of straight up. Below the
                     // hinge it is positive, so the fan has no lower half.
                     const float cone = std::abs(a + kPi / 2) - kPi * 0.36f;
                     // An angle times a radius is a length, so 0.3z turns `cone` into pixels,
                     // exact at half the fan's height and approximate elsewhere.
                     return std::max(std::hypot(x - cx, y - cy) - edge, cone * z * 0.3f);
                 };
                 r.Fill(
                     [=](float x, float y) {
                         // Joins the fan with a small rounded block at the hinge, so both share
                         // one fill and one gradient.
                         return std::min(fan(x, y), SdRoundBox(x, y, cx, cy + z * 0.02f, z * 0.12f, z * 0.07f,
                                                               z * 0.03f));
                     },
                     [=](float x, float y)
                     {
                         const float t = std::clamp(std::hypot(x - cx, y - cy) / (z * 0.6f), 0.0f, 1.0f);
                         return Mix(Rgba{0.96f, 0.55f, 0.52f, 1}, Rgba{1, 0.84f, 0.74f, 1}, t);
                     });
                 r.Fill(
                     [=](float x, float y)
                     {
                         // Keeps the ribs 0.03z inside the fan's edge and 0.1z away from the
                         // hinge, where they would run together.
                         if (fan(x, y) > -z * 0.03f || std::hypot(x - cx, y - cy) < z * 0.1f)
                             return 1e9f;
                         float d = 1e9f;
                         // Six ribs. 0 and 7 are left out because they would fall on the fan's
                         // straight sides.
                         for (int i = 1; i < 7; ++i)
                         {
                             // i / 3.5 - 1 spreads the ribs evenly from -0.71 to 0.71, which puts
                             // them about 9, 28 and 46 degrees to either side of straight up.
                             const float a = -kPi / 2 + kPi * 0.36f * (static_cast<float>(i) / 3.5f - 1);
                             // The segments are z long and reach beyond the shell; the test above
                             // trims them to its shape.
                             d = std::min(d, SdSegment(x, y, cx, cy, cx + std::cos(a) * z,
                                                       cy + std::sin(a) * z, z * 0.012f));
                         }
                         return d;
                     },
                     Rgba{0.8f, 0.36f, 0.38f, 0.8f});
             }));
    // Lamp: a brass lantern with a warm glow.
    s.push_back(Icon(
        "IC_artifact_lamp", 64,
        [](Raster& r, float z)
        {
            // The glow is painted first, so the lantern covers its brightest part and only a halo
            // remains around it.
            r.Fill([z](float x, float y) { return SdCircle(x, y, z * 0.5f, z * 0.56f, z * 0.36f); },
                   [z](float x, float y)
                   {
                       const float t =
                           std::clamp(std::hypot(x - z * 0.5f, y - z * 0.56f) / (z * 0.36f), 0.0f, 1.0f);
                       // Only the alpha changes, from 0.45 in the middle to 0 at the circle's
                       // edge, so the halo fades out without a visible border.
                       return Rgba{1, 0.88f, 0.45f, 0.45f * (1 - t)};
                   });
            const Rgba brass{0.78f, 0.56f, 0.2f, 1};
            r.Fill(
                [z](float x, float y)
                {
                    // Only the upper half of the ring is kept, as an arched handle above the cap.
                    const float handle =
                        y < z * 0.2f ? std::abs(SdCircle(x, y, z * 0.5f, z * 0.2f, z * 0.09f)) - z * 0.025f
                                     : 1e9f;
                    const std::vector<float> cap = {z * 0.32f, z * 0.34f, z * 0.4f,  z * 0.22f,
                                                    z * 0.6f,  z * 0.22f, z * 0.68f, z * 0.34f};
                    return std::min({handle, SdPolygon(x, y, cap),
                                     SdRoundBox(x, y, z * 0.5f, z * 0.82f, z * 0.2f, z * 0.05f, z * 0.02f)});
                },
                brass);
            r.Fill([z](float x, float y)
                   { return SdRoundBox(x, y, z * 0.5f, z * 0.56f, z * 0.15f, z * 0.21f, z * 0.06f); },
                   [z](float, float y) {
                       // The glass runs from y = 0.35 to 0.77, which is exactly the gradient's
                       // start and length, so no clamp is used. Changing the glass means changing
                       // both numbers.
                       return Mix(Rgba{1, 0.97f, 0.7f, 1}, Rgba{1, 0.72f, 0.25f, 1},
                                  (y - z * 0.35f) / (z * 0.42f));
                   });
            // Two bars in front of the glass. They need a later fill than the other brass parts,
            // or the glass would cover them.
            r.Fill(
                [z](float x, float y)
                {
                    return std::min(SdSegment(x, y, z * 0.42f, z * 0.36f, z * 0.42f, z * 0.76f, z * 0.018f),
                                    SdSegment(x, y, z * 0.58f, z * 0.36f, z * 0.58f, z * 0.76f, z * 0.018f));
                },
                brass);
            // The flame comes last and lies between the two bars.
            r.Fill([z](float x, float y) { return SdCircle(x, y, z * 0.5f, z * 0.6f, z * 0.05f); }, kWhite);
        }));
    // Tower: a striped lighthouse sending two beams.
    s.push_back(Icon(
        "IC_artifact_tower", 64,
        [](Raster& r, float z)
        {
            // Draws the same triangle twice, mirrored by the sign: the outer corners are at x =
            // 0.04 and x = 0.96. The tower is painted later and covers the point where the beams
            // meet.
            for (const float side : {-1.0f, 1.0f})
            {
                const std::vector<float> beam = {
                    z * 0.5f, z * 0.3f, z * (0.5f + side * 0.46f), z * 0.18f, z * (0.5f + side * 0.46f),
                    z * 0.4f};
                r.Fill([beam](float x, float y) { return SdPolygon(x, y, beam); },
                       Rgba{1, 0.9f, 0.4f, 0.45f});
            }
            const std::vector<float> body = {z * 0.36f, z * 0.86f, z * 0.42f, z * 0.4f,
                                             z * 0.58f, z * 0.4f,  z * 0.64f, z * 0.86f};
            r.Fill([body](float x, float y) { return SdPolygon(x, y, body); },
                   [z](float, float y)
                   {
                       // Four stripes of 0.115z fill the tower's height of 0.46z, red at the top
                       // and white at the bottom. An edge pixel slightly above 0.4 gives a small
                       // negative value, which the cast truncates to 0, so it stays red.
                       const bool red = static_cast<int>((y - z * 0.4f) / (z * 0.115f)) % 2 == 0;
                       return red ? Rgba{0.9f, 0.27f, 0.26f, 1} : kWhite;
                   });
            // The dark gallery spans 0.375 to 0.425 and covers the seam between the tower's top at
            // 0.4 and the lamp room.
            r.Fill([z](float x, float y)
                   { return SdRoundBox(x, y, z * 0.5f, z * 0.4f, z * 0.13f, z * 0.025f, z * 0.01f); },
                   Rgba{0.25f, 0.3f, 0.38f, 1});
            r.Fill([z](float x, float y)
                   { return SdRoundBox(x, y, z * 0.5f, z * 0.31f, z * 0.07f, z * 0.07f, z * 0.015f); },
                   Rgba{1, 0.86f, 0.35f, 1});
            // The roof's lower edge at 0.25 overlaps the lamp room, which starts at 0.24, so no
            // gap shows between them.
            const std::vector<float> roof = {z * 0.39f, z * 0.25f, z * 0.5f, z * 0.1f, z * 0.61f, z * 0.25f};
            r.Fill([roof](float x, float y) { return SdPolygon(x, y, roof); }, Rgba{0.9f, 0.27f, 0.26f, 1});
            // The base starts at 0.84 and is painted last, over the tower's foot at 0.86.
            r.Fill([z](float x, float y)
                   { return SdRoundBox(x, y, z * 0.5f, z * 0.88f, z * 0.22f, z * 0.04f, z * 0.02f); },
                   Rgba{0.45f, 0.47f, 0.52f, 1});
        }));
    // The sprites are moved out of the list, not copied, because each one carries a name and a
    // painter.
    for (SpriteDef& shop : ShopSprites()) // the shop's pictures (Sprites_S2.cpp)
        s.push_back(std::move(shop));
    for (SpriteDef& tutorial : TutorialSprites()) // the tutorial overlay's (Sprites_Tutorial.cpp)
        s.push_back(std::move(tutorial));
    return s;
}

// Each pair is an extra name followed by the sprite it stands for. Several names may share one
// picture, as the three for icon_vitality do. The second name must match one in the sprite list
// exactly.
std::vector<std::pair<std::string, std::string>> UiSpriteAliases()
{
    // The currencies, the vitality reward, the stone and the fish menu.
    std::vector<std::pair<std::string, std::string>> aliases = {
        {"IC_Pearl_C", "icon_pearl"},       {"IC_heart_C", "icon_vitality"},
        {"IC_heart_M", "icon_vitality"},    {"IC_Daily_Heart_Vitality", "icon_vitality"},
        {"IC_Stone", "icon_stone"},         {"IC_Menu_Animal", "icon_fish"},
        {"Icon_Icon@GiftNoti", "icon_gift"}};
    // Appends through the inserter, so `aliases` grows as needed and the pairs above keep their
    // places at the front.
    std::ranges::copy(ShopSpriteAliases(), std::back_inserter(aliases)); // the shop's (Sprites_S2.cpp)
    return aliases;
}

} // namespace atlasgen
