#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/LoadResult.h"

namespace lumar
{
class GameObject;
class Transform;
} // namespace lumar

namespace lumar::resources
{
using CsvTable = std::vector<std::vector<std::string>>;

// Content loaded by extension-less path under the content root:
// "Table/main/main_fish" -> <root>/Table/main/main_fish.json. Paths use '/', must be relative
// and stay inside the root. Failures are values (LoadResult) with a message naming the path;
// nothing here throws.
class Resources
{
public:
    // The folder ContentFolder::Find() gives ($LUMAR_CONTENT_DIR, an installed game's, the build's),
    // or the one set for tests.
    static const std::filesystem::path& ContentRoot();
    static void SetContentRoot(std::filesystem::path root); // empty: back to the default

    // The file for `path` with the first of `extensions` that exists ("" = the path as it is).
    static LoadResult<std::filesystem::path> Resolve(std::string_view path,
                                                     const std::vector<std::string>& extensions);
    // True when a text, JSON, CSV or prefab file exists for the path.
    static bool Exists(std::string_view path);

    // Text files: .txt, .json, .csv, .bytes, .xml, tried in that order. A UTF-8 byte-order
    // mark is dropped.
    static LoadResult<std::string> LoadText(std::string_view path);
    // .json, then .txt.
    static LoadResult<nlohmann::ordered_json> LoadJson(std::string_view path);
    // .csv, then .txt. Comma separated, "quoted" fields may hold commas, quotes ("") and line
    // breaks; lines end in LF or CRLF; a trailing empty line is not a row.
    static LoadResult<CsvTable> LoadCsv(std::string_view path);
    static LoadResult<CsvTable> ParseCsv(std::string_view text);

    // Instantiates the prefab at `path` (a .prefab.json or .json tree, see README.md) under
    // `parent`; the root is named "<name>(Clone)". nullptr (and an error log) on failure.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Builds the objects of a scene file ("<path>.scene.json", else "<path>.json": {"objects": [node, ...]}
    // with prefab nodes) as roots of the active scene, or of the scene being set up; roots keep their
    // names. Call it from a SceneManager setup. Nothing is built when the file does not load.
    static LoadResult<std::vector<GameObject*>> BuildScene(std::string_view path);

    // Extensible loading: other modules register a loader for their own type (meshes, textures,
    // clips) with the extensions it reads; Load<T> resolves the path, calls it and caches the
    // result per path until UnloadUnused.
    template <class T>
    using Loader = std::function<LoadResult<std::shared_ptr<T>>(const std::filesystem::path& file)>;
    template <class T> static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader)
    {
        RegisterErased(std::type_index(typeid(T)), std::move(extensions),
                       [loader = std::move(loader)](
                           const std::filesystem::path& file) -> LoadResult<std::shared_ptr<void>>
                       {
                           auto r = loader(file);
                           if (!r)
                               return LoadResult<std::shared_ptr<void>>::Failure(r.error(), r.message());
                           return std::shared_ptr<void>(std::move(r).value());
                       });
    }
    template <class T> static LoadResult<std::shared_ptr<T>> Load(std::string_view path)
    {
        auto r = LoadErased(std::type_index(typeid(T)), path);
        if (!r)
            return LoadResult<std::shared_ptr<T>>::Failure(r.error(), r.message());
        return std::static_pointer_cast<T>(r.value());
    }
    // Drops cached loads that nobody else holds.
    static void UnloadUnused();

private:
    using ErasedLoader = std::function<LoadResult<std::shared_ptr<void>>(const std::filesystem::path&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static LoadResult<std::shared_ptr<void>> LoadErased(std::type_index type, std::string_view path);
};
} // namespace lumar::resources

namespace lumar
{
using resources::Resources;
}
