/*
 * Builds a camera filter from a table row, reading its idx and path.
 */
#include "game/tables/RefCameraFilter.h"

namespace ExpansionMap
{

RefCameraFilter RefCameraFilter::FromJson(const TableJson::Json& row)
{
    RefCameraFilter r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "path", r.path);
    return r;
}

} // namespace ExpansionMap
