#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A scene object that photo unlock conditions name (table "photo_object", per map).
class RefPhotoObject
{
public:
    int32_t idx = 0;
    std::string textcode;

    // Reads one row; a key the row lacks keeps its default.
    static RefPhotoObject FromJson(const TableJson::Json& row);

    static const RefPhotoObject* Find(int idx);
};

} // namespace ExpansionMap
