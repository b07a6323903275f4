#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumar::ui
{

// Texts by key and language, read from the CSV resource "Table/common/Localization": a header
// "Key" followed by one column per language named by its English name ("English", "Korean",
// "Japanese", "Chinese (Simplified)", ...). Languages are addressed by code ("en", "ko", "ja",
// "zh-Hans", ...). A text missing or empty in the current language falls back to English (logged
// once per key and language); a key missing everywhere yields the key itself (logged once).
class Localization
{
public:
    static constexpr std::string_view kResourcePath = "Table/common/Localization";
    static constexpr std::string_view kFallbackLanguage = "en";

    // Replaces the table with the CSV `text`. False (table left empty, logged) when the header has
    // no "Key" column. Rows with an empty key are skipped.
    bool LoadCsv(std::string_view text);
    // Loads the resource kResourcePath; false (logged) when it is missing or has no Key column.
    bool LoadDefault();

    // Codes of the languages that have a column, in column order.
    const std::vector<std::string>& Languages() const { return languages; }
    bool HasLanguage(std::string_view code) const;
    const std::string& CurrentLanguage() const { return current; }
    // Switches the language (any code; unknown ones read as English) and notifies the listeners
    // when it changed.
    void SetLanguage(std::string_view code);

    // The text of `key` in the current language.
    std::string Get(std::string_view key);
    // The text of `key` in a given language, with the same fallback.
    std::string Get(std::string_view key, std::string_view language);
    bool HasKey(std::string_view key) const { return rows.count(std::string(key)) != 0; }
    // Get(key) formatted with `args` ("{0}", "{1}", ...).
    std::string GetFormat(std::string_view key, const std::vector<std::string>& args);

    // Adds a listener called after every language change; returns its id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    std::size_t ListenerCount() const { return listeners.size(); }

    // English name of a language code ("ko" → "Korean"); empty when unknown.
    static std::string_view EnglishName(std::string_view code);
    // The font texts use by default in a language: Noto Sans for Latin and Cyrillic scripts, the
    // Noto Sans CJK face of the language for Korean, Japanese and Chinese.
    static std::string_view FontForLanguage(std::string_view code);
    // The language code of a column header, or empty when it names no known language.
    static std::string CodeForHeader(std::string_view header);

    // The process-wide table used by the UI.
    static Localization& Shared();

private:
    std::vector<std::string> languages;
    // key → text per language column
    std::unordered_map<std::string, std::vector<std::string>> rows;
    std::string current{kFallbackLanguage};
    std::set<std::string> reported;
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
};

// C#-style composite formatting: "{0}" is replaced by args[0], "{{" and "}}" are literal braces,
// a format part after ':' or an alignment after ',' is ignored, and a placeholder whose index has
// no argument stays as written.
std::string FormatText(std::string_view format, const std::vector<std::string>& args);

} // namespace lumar::ui
