/*
 * Fills one cell of the popup from an account's saved rows or from live user data. Initialize has
 * to run first, since it finds the labels and the summary's widgets. Refresh looks for the main
 * map's row and falls back to the no-data display, while both play-data routes end in
 * ShowPlaydata, which keeps the data alive in selectedUserData_ and draws from it.
 */
#include "game/screens/CDataConflictCell.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/tables/RefMapDefine.h"

namespace ExpansionMap
{

void CDataConflictCell::Initialize()
{
    textTitle = ChildText(gameObject(), "Title");
    textDate = ChildText(gameObject(), "Text_Date");
    summary.Find(gameObject());
}

void CDataConflictCell::Refresh(const Protocol::Account& account,
                                const std::vector<Protocol::UserPlayData>& playdataList,
                                std::string_view titleKey)
{
    // Cleared up front so that the no-data path does not leave the previous account's data
    // selected.
    selectedUserData_.reset();
    const RefMapDefine* mainMap = RefMapDefine::FindByMapCode(MAP_CODE::main);
    if (mainMap != nullptr)
    {
        for (const Protocol::UserPlayData& row : playdataList)
        {
            // Rows of other maps are passed over, and the first match ends the search.
            if (row.tank_id == mainMap->server_idx)
            {
                RefreshCompressedPlaydata(row, titleKey);
                return;
            }
        }
    }
    // Reached when the main map has no definition as well as when no row matches it.
    RefreshNoPlaydata(account, titleKey);
}

void CDataConflictCell::RefreshNoPlaydata(const Protocol::Account& account, std::string_view titleKey)
{
    RefreshStatic(titleKey);
    if (textDate != nullptr)
        textDate->SetText(DateTimeText(account.reg_date));
    summary.ShowNone();
}

void CDataConflictCell::RefreshCompressedPlaydata(const Protocol::UserPlayData& row,
                                                  std::string_view titleKey)
{
    ShowPlaydata(std::make_shared<UserData>(row.GetUserData()), row.GetSavedTime(), titleKey);
}

void CDataConflictCell::RefreshPlainPlaydata(const UserData& userData,
                                             const lumar::compat::DateTime& savedTime,
                                             std::string_view titleKey)
{
    // A copy: the player's live data changes while the popup is open.
    auto copy = std::make_shared<UserData>();
    // The copy goes through JSON, so it carries just what ToJson writes and FromJson reads back; a
    // field left out of either keeps its default here.
    UserData::FromJson(userData.ToJson(), *copy);
    ShowPlaydata(std::move(copy), savedTime, titleKey);
}

void CDataConflictCell::ShowPlaydata(std::shared_ptr<const UserData> userData,
                                     const lumar::compat::DateTime& savedTime, std::string_view titleKey)
{
    // The parameter is empty after this move, so the summary below reads through the member.
    // Callers must pass a non-null pointer, as it is dereferenced without a check.
    selectedUserData_ = std::move(userData);
    RefreshStatic(titleKey);
    if (textDate != nullptr)
        textDate->SetText(DateTimeText(savedTime));
    summary.Show(*selectedUserData_);
}

void CDataConflictCell::RefreshStatic(std::string_view titleKey)
{
    SetLocalized(textTitle, titleKey);
    summary.SetIcons();
}

} // namespace ExpansionMap
