#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One language of the developer panel's list (common table "language_list").
class RefLanguage
{
public:
    std::string language_key;
    std::string text;

    // Reads one row; a key the row lacks keeps its default.
    static RefLanguage FromJson(const TableJson::Json& row);

    // The display name of that language; empty when no row holds the key.
    static std::string FindText(const std::string& languageKey);
};

} // namespace ExpansionMap
