#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

// One entry of the version list in the server's version-check answer.
class RefClientVersion
{
public:
    int32_t idx = 0;
    std::string build_type;
    std::string android;
    std::string ios;
    uint8_t enable_flag = 0;
    int32_t version_code = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefClientVersion FromJson(const ExpansionMap::TableJson::Json& row);

    RefClientVersion() = default;
    RefClientVersion(int32_t idx_, std::string build_type_, std::string android_, std::string ios_,
                     uint8_t enable_flag_, int32_t version_code_);
};
