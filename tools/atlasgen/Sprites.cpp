#include "Sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace atlasgen
{
namespace
{

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;

Rgba Mix(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A white rounded panel for tinting, with a faint lower shade so it reads as raised.
SpriteDef Panel(std::string name, int size, float radius, float shade)
{
    const int b = static_cast<int>(radius) + 4;
    return {name,
            size,
            size,
            {b, b, b, b},
            [size, radius, shade](Raster& r)
            {
                const float h = static_cast<float>(size) / 2;
                r.Fill([=](float x, float y) { return SdRoundBox(x, y, h, h, h - 1, h - 1, radius); },
                       [=](float, float y)
                       {
                           const float t = y / static_cast<float>(size);
                           return Mix(kWhite, Rgba{1 - shade, 1 - shade, 1 - shade, 1}, t);
                       });
            }};
}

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
                        return std::abs(d + thickness / 2) - thickness / 2;
                    },
                    kWhite);
            }};
}

SpriteDef Icon(std::string name, int size, std::function<void(Raster&, float s)> paint)
{
    return {std::move(name), size, size, {0, 0, 0, 0}, [paint, size](Raster& r) {
                paint(r, static_cast<float>(size));
            }};
}

std::vector<float> Star(float cx, float cy, float outer, float inner, int points)
{
    std::vector<float> v;
    for (int i = 0; i < points * 2; ++i)
    {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float rad = (i % 2 == 0) ? outer : inner;
        v.push_back(cx + std::cos(a) * rad);
        v.push_back(cy + std::sin(a) * rad);
    }
    return v;
}

// The camera-view button's icon: an orbit arrow around a dot, open at the upper right, with its head
// at the gap's end. `active` (shown while the player turns the camera) fills the dot into a disc.
SpriteDef ViewIcon(std::string name, Rgba color, bool active)
{
    return Icon(std::move(name), 64,
                [color, active](Raster& r, float z)
                {
                    const float c = z / 2, radius = z * 0.34f, half = z * 0.045f;
                    const std::vector<float> head = {c + radius * 0.55f, c - radius * 1.05f,
                                                     c + radius * 1.2f,  c - radius * 0.55f,
                                                     c + radius * 0.35f, c - radius * 0.3f};
                    r.Fill(
                        [=](float x, float y)
                        {
                            const float dx = x - c, dy = y - c;
                            const bool gap = dx > 0 && dy < 0 && -dy < dx * 1.4f;
                            const float ring = gap ? 1e9f : std::abs(std::hypot(dx, dy) - radius) - half;
                            const float dot = SdCircle(x, y, c, c, active ? radius * 0.62f : z * 0.07f);
                            return std::min({ring, dot, SdPolygon(x, y, head)});
                        },
                        color);
                });
}

} // namespace

std::vector<SpriteDef> UiSprites()
{
    std::vector<SpriteDef> s;
    s.push_back({"white", 8, 8, {2, 2, 2, 2}, [](Raster& r) {
                     r.Fill([](float, float) { return -10.0f; }, kWhite);
                 }});
    s.push_back(Panel("panel_rounded", 96, 32, 0.0f));
    s.push_back(Panel("popup_frame", 128, 44, 0.06f));
    s.push_back(Panel("button_rounded", 96, 28, 0.12f));
    s.push_back(Panel("button_pill", 96, 46, 0.12f));
    s.push_back(Panel("cell_bg", 64, 18, 0.04f));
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
    s.push_back(Icon("icon_check", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 return std::min(
                                     SdSegment(x, y, z * 0.2f, z * 0.52f, z * 0.42f, z * 0.74f, z * 0.075f),
                                     SdSegment(x, y, z * 0.42f, z * 0.74f, z * 0.82f, z * 0.28f, z * 0.075f));
                             },
                             kWhite);
                     }));
    s.push_back(Icon("icon_back", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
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
                                 const float shackle =
                                     std::abs(SdCircle(x, y, z * 0.5f, z * 0.4f, z * 0.17f)) - z * 0.05f;
                                 const float body =
                                     SdRoundBox(x, y, z * 0.5f, z * 0.64f, z * 0.28f, z * 0.2f, z * 0.06f);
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
                                 const float rad =
                                     z * 0.34f + z * 0.06f * (std::cos(a * 8) > 0 ? 1.0f : -0.2f);
                                 const float outer = std::hypot(dx, dy) - rad;
                                 const float hole = z * 0.12f - std::hypot(dx, dy);
                                 return std::max(outer, hole);
                             },
                             kWhite);
                     }));
    s.push_back(
        Icon("icon_star", 64,
             [](Raster& r, float z)
             {
                 const auto star = Star(z / 2, z * 0.53f, z * 0.46f, z * 0.2f, 5);
                 r.Fill([star](float x, float y) { return SdPolygon(x, y, star); }, Rgba{1, 0.82f, 0.25f, 1});
             }));
    s.push_back(Icon("icon_heart", 64,
                     [](Raster& r, float z)
                     {
                         r.Fill(
                             [z](float x, float y)
                             {
                                 const float c = std::min(SdCircle(x, y, z * 0.34f, z * 0.38f, z * 0.19f),
                                                          SdCircle(x, y, z * 0.66f, z * 0.38f, z * 0.19f));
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
                                 const float round = SdCircle(x, y, z * 0.5f, z * 0.62f, z * 0.26f);
                                 const std::vector<float> tip = {z * 0.5f, z * 0.08f, z * 0.26f,
                                                                 z * 0.6f, z * 0.74f, z * 0.6f};
                                 return std::min(round, SdPolygon(x, y, tip));
                             },
                             [z](float x, float y)
                             {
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
                         const float dx = (x - z * 0.42f) / (z * 0.3f), dy = (y - z * 0.5f) / (z * 0.19f);
                         const float body = (std::sqrt(dx * dx + dy * dy) - 1) * z * 0.19f;
                         const std::vector<float> tail = {z * 0.66f, z * 0.5f,  z * 0.92f,
                                                          z * 0.26f, z * 0.92f, z * 0.74f};
                         return std::min(body, SdPolygon(x, y, tail));
                     },
                     Rgba{0.35f, 0.72f, 1, 1});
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
                                 const float top =
                                     SdRoundBox(x, y, z * 0.5f, z * 0.28f, z * 0.14f, z * 0.06f, z * 0.03f);
                                 const float lens = z * 0.15f - std::hypot(x - z * 0.5f, y - z * 0.56f);
                                 return std::max(std::min(body, top), lens);
                             },
                             kWhite);
                     }));
    s.push_back(ViewIcon("IC_View_On", kWhite, false));
    s.push_back(ViewIcon("IC_View_Off", Rgba{1, 0.82f, 0.25f, 1}, true));
    s.push_back(
        Icon("icon_gift", 64,
             [](Raster& r, float z)
             {
                 r.Fill([z](float x, float y)
                        { return SdRoundBox(x, y, z * 0.5f, z * 0.6f, z * 0.36f, z * 0.28f, z * 0.05f); },
                        Rgba{1, 0.55f, 0.3f, 1});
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
                         const std::vector<float> speaker = {z * 0.14f, z * 0.38f, z * 0.3f,  z * 0.38f,
                                                             z * 0.5f,  z * 0.18f, z * 0.5f,  z * 0.82f,
                                                             z * 0.3f,  z * 0.62f, z * 0.14f, z * 0.62f};
                         r.Fill(
                             [speaker, z](float x, float y)
                             {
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
    return s;
}

} // namespace atlasgen
