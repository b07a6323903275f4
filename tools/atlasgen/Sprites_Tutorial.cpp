// The tutorial overlay's pictures. Each is white with a dark rim (the prefab tints the arrow), so they
// read over the dimmed scene and over the bright HUD alike.
#include "Sprites_Tutorial.h"

#include <algorithm>
#include <cmath>

namespace atlasgen
{
namespace
{

const Rgba kRim{0.11f, 0.17f, 0.21f, 1};

// An arrow pointing up: a head over a shaft.
SpriteDef Arrow()
{
    constexpr int kW = 96, kH = 120;
    return {"tutorial_arrow",
            kW,
            kH,
            {0, 0, 0, 0},
            [](Raster& r)
            {
                const float w = kW, h = kH;
                auto shape = [=](float x, float y)
                {
                    const std::vector<float> head = {w * 0.5f, h * 0.06f, w * 0.94f,
                                                     h * 0.5f, w * 0.06f, h * 0.5f};
                    return std::min(SdPolygon(x, y, head),
                                    SdRoundBox(x, y, w * 0.5f, h * 0.7f, w * 0.17f, h * 0.25f, w * 0.05f));
                };
                r.Fill([=](float x, float y) { return shape(x, y) - 4.0f; }, kRim);
                r.Fill(shape, Rgba{1, 1, 1, 1});
            }};
}

// A hand with the index finger raised, the way a finger taps a screen.
SpriteDef Hand()
{
    constexpr int kW = 120, kH = 150;
    return {"tutorial_hand",
            kW,
            kH,
            {0, 0, 0, 0},
            [](Raster& r)
            {
                const float w = kW, h = kH;
                auto shape = [=](float x, float y)
                {
                    const float finger = SdRoundBox(x, y, w * 0.36f, h * 0.3f, w * 0.1f, h * 0.24f, w * 0.1f);
                    const float palm = SdRoundBox(x, y, w * 0.52f, h * 0.7f, w * 0.3f, h * 0.22f, w * 0.14f);
                    const float thumb = SdSegment(x, y, w * 0.22f, h * 0.62f, w * 0.1f, h * 0.48f, w * 0.08f);
                    return std::min({finger, palm, thumb});
                };
                r.Fill([=](float x, float y) { return shape(x, y) - 4.0f; }, kRim);
                r.Fill(shape, Rgba{1, 0.96f, 0.9f, 1});
                // Knuckle lines of the folded fingers.
                for (float k : {0.5f, 0.64f, 0.78f})
                    r.Fill([=](float x, float y)
                           { return SdSegment(x, y, w * k, h * 0.5f, w * k, h * 0.6f, 1.6f); },
                           Rgba{0.55f, 0.5f, 0.45f, 1});
            }};
}

// The message box: a white rounded panel with a teal rim, drawn sliced.
SpriteDef Talk()
{
    constexpr int kSize = 96;
    return {"tutorial_talk",
            kSize,
            kSize,
            {30, 30, 30, 30},
            [](Raster& r)
            {
                const float c = kSize / 2.0f;
                r.Fill([=](float x, float y) { return SdRoundBox(x, y, c, c, c - 1, c - 1, 24); },
                       Rgba{0.0f, 0.75f, 0.65f, 1});
                r.Fill([=](float x, float y) { return SdRoundBox(x, y, c, c, c - 6, c - 6, 19); },
                       Rgba{1, 1, 1, 1});
            }};
}

// The box's tail, pointing down; the upper tail is the same picture turned over.
SpriteDef Tail()
{
    constexpr int kW = 56, kH = 40;
    return {"tutorial_tail",
            kW,
            kH,
            {0, 0, 0, 0},
            [](Raster& r)
            {
                const float w = kW, h = kH;
                const std::vector<float> outer = {0, 0, w, 0, w * 0.5f, h};
                const std::vector<float> inner = {w * 0.14f, 0, w * 0.86f, 0, w * 0.5f, h * 0.8f};
                r.Fill([=](float x, float y) { return SdPolygon(x, y, outer); }, Rgba{0.0f, 0.75f, 0.65f, 1});
                r.Fill([=](float x, float y) { return SdPolygon(x, y, inner); }, Rgba{1, 1, 1, 1});
            }};
}

} // namespace

std::vector<SpriteDef> TutorialSprites()
{
    return {Arrow(), Hand(), Talk(), Tail()};
}

} // namespace atlasgen
