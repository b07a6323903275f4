/*
 * Finds fonts by name, opens them with FreeType and keeps each one for the life of the library.
 * Find normalises the name, checks the loaded fonts and the remembered misses, and only then lets
 * Load probe the disk. Load tries the content folder first and the source table, reached through
 * at most one alias, second. Fonts share one atlas and point at each other as fallbacks, so they
 * live and die together with the library.
 */
#include "engine/text/FontLibrary.h"

#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace lumar::text
{
namespace
{

const std::vector<std::filesystem::path> kSystemDirs = {
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
    "/usr/local/share/fonts",
};

// Builds one candidate path per directory without checking that it exists; Load does that.
std::vector<std::filesystem::path> InSystemDirs(const std::string& file)
{
    std::vector<std::filesystem::path> out;
    for (const auto& dir : kSystemDirs)
        out.push_back(dir / file);
    return out;
}

// Face order inside the Noto CJK collections.
constexpr int kFaceJapanese = 0;
constexpr int kFaceKorean = 1;
constexpr int kFaceSimplified = 2;
constexpr int kFaceTraditional = 3;

// Order matters: a code point that several of these faces cover is taken from the Korean one, as
// it is asked first.
const char* const kCjkFallbacks[] = {"NotoSansKR-Bold", "NotoSansJP-Bold", "NotoSansSC-Bold",
                                     "NotoSansTC-Bold"};

} // namespace

FontLibrary::FontLibrary(std::filesystem::path root) : contentRoot(std::move(root))
{
    if (contentRoot.empty())
        contentRoot = LUMAR_CONTENT_DIR;
    if (FT_Init_FreeType(&ft) != 0)
    {
        Log::Error("failed to start FreeType; texts will not be drawn");
        // A null handle makes every Load return null and the destructor skip FreeType's shutdown.
        ft = nullptr;
    }
    for (const char* weight : {"Regular", "Bold"})
    {
        const std::string w = weight;
        sources["NotoSans-" + w] = {InSystemDirs("NotoSans-" + w + ".ttf"), 0};
        // One collection file serves four names; only the face index tells them apart.
        const auto cjk = InSystemDirs("NotoSansCJK-" + w + ".ttc");
        sources["NotoSansJP-" + w] = {cjk, kFaceJapanese};
        sources["NotoSansKR-" + w] = {cjk, kFaceKorean};
        sources["NotoSansSC-" + w] = {cjk, kFaceSimplified};
        sources["NotoSansTC-" + w] = {cjk, kFaceTraditional};
    }
    // The national font serves every non-Japanese language; the Korean CJK face covers Latin and Hangul.
    aliases["Spoqa_Bold_Subset"] = "NotoSansKR-Bold";
    aliases["Spoqa_Regular_Subset"] = "NotoSansKR-Regular";
    aliases["Multicolore"] = "NotoSans-Bold";
}

FontLibrary::~FontLibrary()
{
    // Each Font releases its face in its destructor, which has to happen before FreeType itself is
    // shut down.
    fonts.clear();
    if (ft)
        FT_Done_FreeType(ft);
}

FontLibrary& FontLibrary::Shared()
{
    static FontLibrary library;
    return library;
}

void FontLibrary::Register(std::string name, FontSource source)
{
    sources[std::move(name)] = std::move(source);
}

void FontLibrary::Alias(std::string alias, std::string target)
{
    aliases[std::move(alias)] = std::move(target);
}

std::string FontLibrary::Resolve(std::string_view name) const
{
    constexpr std::string_view kPrefix = "UI/Font/";
    if (name.substr(0, kPrefix.size()) == kPrefix)
        name.remove_prefix(kPrefix.size());
    return std::string(name);
}

Font* FontLibrary::Default()
{
    return Find(kDefaultFont);
}

Font* FontLibrary::Find(std::string_view requested)
{
    const std::string name = Resolve(requested);
    if (name.empty())
        return nullptr;
    if (auto it = fonts.find(name); it != fonts.end())
        return it->second.get();
    // A miss is remembered so that the disk is not probed and the warning not logged on every
    // call. A source registered after a failed lookup is therefore not seen under that name.
    if (missing.count(name))
        return nullptr;
    Font* font = Load(name);
    if (!font)
    {
        missing[name] = true;
        Log::Warning("font {} not found", name);
        return nullptr;
    }
    // CJK faces get no fallbacks of their own. As every name in kCjkFallbacks matches this test,
    // the recursive Find below stops after one level.
    const bool isCjk = name.find("JP-") != std::string::npos || name.find("KR-") != std::string::npos ||
                       name.find("SC-") != std::string::npos || name.find("TC-") != std::string::npos;
    if (!isCjk)
    {
        for (const char* fallbackName : kCjkFallbacks)
        {
            if (Font* fallback = Find(fallbackName))
                font->AddFallback(fallback);
        }
    }
    return font;
}

Font* FontLibrary::Load(const std::string& name)
{
    if (!ft)
        return nullptr;
    std::vector<FontSource> candidates;
    FontSource own;
    for (const char* ext : {".ttf", ".otf", ".ttc"})
        own.files.push_back(contentRoot / "Fonts" / (name + ext));
    // The content folder is searched under the requested name, not the alias target, so a
    // Multicolore.ttf placed there wins over the alias to NotoSans-Bold.
    candidates.push_back(own);
    std::string target = name;
    if (auto a = aliases.find(name); a != aliases.end())
        target = a->second;
    if (auto s = sources.find(target); s != sources.end())
        candidates.push_back(s->second);
    for (const auto& source : candidates)
    {
        for (const auto& file : source.files)
        {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec))
                continue;
            FT_Face face = nullptr;
            if (FT_New_Face(ft, file.c_str(), source.faceIndex, &face) != 0)
            {
                Log::Warning("failed to load font {} from {}", name, file.string());
                // A file FreeType cannot open does not end the search; the next candidate is
                // tried.
                continue;
            }
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
            auto font = std::make_unique<Font>(name, face, atlas);
            Font* raw = font.get();
            // Stored under the requested name, so an alias and its target become two Font objects,
            // each with its own face and glyph cache.
            fonts.emplace(name, std::move(font));
            return raw;
        }
    }
    return nullptr;
}

} // namespace lumar::text
