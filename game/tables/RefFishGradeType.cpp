/*
 * Reads hidden-fish grade rows from JSON and finds a grade's row or its name key through a map.
 */
#include "game/tables/RefFishGradeType.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishGradeType RefFishGradeType::FromJson(const TableJson::Json& row)
{
    // Only the text color_hex is filled here; color keeps its default until PostLoad runs on the
    // row.
    RefFishGradeType r;
    TableJson::Read(row, "grade_type", r.grade_type);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "color_hex", r.color_hex);
    return r;
}

std::string RefFishGradeType::FindTextcode(HIDDEN_FISH_GRADE gradeType)
{
    // Goes through Find so that both lookups agree on which grades exist.
    const RefFishGradeType* row = Find(gradeType);
    return row ? row->textcode_name : std::string();
}

const RefFishGradeType* RefFishGradeType::Find(HIDDEN_FISH_GRADE gradeType)
{
    const auto& map = CTableManager::Tables().fishGradeTypes;
    auto it = map.find(gradeType);
    return it == map.end() ? nullptr : it->second;
}

} // namespace ExpansionMap
