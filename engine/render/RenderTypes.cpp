/*
 * Connects the rendering classes to the resource and component systems. RegisterRenderTypes hands
 * over two kinds of callbacks: loaders, which turn a file with a given extension into a shared
 * object or a failure with its reason, and component readers, which fill a component from its JSON
 * object. The readers for meshes and materials load by path, so a mesh named in JSON goes through
 * Resources to the loader registered here. Most settings fall back to the value the component
 * already has, which keeps the defaults in the component classes.
 */
#include "engine/render/RenderTypes.h"

#include <nlohmann/json.hpp>
#include "engine/core/Log.h"

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/LowPolyWater.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Skybox.h"
#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace lumar::render
{

namespace
{

using Json = nlohmann::ordered_json;

// Starts from the fallback and overwrites it element by element, so a short array changes only its
// leading components: [0.5, 0.25] over (1, 1, 1, 1) gives (0.5, 0.25, 1, 1). Elements after the
// fourth are ignored. A missing key or a value that is not an array gives the fallback unchanged.
glm::vec4 Vec4(const Json& j, const char* key, glm::vec4 fallback)
{
    // The key is checked first because operator[] on a const JSON object requires that it exists.
    if (!j.contains(key) || !j[key].is_array())
        return fallback;
    const Json& a = j[key];
    for (std::size_t i = 0; i < 4 && i < a.size(); ++i)
        fallback[static_cast<int>(i)] = a[i].get<float>();
    return fallback;
}

// Accepts a ready-made bit mask or a list of layer names. Each known name sets the bit of its
// layer, so names that map to layers 0 and 3 give 1 | 8 = 9. The fallback is used only for other
// JSON types; an empty list gives 0, which selects no layer.
unsigned Mask(const Json& j, unsigned fallback)
{
    // Going through long long lets a negative number wrap to its bit pattern, so -1 sets all bits.
    if (j.is_number_unsigned() || j.is_number_integer())
        return static_cast<unsigned>(j.get<long long>());
    if (!j.is_array())
        return fallback;
    unsigned mask = 0;
    for (const auto& n : j)
    {
        // Ends the loop at once, so names after this one are not looked at.
        if (n.get<std::string>() == "Everything")
            return Layers::kEverything;
        const int layer = Layers::NameToLayer(n.get<std::string>());
        // A negative layer must not reach the shift below. An unknown name is logged and skipped,
        // and the rest of the list still counts.
        if (layer < 0)
            Log::Warning("camera culling mask: unknown layer {}", n.get<std::string>());
        else
            mask |= 1u << layer;
    }
    return mask;
}

// An unknown or misspelt name gives Skybox without a warning, just as the name "Skybox" itself
// does.
CameraClearFlags ClearFlags(const std::string& s)
{
    if (s == "SolidColor")
        return CameraClearFlags::SolidColor;
    if (s == "Depth")
        return CameraClearFlags::Depth;
    if (s == "Nothing")
        return CameraClearFlags::Nothing;
    return CameraClearFlags::Skybox;
}

} // namespace

void RegisterRenderTypes()
{
    using resources::ComponentRegistry;
    using resources::LoadError;
    using resources::LoadResult;
    using resources::Resources;

    // A file that cannot be opened is also reported as ParseFailed; the text from ReadMeshFile
    // tells the cases apart.
    Resources::RegisterLoader<Mesh>({".lmesh"},
                                    [](const std::filesystem::path& file) -> LoadResult<std::shared_ptr<Mesh>>
                                    {
                                        std::string error;
                                        auto mesh = ReadMeshFile(file.string(), &error);
                                        if (!mesh)
                                            return LoadResult<std::shared_ptr<Mesh>>::Failure(
                                                LoadError::ParseFailed, error);
                                        // The file does not store a name, so the mesh takes the
                                        // file name without folder and extension:
                                        // "stone_body.lmesh" becomes "stone_body".
                                        mesh->name = file.stem().string();
                                        return mesh;
                                    });
    Resources::RegisterLoader<Texture2D>(
        {".png"},
        [](const std::filesystem::path& file) -> LoadResult<std::shared_ptr<Texture2D>>
        {
            std::string error;
            auto image = ReadPng(file.string(), &error);
            if (!image)
                return LoadResult<std::shared_ptr<Texture2D>>::Failure(LoadError::ParseFailed, error);
            // Moves the picture out of the optional, so the pixels need not be copied.
            auto tex = std::make_shared<Texture2D>(std::move(*image));
            tex->name = file.stem().string();
            return tex;
        });

    ComponentRegistry::Register<MeshFilter>("MeshFilter",
                                            [](MeshFilter& c, const Json& j)
                                            {
                                                c.meshPath = j.value("mesh", std::string());
                                                // No path is a valid case, not an error: the
                                                // component keeps the mesh it has.
                                                if (c.meshPath.empty())
                                                    return;
                                                auto r = Resources::Load<Mesh>(c.meshPath);
                                                // A failed load is logged but does not stop the
                                                // reader. The path stays in meshPath although mesh
                                                // was not set from it.
                                                if (!r)
                                                    Log::Error("MeshFilter on {}: failed to load mesh {}: {}",
                                                               c.name(), c.meshPath, r.message());
                                                else
                                                    c.mesh = r.value();
                                            });
    // The list is set even when "materials" is absent, so the renderer then ends up with no
    // materials.
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer",
                                              [](MeshRenderer& c, const Json& j)
                                              {
                                                  std::vector<std::shared_ptr<Material>> list;
                                                  if (j.contains("materials"))
                                                      for (const auto& m : j["materials"])
                                                      {
                                                          auto mat = Material::Load(m.get<std::string>());
                                                          // Materials that fail to load are left out, so the
                                                          // list holds no nulls and later entries move up: if
                                                          // the second of three fails, the third lands at
                                                          // index 1.
                                                          if (mat)
                                                              list.push_back(mat);
                                                      }
                                                  c.SetSharedMaterials(std::move(list));
                                                  c.castShadows = j.value("castShadows", c.castShadows);
                                                  c.isStatic = j.value("static", c.isStatic);
                                              });
    ComponentRegistry::Register<Camera>(
        "Camera",
        [](Camera& c, const Json& j)
        {
            // Passing the current value as the default leaves the field as it was when the key is
            // absent. A value of an incompatible type makes the JSON library throw instead.
            c.projection.fieldOfView = j.value("fieldOfView", c.projection.fieldOfView);
            c.projection.nearClip = j.value("near", c.projection.nearClip);
            c.projection.farClip = j.value("far", c.projection.farClip);
            c.projection.orthographic = j.value("orthographic", c.projection.orthographic);
            c.projection.orthographicSize = j.value("orthographicSize", c.projection.orthographicSize);
            c.depth = j.value("depth", c.depth);
            // The check keeps the camera's own setting when the key is absent; ClearFlags would
            // otherwise need a string to work from.
            if (j.contains("clearFlags"))
                c.clearFlags = ClearFlags(j["clearFlags"].get<std::string>());
            c.backgroundColor = Vec4(j, "backgroundColor", c.backgroundColor);
            c.rect = Vec4(j, "rect", c.rect);
            if (j.contains("cullingMask"))
                c.cullingMask = Mask(j["cullingMask"], c.cullingMask);
        });
    ComponentRegistry::Register<Light>("Light",
                                       [](Light& c, const Json& j)
                                       {
                                           c.color = Vec4(j, "color", c.color);
                                           c.intensity = j.value("intensity", c.intensity);
                                       });
    // Unlike the other readers, an absent key here sets a fixed false and not the component's
    // current value.
    ComponentRegistry::Register<LowPolyWater>("LowPolyWater", [](LowPolyWater& c, const Json& j)
                                              { c.SetClipping(j.value("clipping", false)); });
    ComponentRegistry::Register<Skybox>("Skybox",
                                        [](Skybox& c, const Json& j)
                                        {
                                            // Without the key the skybox keeps its material, while
                                            // the ambient light is still read.
                                            if (j.contains("material"))
                                                c.material = Material::Load(j["material"].get<std::string>());
                                            c.ambientLight = Vec4(j, "ambient", c.ambientLight);
                                        });
}

} // namespace lumar::render
