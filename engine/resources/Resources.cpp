/*
 * Turns extension-less content paths into text, JSON, CSV tables, scenes and typed objects.
 * Resolve vets a path and finds its file, ReadFile supplies the content for the text-based loads,
 * and failures travel back as a LoadResult. Typed loads go through LoadErased, which runs the
 * loader registered for the type and caches its result; text, JSON and CSV are read anew on each
 * call. Root, loaders and cache live in one shared state, and changing the root empties the cache
 * but keeps the loaders.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"

namespace lumar::resources
{
namespace
{
// The extensions are tried in order. The loaded value is held as shared_ptr<void>, so loaders for
// unrelated types fit in one map.
struct RegisteredLoader
{
    std::vector<std::string> extensions;
    std::function<LoadResult<std::shared_ptr<void>>(const std::filesystem::path&)> load;
};

struct ResourceState
{
    std::filesystem::path root;
    bool rootSet = false;
    std::unordered_map<std::type_index, RegisteredLoader> loaders;
    // The type is part of the key, so one path loaded as two kinds gives two separate entries.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

ResourceState& State()
{
    static ResourceState state;
    return state;
}

// Order is priority in these lists: with both "a.txt" and "a.json" present, LoadText takes the
// first and LoadJson the second.
const std::vector<std::string> kTextExtensions{".txt", ".json", ".csv", ".bytes", ".xml"};
const std::vector<std::string> kJsonExtensions{".json", ".txt"};
const std::vector<std::string> kCsvExtensions{".csv", ".txt"};

// Refuses an empty path, a leading slash, a backslash, a NUL character and any ".." segment.
// Segments are compared whole, so "a/../b" fails while "a..b/c" passes.
bool SafeRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes path.size() because a trailing slash puts start exactly there; that last,
    // empty segment then ends the loop.
    while (start <= path.size())
    {
        std::size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

LoadResult<std::string> ReadFile(const std::filesystem::path& file, std::string_view path)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return LoadResult<std::string>::Failure(LoadError::ReadFailed,
                                                "cannot read resource " + std::string(path));
    std::ostringstream buffer;
    // For an empty file this sets the fail bit on buffer, not on the input stream, so the result
    // is empty text and no error.
    buffer << in.rdbuf();
    if (in.bad())
        return LoadResult<std::string>::Failure(LoadError::ReadFailed,
                                                "cannot read resource " + std::string(path));
    std::string text = std::move(buffer).str();
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first CSV field.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}
} // namespace

// The root is settled on the first call and kept until SetContentRoot changes it.
const std::filesystem::path& Resources::ContentRoot()
{
    ResourceState& s = State();
    if (!s.rootSet)
    {
        // Without any content folder, the first place searched: loads then fail naming it.
        const ContentFolder::Search content = ContentFolder::Find();
        s.root = !content.found.empty()     ? content.found
                 : content.searched.empty() ? std::filesystem::path("content")
                                            : content.searched.front();
        s.rootSet = true;
    }
    return s.root;
}

void Resources::SetContentRoot(std::filesystem::path root)
{
    ResourceState& s = State();
    // Cache keys hold paths without the root, so old entries would answer for files under the new
    // one.
    s.cache.clear();
    s.root = std::move(root);
    // An empty path means no fixed root: the next ContentRoot call searches again.
    s.rootSet = !s.root.empty();
}

LoadResult<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                     const std::vector<std::string>& extensions)
{
    if (!SafeRelative(path))
        return LoadResult<std::filesystem::path>::Failure(
            LoadError::InvalidPath, "resource path is not a relative content path: " + std::string(path));
    const std::filesystem::path base = ContentRoot() / std::filesystem::path(std::string(path));
    std::error_code ec;
    for (const auto& ext : extensions)
    {
        std::filesystem::path candidate = base;
        // Appends to the file name as it stands. replace_extension would turn "stone.v2" into
        // "stone.json" instead of "stone.v2.json".
        candidate += ext;
        // With the error code overload, a file that cannot be examined counts as absent and the
        // next extension is tried.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return LoadResult<std::filesystem::path>::Failure(LoadError::NotFound,
                                                      "resource not found: " + std::string(path));
}

bool Resources::Exists(std::string_view path)
{
    // Only these endings count; extensions given to RegisterErased are not consulted.
    static const std::vector<std::string> kAny{".txt", ".json", ".csv", ".bytes", ".xml", ".prefab.json"};
    return Resolve(path, kAny).ok();
}

LoadResult<std::string> Resources::LoadText(std::string_view path)
{
    auto file = Resolve(path, kTextExtensions);
    if (!file)
        return LoadResult<std::string>::Failure(file.error(), file.message());
    return ReadFile(*file, path);
}

LoadResult<nlohmann::ordered_json> Resources::LoadJson(std::string_view path)
{
    using R = LoadResult<nlohmann::ordered_json>;
    auto file = Resolve(path, kJsonExtensions);
    if (!file)
        return R::Failure(file.error(), file.message());
    auto text = ReadFile(*file, path);
    if (!text)
        return R::Failure(text.error(), text.message());
    try
    {
        return nlohmann::ordered_json::parse(*text);
    }
    catch (const nlohmann::json::exception& e)
    {
        return R::Failure(LoadError::ParseFailed,
                          "resource " + std::string(path) + " is not valid JSON: " + e.what());
    }
}

// Goes through the text one character at a time with three flags: quoted inside quotes,
// fieldStarted once the field has a character or an opening quote, wasQuoted once it opened with a
// quote. The line a,"b,""c""" gives two fields: a and b,"c". Rows may differ in length.
LoadResult<CsvTable> Resources::ParseCsv(std::string_view text)
{
    CsvTable rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    bool wasQuoted = false;
    std::size_t line = 1;
    auto endField = [&]
    {
        row.push_back(std::move(field));
        // A moved-from string has no guaranteed content, so it is cleared before the next field.
        field.clear();
        fieldStarted = false;
        wasQuoted = false;
    };
    auto endRow = [&]
    {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quoted)
        {
            if (c == '"')
            {
                // A doubled quote stands for one literal quote, and the extra step skips its
                // second half; a single one closes the quoted part.
                if (i + 1 < text.size() && text[i + 1] == '"')
                {
                    field += '"';
                    ++i;
                }
                else
                {
                    quoted = false;
                }
            }
            else
            {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only at its very start. In 5" it is ordinary text and is
        // kept.
        if (c == '"' && !fieldStarted)
        {
            quoted = true;
            fieldStarted = true;
            wasQuoted = true;
        }
        else if (c == ',')
        {
            endField();
        }
        else if (c == '\n' || c == '\r')
        {
            // Takes "\r\n" as one line end, which avoids an extra row and keeps the line count
            // right; a lone "\r" also ends a row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            // A blank line becomes a row holding one empty field.
            endRow();
            ++line;
        }
        else
        {
            // After the closing quote only a comma or a line end may follow, so even a space there
            // is an error.
            if (wasQuoted)
                return LoadResult<CsvTable>::Failure(
                    LoadError::ParseFailed, "CSV text after a closing quote on line " + std::to_string(line));
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        return LoadResult<CsvTable>::Failure(LoadError::ParseFailed,
                                             "CSV quote not closed (line " + std::to_string(line) + ")");
    // Saves a last row that has no line end. Text ending in a newline adds nothing here, "a,"
    // still gets its empty second field, and empty text gives no rows.
    if (fieldStarted || !row.empty())
        endRow();
    return rows;
}

LoadResult<CsvTable> Resources::LoadCsv(std::string_view path)
{
    auto file = Resolve(path, kCsvExtensions);
    if (!file)
        return LoadResult<CsvTable>::Failure(file.error(), file.message());
    auto text = ReadFile(*file, path);
    if (!text)
        return LoadResult<CsvTable>::Failure(text.error(), text.message());
    auto table = ParseCsv(*text);
    // ParseCsv knows only the text, so the path is added to its message here.
    if (!table)
        return LoadResult<CsvTable>::Failure(table.error(),
                                             "resource " + std::string(path) + ": " + table.message());
    return table;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent)
{
    auto prefab = Prefab::Load(path);
    if (!prefab)
    {
        Log::Error("cannot instantiate {}: {}", path, prefab.message());
        return nullptr;
    }
    return (*prefab)->Instantiate(parent);
}

LoadResult<std::vector<GameObject*>> Resources::BuildScene(std::string_view path)
{
    using R = LoadResult<std::vector<GameObject*>>;
    auto file = Resolve(path, {".scene.json", ".json"});
    if (!file)
        return R::Failure(file.error(), file.message());
    auto text = ReadFile(*file, path);
    if (!text)
        return R::Failure(text.error(), text.message());
    nlohmann::ordered_json tree;
    try
    {
        tree = nlohmann::ordered_json::parse(*text);
    }
    catch (const nlohmann::json::exception& e)
    {
        return R::Failure(LoadError::ParseFailed,
                          "scene " + std::string(path) + " is not valid JSON: " + e.what());
    }
    if (!tree.is_object() || !tree.contains("objects") || !tree["objects"].is_array())
        return R::Failure(LoadError::ParseFailed,
                          "scene " + std::string(path) + " needs an \"objects\" array");
    // All nodes are checked before any object is created, so a fault in the third node does not
    // leave the first two in the scene.
    std::vector<std::shared_ptr<Prefab>> roots;
    for (auto& node : tree["objects"])
    {
        // Moving the node out is fine because the parsed tree is not read again. The scene path
        // becomes the source name in messages.
        auto prefab = Prefab::FromJson(std::move(node), std::string(path));
        if (!prefab)
            return R::Failure(prefab.error(), prefab.message());
        roots.push_back(std::move(prefab).value());
    }
    std::vector<GameObject*> built;
    for (const auto& prefab : roots)
        built.push_back(prefab->InstantiateNamed());
    return built;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader)
{
    ResourceState& s = State();
    s.loaders[type] = RegisteredLoader{std::move(extensions), std::move(loader)};
    // Cached values of this type came from the previous loader, so they go; other types stay.
    std::erase_if(s.cache, [&](const auto& entry) { return entry.first.first == type; });
}

// Looks in the cache, then for a loader, then for a file. Failures are not cached, so a later call
// tries again.
LoadResult<std::shared_ptr<void>> Resources::LoadErased(std::type_index type, std::string_view path)
{
    using R = LoadResult<std::shared_ptr<void>>;
    ResourceState& s = State();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end())
        return it->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end())
        return R::Failure(LoadError::NoLoader, "no loader for the kind of resource " + std::string(path));
    auto file = Resolve(path, loader->second.extensions);
    if (!file)
        return R::Failure(file.error(), file.message());
    // LoadResult's default constructor is private, so result cannot be declared empty and filled
    // inside the try; the lambda gives it its value in one step.
    R result = [&]() -> R
    {
        try
        {
            return loader->second.load(*file);
        }
        catch (const std::exception& e)
        {
            return R::Failure(LoadError::ParseFailed, "resource " + std::string(path) + ": " + e.what());
        }
    }();
    // Success with a null pointer is turned into a failure, so the cache never holds null.
    if (result && result.value())
        s.cache[key] = result.value();
    else if (result)
        return R::Failure(LoadError::ParseFailed, "loader gave nothing for resource " + std::string(path));
    return result;
}

void Resources::UnloadUnused()
{
    // A count of one means the cache is the last owner. Anything still shared elsewhere stays, and
    // a dropped entry is loaded afresh when next asked for.
    std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}
} // namespace lumar::resources
