/*
 * Paints shapes given as signed distance functions into a float picture and turns the result into
 * bytes. Fill measures how much of each pixel the shape covers, asks for one colour at the pixel's
 * centre and blends it over what is already there, so later shapes lie on top of earlier ones. The
 * Sd functions supply distances that callers can combine first.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace atlasgen
{

Raster::Raster(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), Rgba{0, 0, 0, 0})
{
}

void Raster::Fill(const std::function<float(float, float)>& sdf, Rgba color)
{
    Fill(sdf, [color](float, float) { return color; });
}

void Raster::Fill(const std::function<float(float, float)>& sdf,
                  const std::function<Rgba(float, float)>& color)
{
    constexpr int kSamples = 4;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Quick reject far from the edge.
            const float centre = sdf(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float coverage = 0;
            // Only a band of 1.5 pixels on either side of the edge is supersampled, so `sdf` must
            // stay close to a true distance there.
            if (centre < -1.5f)
                coverage = 1;
            else if (centre < 1.5f)
            {
                int inside = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        inside +=
                            sdf(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                                static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) <= 0;
                coverage = static_cast<float>(inside) / (kSamples * kSamples);
            }
            if (coverage <= 0)
                continue;
            const Rgba c = color(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Rgba& d = pixels[static_cast<std::size_t>(y * width + x)];
            const float sa = c.a * coverage;
            // Half-covered white over opaque black gives sa 0.5, outA 1 and channels of 0.5.
            // Dividing by outA undoes the alpha weighting and is skipped when nothing is visible.
            const float outA = sa + d.a * (1 - sa);
            if (outA > 0)
            {
                d.r = (c.r * sa + d.r * d.a * (1 - sa)) / outA;
                d.g = (c.g * sa + d.g * d.a * (1 - sa)) / outA;
                d.b = (c.b * sa + d.b * d.a * (1 - sa)) / outA;
            }
            d.a = outA;
        }
    }
}

std::vector<std::uint8_t> Raster::ToBytes() const
{
    std::vector<std::uint8_t> out;
    out.reserve(pixels.size() * 4);
    auto q = [](float v)
    { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Rgba& p : pixels)
    {
        // Fully transparent pixels keep white so bilinear filtering at edges does not darken tints.
        if (p.a <= 0)
            out.insert(out.end(), {255, 255, 255, 0});
        else
            out.insert(out.end(), {q(p.r), q(p.g), q(p.b), q(p.a)});
    }
    return out;
}

float SdCircle(float x, float y, float cx, float cy, float r)
{
    return std::hypot(x - cx, y - cy) - r;
}

float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r)
{
    // `hw` and `hh` include the rounded corners, so a larger `r` does not make the box bigger.
    const float qx = std::abs(x - cx) - hw + r;
    const float qy = std::abs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth)
{
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // Clamping to the segment's ends makes the caps round. Equal ends give the distance to a point
    // instead of a division by zero.
    const float h = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * h, py - dy * h) - halfWidth;
}

float SdPolygon(float x, float y, const std::vector<float>& v)
{
    const std::size_t n = v.size() / 2;
    float d = 1e9f;
    bool inside = false;
    // `j` trails `i` and starts at the last point, which closes the outline. Without points the
    // loop is skipped and 1e9, far outside, is returned.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    {
        const float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        d = std::min(d, SdSegment(x, y, xi, yi, xj, yj, 0));
        // The first test also guarantees a non-zero divisor in the second.
        if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi))
            inside = !inside;
    }
    return inside ? -d : d;
}

} // namespace atlasgen
