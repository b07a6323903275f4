/*
 * Fills instant product rows from JSON, looks them up in the manager's table and builds their
 * display texts. The text methods take formats that the caller has already localised; name_key and
 * desc_key are not resolved here. Both texts take their hours from GetHours, so title and
 * description agree.
 */
#include "game/tables/RefInstantProduct.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableText.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefInstantProduct RefInstantProduct::FromJson(const TableJson::Json& row)
{
    RefInstantProduct r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "is_show", r.is_show);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "duration", r.duration);
    TableJson::Read(row, "coral_multiply", r.coral_multiply);
    TableJson::Read(row, "stone_multiply", r.stone_multiply);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "currency_type", r.currency_type);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "name_key", r.name_key);
    TableJson::Read(row, "desc_key", r.desc_key);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

const RefInstantProduct* RefInstantProduct::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().instantProducts,
                              [idx](const RefInstantProduct& p) { return p.idx == idx; });
}

// Includes products whose is_show is false; FindShowList is the filtered counterpart.
const std::vector<RefInstantProduct>& RefInstantProduct::FindAll()
{
    return CTableManager::Tables().instantProducts;
}

// The caller owns the returned vector, but its pointers refer to rows the manager holds, so they
// must not be kept past a reload of the table. With no visible product the list is empty.
std::vector<const RefInstantProduct*> RefInstantProduct::FindShowList()
{
    return TableLookup::All(CTableManager::Tables().instantProducts,
                            [](const RefInstantProduct& p) { return p.is_show; });
}

std::string RefInstantProduct::GetTitleText(std::string_view localizedNameFormat) const
{
    // A duration of 7200 gives "2H" for {0}; 5400 gives "1H", because GetHours drops the half
    // hour.
    return TableText::Format(localizedNameFormat, {std::to_string(GetHours()) + "H"});
}

std::string RefInstantProduct::GetDescText(std::string_view localizedDescFormat,
                                           std::string_view vitalityRewardText) const
{
    // The list order decides the placeholders: the reward text fills {0} and the hours fill {1}.
    // The hours go in without the "H" used in the title, so any unit has to come from the format.
    return TableText::Format(localizedDescFormat,
                             {std::string(vitalityRewardText), std::to_string(GetHours())});
}

} // namespace ExpansionMap
