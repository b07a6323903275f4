/*
 * Loads a table of translated texts from CSV and answers lookups by key and language. LoadCsv maps
 * header cells to language codes and stores per key one text for each entry in `languages`, in the
 * same order, so Get can use one index for both. Lookups fall back from the requested language to
 * the fallback language and then to the key itself, with a single warning per gap. SetLanguage
 * switches the current language and tells the listeners, which can then fetch their texts again.
 * FormatText fills numbered placeholders and needs no table.
 */
#include "engine/ui/Localization.h"

#include "engine/resources/Resources.h"
#include "engine/ui/CsvReader.h"

#include "engine/core/Log.h"

#include <cctype>

namespace lumar::ui
{
namespace
{

// `altHeader` is compared as it stands, unlike the other two, so an entry must already be in the
// form Normalise produces.
struct LanguageName
{
    std::string_view code;
    std::string_view english;
    std::string_view altHeader; // other spellings of the header, normalised
};

constexpr LanguageName kLanguages[] = {
    {"en", "English", ""},
    {"zh-Hans", "Chinese (Simplified)", "simplifiedchinese"},
    {"zh-Hant", "Chinese (Traditional)", "traditionalchinese"},
    {"fr", "French", ""},
    {"de", "German", "deutsch"},
    {"id", "Indonesian", ""},
    {"ru", "Russian", ""},
    {"ko", "Korean", ""},
    {"ja", "Japanese", ""},
    {"pt-BR", "Portuguese (Brazil)", "portuguese"},
    {"es", "Spanish", ""},
};

// Makes spellings comparable: "Chinese (Simplified)" becomes "chinesesimplified" and "zh-Hans"
// becomes "zhhans". The casts matter because the character functions are undefined for negative
// char values.
std::string Normalise(std::string_view s)
{
    std::string out;
    for (char c : s)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

} // namespace

std::string_view Localization::EnglishName(std::string_view code)
{
    for (const auto& l : kLanguages)
    {
        if (l.code == code)
            return l.english;
    }
    return {};
}

std::string_view Localization::FontForLanguage(std::string_view code)
{
    if (code == "ko")
        return "NotoSansKR-Bold";
    if (code == "ja")
        return "NotoSansJP-Bold";
    if (code == "zh-Hans")
        return "NotoSansSC-Bold";
    if (code == "zh-Hant")
        return "NotoSansTC-Bold";
    return "NotoSans-Bold";
}

// The first matching entry wins. An empty result means unknown, which also covers headers with no
// letters or digits left after normalising.
std::string Localization::CodeForHeader(std::string_view header)
{
    const std::string h = Normalise(header);
    if (h.empty())
        return {};
    for (const auto& l : kLanguages)
    {
        if (h == Normalise(l.english) || h == Normalise(l.code) || (!l.altHeader.empty() && h == l.altHeader))
            return std::string(l.code);
    }
    return {};
}

// Clears the old table first, so a failed load leaves it empty. Warnings already given can appear
// again after a reload. The current language stays, and listeners are not called.
bool Localization::LoadCsv(std::string_view text)
{
    languages.clear();
    rows.clear();
    reported.clear();
    bool malformed = false;
    auto table = ParseCsv(text, &malformed);
    if (malformed)
        Log::Warning("localisation table has an unterminated quote");
    if (table.empty() || table[0].empty() || Normalise(table[0][0]) != "key")
    {
        Log::Error("localisation table has no Key column");
        return false;
    }
    // Needed because columns without a header are skipped: for Key, English, an empty cell and
    // French, the languages are en and fr and their columns 1 and 3.
    std::vector<int> columnOf; // language index → column
    for (std::size_t c = 1; c < table[0].size(); ++c)
    {
        std::string code = CodeForHeader(table[0][c]);
        if (code.empty())
        {
            // An unknown language keeps its header as its code.
            code = table[0][c];
            if (code.empty())
                continue;
        }
        languages.push_back(code);
        columnOf.push_back(static_cast<int>(c));
    }
    for (std::size_t r = 1; r < table.size(); ++r)
    {
        const auto& row = table[r];
        if (row.empty() || row[0].empty())
            continue;
        // Sized by the languages, not by the row: cells absent from a short row stay empty and
        // count as untranslated in Get.
        std::vector<std::string> texts(languages.size());
        for (std::size_t l = 0; l < languages.size(); ++l)
        {
            const auto col = static_cast<std::size_t>(columnOf[l]);
            if (col < row.size())
                texts[l] = row[col];
        }
        if (!rows.emplace(row[0], std::move(texts)).second)
            Log::Warning("localisation key {} appears twice; the first row is kept", row[0]);
    }
    return true;
}

// If the resource cannot be read, the table loaded before stays in place.
bool Localization::LoadDefault()
{
    auto text = Resources::LoadText(kResourcePath);
    if (!text)
    {
        Log::Error("failed to load localisation table: {}", text.message());
        return false;
    }
    return LoadCsv(text.value());
}

bool Localization::HasLanguage(std::string_view code) const
{
    for (const auto& l : languages)
    {
        if (l == code)
            return true;
    }
    return false;
}

// A code the table lacks is accepted; lookups then use the fallback. The new language is stored
// before the calls, so listeners already read the new texts.
void Localization::SetLanguage(std::string_view code)
{
    if (code == current)
        return;
    current = std::string(code);
    // Iterating over a copy lets a listener add or remove listeners during its call. One removed
    // that way is still called in this round.
    const auto snapshot = listeners;
    for (const auto& [id, listener] : snapshot)
    {
        if (listener)
            listener();
    }
}

std::string Localization::Get(std::string_view key)
{
    return Get(key, current);
}

std::string Localization::Get(std::string_view key, std::string_view language)
{
    const auto row = rows.find(std::string(key));
    if (row == rows.end())
    {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        // Both kinds of warning share one set. A missing key is stored with the separator in
        // front, a missing translation as language, separator, key.
        if (reported.insert("\x01" + std::string(key)).second)
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
            Log::Warning("localisation key {} is missing", key);
        return std::string(key);
    }
    int wanted = -1;
    int english = -1;
    for (std::size_t l = 0; l < languages.size(); ++l)
    {
        if (languages[l] == language)
            wanted = static_cast<int>(l);
        if (languages[l] == kFallbackLanguage)
            english = static_cast<int>(l);
    }
    // An empty cell counts as no translation. If two columns map to the same code, the loop above
    // leaves the later one in `wanted`.
    if (wanted >= 0 && !row->second[static_cast<std::size_t>(wanted)].empty())
        return row->second[static_cast<std::size_t>(wanted)];
    if (language != kFallbackLanguage &&
        reported.insert(std::string(language) + "\x01" + std::string(key)).second)
        Log::Warning("localisation key {} has no {} text; using English", key, language);
    // The fallback text is returned even when empty; the key is used only if the table has no such
    // column.
    if (english >= 0)
        return row->second[static_cast<std::size_t>(english)];
    return std::string(key);
}

std::string Localization::GetFormat(std::string_view key, const std::vector<std::string>& args)
{
    return FormatText(Get(key), args);
}

// Ids count up and are not reused after removal, so an old id cannot remove a newer listener. Keep
// the id if the listener must be removed before what it captures goes away.
int Localization::AddListener(std::function<void()> listener)
{
    const int id = nextListener++;
    listeners.emplace(id, std::move(listener));
    return id;
}

void Localization::RemoveListener(int id)
{
    listeners.erase(id);
}

Localization& Localization::Shared()
{
    static Localization instance;
    return instance;
}

// Goes through the format once, so braces inside an inserted argument are not expanded. "{0} of
// {1:N0}" with "3" and "10" gives "3 of 10", and "{{0}}" gives "{0}".
std::string FormatText(std::string_view format, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{')
        {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}')
        {
            out.push_back('}');
            ++i;
            continue;
        }
        if (c == '{')
        {
            const std::size_t close = format.find('}', i);
            if (close != std::string_view::npos)
            {
                const std::string_view inner = format.substr(i + 1, close - i - 1);
                // What follows a comma or colon, such as a width or number format, is dropped;
                // arguments are inserted as given.
                const std::size_t stop = inner.find_first_of(",:");
                const std::string_view digits = inner.substr(0, stop);
                bool numeric = !digits.empty();
                std::size_t index = 0;
                for (char d : digits)
                {
                    if (!std::isdigit(static_cast<unsigned char>(d)))
                    {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                if (numeric && index < args.size())
                {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        // Placeholders that are unclosed, not numeric or beyond the arguments end up here and stay
        // in the output as written.
        out.push_back(c);
    }
    return out;
}

} // namespace lumar::ui
