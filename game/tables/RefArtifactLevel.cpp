/*
 * Converts one artifact_level row into a plain record that RefArtifact later points to from its
 * levels list.
 */
#include "game/tables/RefArtifactLevel.h"

namespace ExpansionMap
{

// The quoted keys must match the table's column names exactly, since a misspelt key would silently
// leave the default. Here idx sits beside level because one artifact has many level rows.
RefArtifactLevel RefArtifactLevel::FromJson(const TableJson::Json& row)
{
    RefArtifactLevel r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "duration", r.duration);
    TableJson::Read(row, "tap_speed", r.tap_speed);
    TableJson::Read(row, "increase_amount", r.increase_amount);
    TableJson::Read(row, "tap_amount", r.tap_amount);
    TableJson::Read(row, "cooltime_decrease", r.cooltime_decrease);
    TableJson::Read(row, "anim_levelup", r.anim_levelup);
    TableJson::Read(row, "anim_idle", r.anim_idle);
    TableJson::Read(row, "popup_view_scale", r.popup_view_scale);
    TableJson::Read(row, "popup_view_pos_y", r.popup_view_pos_y);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

} // namespace ExpansionMap
