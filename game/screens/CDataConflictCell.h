#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/compat/DateTime.h"
#include "engine/core/Component.h"
#include "game/protocol/Records.h"
#include "game/screens/PlaydataSummary.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

// One candidate of the data-conflict popup: an account's main-map data (stone level, fish, vitality,
// saved date), or its registration date and "-" when it has none.
class CDataConflictCell : public lumar::Component
{
public:
    void Initialize();
    void Refresh(const Protocol::Account& account, const std::vector<Protocol::UserPlayData>& playdataList,
                 std::string_view titleKey);
    void RefreshNoPlaydata(const Protocol::Account& account, std::string_view titleKey);
    void RefreshCompressedPlaydata(const Protocol::UserPlayData& row, std::string_view titleKey);
    void RefreshPlainPlaydata(const UserData& userData, const lumar::compat::DateTime& savedTime,
                              std::string_view titleKey);
    void RefreshStatic(std::string_view titleKey);

    // The data shown, or null when the cell shows none.
    const UserData* selectedUserData() const { return selectedUserData_.get(); }

    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textDate = nullptr;
    PlaydataSummary summary;

private:
    void ShowPlaydata(std::shared_ptr<const UserData> userData, const lumar::compat::DateTime& savedTime,
                      std::string_view titleKey);
    std::shared_ptr<const UserData> selectedUserData_;
};

} // namespace ExpansionMap
