/*
 * Reads a PNG under the content root into a new Texture2D, turning a read failure into a log line
 * and null.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include "engine/render/ContentPath.h"
#include "engine/render/PngFile.h"

namespace lumar::render
{

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path)
{
    std::string error;
    auto image = ReadPng(ContentFile(path + ".png"), &error);
    if (!image)
    {
        Log::Error("failed to load texture {}: {}", path, error);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(std::move(*image));
    // The name is the path as asked for, without ".png".
    tex->name = path;
    return tex;
}

} // namespace lumar::render
