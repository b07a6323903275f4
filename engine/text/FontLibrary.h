#pragma once

#include "engine/text/GlyphAtlas.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;

namespace lumar::text
{

class Font;

// Where a font name is found: candidate files (first existing wins) and the face index in it.
struct FontSource
{
    std::vector<std::filesystem::path> files;
    int faceIndex = 0;
};

// Loads fonts by name and owns them and their shared glyph atlas. Names are looked up as
// "<contentRoot>/Fonts/<name>.ttf|.otf|.ttc" first, then in the built-in table of system Noto fonts
// (NotoSans-Regular/Bold, NotoSansJP/KR/SC/TC-Regular/Bold) and its aliases. A prefix "UI/Font/" is
// ignored. Every font falls back to the CJK faces for code points it lacks.
class FontLibrary
{
public:
    static constexpr std::string_view kDefaultFont = "NotoSans-Bold";

    explicit FontLibrary(std::filesystem::path contentRoot = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font of that name, loaded on first use; null (logged once) when no file of it exists.
    Font* Find(std::string_view name);
    // The default font; null only when no Noto font is installed.
    Font* Default();
    // Adds or replaces where a name is loaded from (before its first use).
    void Register(std::string name, FontSource source);
    // Makes `alias` load the same as `target`.
    void Alias(std::string alias, std::string target);

    GlyphAtlas& Atlas() { return atlas; }

    // The process-wide library used by the UI's text widgets.
    static FontLibrary& Shared();

private:
    Font* Load(const std::string& name);
    std::string Resolve(std::string_view name) const;

    FT_LibraryRec_* ft = nullptr;
    std::filesystem::path contentRoot;
    GlyphAtlas atlas;
    std::map<std::string, FontSource, std::less<>> sources;
    std::map<std::string, std::string, std::less<>> aliases;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    std::map<std::string, bool, std::less<>> missing;
};

} // namespace lumar::text
