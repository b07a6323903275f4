/*
 * Fills one skill level from its table row, covering its effect strength, timings and cost. The
 * rows carry no lookup of their own; RefSkill keeps pointers to them and searches by level there.
 */
#include "game/tables/RefSkillLevel.h"

namespace ExpansionMap
{

RefSkillLevel RefSkillLevel::FromJson(const TableJson::Json& row)
{
    RefSkillLevel r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "multiplier", r.multiplier);
    TableJson::Read(row, "tapping", r.tapping);
    TableJson::Read(row, "duration", r.duration);
    TableJson::Read(row, "cooltime", r.cooltime);
    TableJson::Read(row, "time_animation", r.time_animation);
    TableJson::Read(row, "time_getreward", r.time_getreward);
    TableJson::Read(row, "currency_type", r.currency_type);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

} // namespace ExpansionMap
