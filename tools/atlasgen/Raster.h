#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace atlasgen
{

struct Rgba
{
    float r = 1, g = 1, b = 1, a = 1;
};

// A straight-alpha RGBA float picture that shapes are painted into with anti-aliased coverage.
class Raster
{
public:
    Raster(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Paints where `sdf` (signed distance in pixels, negative inside; x right, y down) is inside,
    // with 4x4 supersampling; `color` may vary by position.
    void Fill(const std::function<float(float x, float y)>& sdf,
              const std::function<Rgba(float x, float y)>& color);
    void Fill(const std::function<float(float x, float y)>& sdf, Rgba color);

    // Replaces one pixel (straight alpha).
    void Set(int x, int y, Rgba color) { pixels[static_cast<std::size_t>(y * width + x)] = color; }

    // 8-bit RGBA rows from the top.
    std::vector<std::uint8_t> ToBytes() const;

private:
    int width;
    int height;
    std::vector<Rgba> pixels;
};

// Signed distances (pixels).
float SdCircle(float x, float y, float cx, float cy, float r);
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r);
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
// A convex or concave polygon (even-odd), points in order.
float SdPolygon(float x, float y, const std::vector<float>& xy);

} // namespace atlasgen
