#pragma once

#include "engine/core/Component.h"
#include "game/screens/PlaydataSummary.h"

namespace ExpansionMap
{

class UserData;

// The account-change content of the server popup ("Popup_Loadgame"): the current data that loading
// the other account discards, under "Container_CurrentData".
class CPopupChangeAccount : public lumar::Component
{
public:
    // Finds the texts and icons (called by the server popup's set-up).
    void Initialize();
    // Null: "-" texts.
    void Refresh(const UserData* userData);
    void RefreshNoData();

    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textSubTitle = nullptr;
    PlaydataSummary summary;
};

} // namespace ExpansionMap
