#pragma once

#include <cstdint>
#include <string_view>

namespace ExpansionMap
{

// The device's system language, numbered as the phone engine numbered it.
enum class SystemLanguage : std::int32_t
{
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language of a POSIX locale name ("ko_KR.UTF-8", "zh_TW", "pt_BR"); English for "C" and
// "POSIX", Unknown for a language outside the list.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The text-table language code of a system language ("en", "ko", "zh-Hans", "pt-BR"); "en" for
// a language the texts do not carry.
std::string_view LanguageCodeOf(SystemLanguage language);

} // namespace ExpansionMap
