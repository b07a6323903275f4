/*
 * Reads the first-days attendance rows and looks them up in the attendanceInitial list of
 * CTableManager. Unlike the idx search, the day search is not exact: it moves on to the next
 * listed day and falls back to the last row.
 */
#include "game/tables/RefAttendanceInitial.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefAttendanceInitial RefAttendanceInitial::FromJson(const TableJson::Json& row)
{
    RefAttendanceInitial r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "day", r.day);
    TableJson::Read(row, "fish_id", r.fish_id);
    TableJson::Read(row, "is_create", r.is_create);
    TableJson::Read(row, "key_desc", r.key_desc);
    return r;
}

// With days 1, 3 and 7, day 2 gives the row of day 3 and day 9 gives that of day 7. Rows must be
// in ascending day order, or an earlier row with a larger day would hide the nearer one.
const RefAttendanceInitial* RefAttendanceInitial::Find(int day)
{
    const auto& list = CTableManager::Tables().attendanceInitial;
    if (const auto* row =
            TableLookup::First(list, [day](const RefAttendanceInitial& a) { return a.day >= day; }))
        return row;
    // Reached when the day is past all rows or the table is empty.
    return TableLookup::BackOrNull(list);
}

const RefAttendanceInitial* RefAttendanceInitial::FindLast()
{
    return TableLookup::BackOrNull(CTableManager::Tables().attendanceInitial);
}

const RefAttendanceInitial* RefAttendanceInitial::FindIdx(int idx)
{
    return TableLookup::First(CTableManager::Tables().attendanceInitial,
                              [idx](const RefAttendanceInitial& a) { return a.idx == idx; });
}

const std::vector<RefAttendanceInitial>& RefAttendanceInitial::FindAll()
{
    return CTableManager::Tables().attendanceInitial;
}

} // namespace ExpansionMap
