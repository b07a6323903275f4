/*
 * Reads the consecutive-attendance rows and looks them up by day, by idx or by position in the
 * table. The lookups share the attendanceContinuity list in CTableManager and keep no state of
 * their own.
 */
#include "game/tables/RefAttendanceContinuity.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefAttendanceContinuity RefAttendanceContinuity::FromJson(const TableJson::Json& row)
{
    RefAttendanceContinuity r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "day", r.day);
    TableJson::Read(row, "type", r.type);
    TableJson::Read(row, "sub_type", r.sub_type);
    TableJson::Read(row, "value", r.value);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "key_desc", r.key_desc);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

// Needs an exact day and does not wrap around: a day beyond the cycle finds no row, so the caller
// must map it into the cycle first.
const RefAttendanceContinuity* RefAttendanceContinuity::Find(int day)
{
    return TableLookup::First(CTableManager::Tables().attendanceContinuity,
                              [day](const RefAttendanceContinuity& a) { return a.day == day; });
}

const RefAttendanceContinuity* RefAttendanceContinuity::FindIdx(int idx)
{
    return TableLookup::First(CTableManager::Tables().attendanceContinuity,
                              [idx](const RefAttendanceContinuity& a) { return a.idx == idx; });
}

// Last means last in table order, not the largest day, so the two agree only when rows are sorted
// by day.
const RefAttendanceContinuity* RefAttendanceContinuity::FindLast()
{
    return TableLookup::BackOrNull(CTableManager::Tables().attendanceContinuity);
}

// Returns the table itself by reference, without copying.
const std::vector<RefAttendanceContinuity>& RefAttendanceContinuity::FindAll()
{
    return CTableManager::Tables().attendanceContinuity;
}

} // namespace ExpansionMap
