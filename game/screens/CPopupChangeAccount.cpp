/*
 * Shows the current data in the account-change content: Initialize finds the texts and the
 * summary's widgets, and Refresh fills them from the given user data or falls back to the no-data
 * form.
 */
#include "game/screens/CPopupChangeAccount.h"

#include "engine/core/GameObject.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

void CPopupChangeAccount::Initialize()
{
    lumar::GameObject* container = ChildObject(gameObject(), "Container_CurrentData");
    if (container == nullptr)
        return;
    textTitle = ChildText(*container, "Top_BG/Text");
    textSubTitle = ChildText(*container, "Text (1)");
    summary.Find(*container);
}

void CPopupChangeAccount::Refresh(const UserData* userData)
{
    if (userData == nullptr)
    {
        // Returns before the titles and icons are set, so those keep what they had.
        RefreshNoData();
        return;
    }
    SetLocalized(textTitle, "popup_dataintegration_label3");
    SetLocalized(textSubTitle, "popup_datalost_label1");
    summary.SetIcons();
    summary.Show(*userData);
}

void CPopupChangeAccount::RefreshNoData()
{
    summary.ShowNone();
}

} // namespace ExpansionMap
