#pragma once

#include <memory>
#include <string>

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace lumar::render
{

enum class FilterMode
{
    Point,
    Bilinear,
    Trilinear
};

enum class WrapMode
{
    Repeat,
    Clamp
};

// Anything a material can sample: a picture in memory or a render texture.
class TextureBase
{
public:
    virtual ~TextureBase() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;
    mutable std::unique_ptr<GpuResource> gpu;
};

// A picture uploaded on first use. Call Apply after changing the pixels.
class Texture2D : public TextureBase
{
public:
    Texture2D() = default;
    explicit Texture2D(Image img) : image(std::move(img)) {}

    int Width() const override { return image.width; }
    int Height() const override { return image.height; }
    void Apply() { ++version; }
    unsigned long long Version() const { return version; }

    Image image;
    bool mipmaps = false;

    // Loads a PNG under the content root by extension-less path ("Textures/stone_face_01"); null on failure.
    static std::shared_ptr<Texture2D> Load(const std::string& path);

private:
    unsigned long long version = 1;
};

} // namespace lumar::render
