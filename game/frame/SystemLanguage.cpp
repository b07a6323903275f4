/*
 * Turns a POSIX locale name into a SystemLanguage, and a SystemLanguage into the code used for the
 * texts. The first step lowercases the name and matches the part before the region; only Chinese
 * looks at the rest. The second folds many languages onto a short list with English as the
 * fallback, so the two are not inverses: "tr" is recognised as Turkish, which then yields "en".
 */
#include "game/frame/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace ExpansionMap
{

SystemLanguage SystemLanguageFromLocale(std::string_view locale)
{
    std::string text;
    // Cuts at the encoding or modifier, so "ko_KR.UTF-8" becomes "ko_kr". With neither present,
    // find_first_of gives npos and substr keeps the whole name.
    for (char c : locale.substr(0, locale.find_first_of(".@")))
    {
        // tolower is undefined for negative char values, hence the cast to unsigned char first.
        text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Tested after the cut, so "C.UTF-8" gives English as well.
    if (text.empty() || text == "c" || text == "posix")
    {
        return SystemLanguage::English;
    }
    const std::string language = text.substr(0, text.find_first_of("_-"));
    if (language == "zh")
    {
        // Region or script decides: "zh_tw" and "zh-hant" are Traditional, while "zh_cn" and a
        // bare "zh" are Simplified.
        const bool traditional =
            text.find("tw") != std::string::npos || text.find("hk") != std::string::npos ||
            text.find("mo") != std::string::npos || text.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Several codes may share a language: the older "iw" and "in" stand beside "he" and "id", and
    // "nb", "nn" and "no" all mean Norwegian.
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 41> kCodes{{
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},
    }};
    if (language == "uk")
    {
        return SystemLanguage::Ukrainian;
    }
    if (language == "vi")
    {
        return SystemLanguage::Vietnamese;
    }
    for (const auto& [code, value] : kCodes)
    {
        if (code == language)
        {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

std::string_view LanguageCodeOf(SystemLanguage language)
{
    switch (language)
    {
    // SystemLanguageFromLocale does not return plain Chinese; a caller that passes it gets the
    // Simplified code.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return "zh-Hans";
    case SystemLanguage::ChineseTraditional:
        return "zh-Hant";
    case SystemLanguage::French:
        return "fr";
    case SystemLanguage::German:
        return "de";
    case SystemLanguage::Indonesian:
        return "id";
    case SystemLanguage::Russian:
        return "ru";
    case SystemLanguage::Korean:
        return "ko";
    case SystemLanguage::Japanese:
        return "ja";
    case SystemLanguage::Portuguese:
        // Covers pt_PT too, since the region was dropped when the locale was matched.
        return "pt-BR";
    case SystemLanguage::Spanish:
        return "es";
    default:
        return "en";
    }
}

} // namespace ExpansionMap
