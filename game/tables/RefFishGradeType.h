#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"
#include "game/tables/TableColor.h"

namespace ExpansionMap
{

// Display data of one hidden-fish grade (common table "fish_grade_type").
class RefFishGradeType
{
public:
    HIDDEN_FISH_GRADE grade_type{};
    std::string textcode_name;
    std::string color_hex;

    // Derived by PostLoad from color_hex.
    TableColor color;

    // Reads one row; a key the row lacks keeps its default.
    static RefFishGradeType FromJson(const TableJson::Json& row);

    // The name key of that grade; empty when the grade has no row.
    static std::string FindTextcode(HIDDEN_FISH_GRADE gradeType);
    // The row of that grade, or nullptr.
    static const RefFishGradeType* Find(HIDDEN_FISH_GRADE gradeType);

    void PostLoad() { color = TableColor::FromHex(color_hex); }
};

} // namespace ExpansionMap
