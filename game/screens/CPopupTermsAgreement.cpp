/*
 * Shows a two-item consent popup and reports what was agreed. OpenPopup stores the callback,
 * activates the object, wires the buttons and rows once, then sets the title and the button
 * states. A tap on a row travels from its toggle through the cell to the popup, whose cells list
 * is the state both buttons are judged by, and back to the cell to update the toggle. Confirming
 * hides the popup and hands over the checked types. The two subclasses supply only the title and
 * the items, while each row joins its policy page to a configured host.
 */
#include "game/screens/CPopupTermsAgreement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Weak.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/base/Service.h"
#include "game/screens/CTermsAgreementManager.h"
#include "game/screens/ITermsActions.h"
#include "game/screens/PlaydataSummary.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/ComingSoon.h"

namespace ExpansionMap
{

void CPopupTermsAgreement::Awake()
{
    SetUpOnce();
}

void CPopupTermsAgreement::SetUpOnce()
{
    // Both Awake and OpenPopup come here, whichever is first. A second pass would add every click
    // listener and row component again, so that one tap would run its handler twice.
    if (setUp_)
        return;
    setUp_ = true;
    lumar::GameObject& self = gameObject();
    // The listeners hold a weak handle, so a click that arrives after the popup is gone does
    // nothing instead of reaching a dead object.
    lumar::Weak<CPopupTermsAgreement> weak(this);
    auto button = [&](const char* path) -> lumar::ui::Button*
    {
        lumar::GameObject* object = ChildObject(self, path);
        if (object == nullptr)
            return nullptr;
        auto* found = object->GetComponent<lumar::ui::Button>();
        // A child without a Button gets one added, so the result is null only when the child
        // itself is missing. The rest of the class tests for that null.
        return found != nullptr ? found : &object->AddComponent<lumar::ui::Button>();
    };
    bt_agree_final = button("Btn_Set/Btn_TwoBtn/Btn_00");
    bt_change_all = button("Btn_Set/Btn_TwoBtn/Btn_01");
    text_title = ChildText(self, "Title");
    if (bt_agree_final != nullptr)
        bt_agree_final->onClick.AddListener(
            [weak]
            {
                if (CPopupTermsAgreement* popup = weak.get())
                    popup->OnClickBtFinalAgree();
            });
    if (bt_change_all != nullptr)
        bt_change_all->onClick.AddListener(
            [weak]
            {
                if (CPopupTermsAgreement* popup = weak.get())
                    popup->OnClickBtChangeAll();
            });

    // Items() is pure virtual, so this has to run after construction: called from a base
    // constructor it would not reach the subclass.
    const auto [first, second] = Items();
    cells.clear();
    auto record = [&](const char* path, const Item& item)
    {
        Cell cell;
        cell.is_essential = item.essential;
        cell.key_local = item.key;
        // With the row object missing, script stays null but the item is still recorded. It then
        // counts in both button tests and can be checked only through agree-to-all.
        if (lumar::GameObject* object = ChildObject(self, path))
            cell.script = &object->AddComponent<CPopupTermsAgreement_Cell>();
        cells.emplace_back(item.type, cell);
    };
    record("Cell/Cell_00", first);
    record("Cell/Cell_01", second);
    for (auto& [cellType, cell] : cells)
    {
        if (cell.script != nullptr)
            cell.script->Initialize(this, cellType, cell.key_local);
    }
}

CPopupTermsAgreement::Cell* CPopupTermsAgreement::Find(Type type)
{
    auto it =
        std::find_if(cells.begin(), cells.end(), [type](const auto& entry) { return entry.first == type; });
    // The pointer leads into the cells vector, so it must not be kept across a change to that
    // vector's size.
    return it != cells.end() ? &it->second : nullptr;
}

void CPopupTermsAgreement::OpenPopup(Callback value)
{
    callback = std::move(value);
    gameObject().SetActive(true);
    // Setup is asked for here too, so that text_title, the buttons and the cells are filled before
    // SetUI and OnActiveButton use them, even if Awake has not run.
    SetUpOnce();
    SetUI();
    OnActiveButton();
}

bool CPopupTermsAgreement::IsActiveBtAgreeFinal() const
{
    // Both variants mark their two items as essential, so one tick out of two gives false and two
    // ticks give true. An item that is not essential would never block the button. An empty list
    // gives true.
    return std::all_of(cells.begin(), cells.end(),
                       [](const auto& entry)
                       { return !entry.second.is_essential || entry.second.is_checked; });
}

bool CPopupTermsAgreement::IsActiveBtChangeAll() const
{
    // With two essential items this is the exact opposite of IsActiveBtAgreeFinal: at zero or one
    // tick only agree-to-all is enabled, at two ticks only the other button. An empty list gives
    // false.
    return std::any_of(cells.begin(), cells.end(),
                       [](const auto& entry) { return !entry.second.is_checked; });
}

void CPopupTermsAgreement::OnActiveButton()
{
    if (bt_agree_final != nullptr)
        bt_agree_final->SetInteractable(IsActiveBtAgreeFinal());
    if (bt_change_all != nullptr)
        bt_change_all->SetInteractable(IsActiveBtChangeAll());
    // The colour is picked from interactable(), so these calls must follow the SetInteractable
    // calls above or they would paint the previous state.
    OnColorButton(bt_agree_final);
    OnColorButton(bt_change_all);
}

void CPopupTermsAgreement::OnColorButton(lumar::ui::Button* button)
{
    if (button == nullptr)
        return;
    if (lumar::ui::Graphic* graphic = button->targetGraphic())
        graphic->color = CUIManager::ToColor(button->interactable() ? CUIManager::color_bt_enable_green
                                                                    : CUIManager::color_bt_disable);
}

void CPopupTermsAgreement::OnChangeValue(Type type, bool isCheck)
{
    Cell* cell = Find(type);
    // An unknown type or an unchanged value ends here. Button states are left alone on purpose of
    // the callers: they call OnActiveButton once after their changes, as agree-to-all does after
    // two of them.
    if (cell == nullptr || cell->is_checked == isCheck)
        return;
    cell->is_checked = isCheck;
    if (cell->script != nullptr)
        cell->script->OnCheck(isCheck);
}

void CPopupTermsAgreement::OnClickBtChangeAll()
{
    if (!IsActiveBtChangeAll())
        return;
    for (auto& [cellType, cell] : cells)
        OnChangeValue(cellType, true);
    OnActiveButton();
    // One tap is enough to finish: every item is now checked, so the test inside
    // OnClickBtFinalAgree passes and the popup closes with the full list.
    OnClickBtFinalAgree();
}

void CPopupTermsAgreement::OnClickBtFinalAgree()
{
    // The condition is tested on the cells again, because this method is also called directly and
    // not only through the button that SetInteractable governs.
    if (!IsActiveBtAgreeFinal())
        return;
    std::vector<Type> agreed;
    for (const auto& [cellType, cell] : cells)
    {
        if (cell.is_checked)
            agreed.push_back(cellType);
    }
    gameObject().SetActive(false);
    // The callback runs from a local copy, after the popup is hidden. The copy keeps the function
    // alive while it runs, even if it reopens the popup with another callback or destroys this
    // component.
    const Callback pending = callback;
    if (pending)
        pending(agreed);
}

void CPopupTermsAgreement_GDPR::SetUI()
{
    SetLocalized(text_title, "title_termsagree_gdpr");
}

std::pair<CPopupTermsAgreement::Item, CPopupTermsAgreement::Item> CPopupTermsAgreement_GDPR::Items() const
{
    // The first item goes to "Cell/Cell_00" and the second to "Cell/Cell_01". The flag true makes
    // an item essential, so here both need a tick.
    return {{Type::TERMS_GDPR, true, "item_termsagree_4"},
            {Type::TERMS_PRIVACY_GDPR, true, "item_termsagree_5"}};
}

void CPopupTermsAgreement_Internal::SetUI()
{
    SetLocalized(text_title, "title_termsagree_internal");
}

std::pair<CPopupTermsAgreement::Item, CPopupTermsAgreement::Item> CPopupTermsAgreement_Internal::Items() const
{
    return {{Type::RECIEVE_AD, true, "item_termsagree_0"},
            {Type::USE_PRIVACY_ESSENTIAL, true, "item_termsagree_1"}};
}

std::string_view CPopupTermsAgreement_Cell::PolicyPage(Type type)
{
    // The views point at string literals and so stay valid for good. A value outside these cases
    // falls through to the empty view at the end, which SetUrl turns into an empty address.
    // RECIEVE_AD is paired with the terms of service page, so go by this table when picking a
    // type.
    switch (type)
    {
    case Type::RECIEVE_AD:
        return "policy/TermsofService.html";
    case Type::USE_PRIVACY_ESSENTIAL:
        return "policy/PrivacyPolicy.html";
    case Type::USE_PRIVACY_CHOICE:
        return "policy/PhonePolicy.html";
    case Type::OFFER_PRIVACY:
        return "policy/Third-partyconsent.html";
    case Type::TERMS_GDPR:
        return "policy/TermsofService_EN.html";
    case Type::TERMS_PRIVACY_GDPR:
        return "policy/PrivacyPolicy_EN.html";
    }
    return {};
}

void CPopupTermsAgreement_Cell::Awake()
{
    FindWidgets();
}

void CPopupTermsAgreement_Cell::FindWidgets()
{
    // Awake and Initialize both call this. Without the flag the toggle listener would be added
    // twice, and each tap would be handled twice.
    if (found_)
        return;
    found_ = true;
    lumar::GameObject& self = gameObject();
    lumar::Weak<CPopupTermsAgreement_Cell> weak(this);
    if (lumar::GameObject* check = ChildObject(self, "Btn_Check"))
    {
        toggle = check->GetComponent<lumar::ui::Toggle>();
        if (toggle == nullptr)
            toggle = &check->AddComponent<lumar::ui::Toggle>();
        toggle->onValueChanged.AddListener(
            [weak](bool isOn)
            {
                if (CPopupTermsAgreement_Cell* cell = weak.get())
                    cell->OnClickBtCheck(isOn);
            });
    }
    text_title = ChildText(self, "Main_Text");
    CUIManager::add_button_event(ChildObject(self, "Btn_Conditions"),
                                 [weak]
                                 {
                                     if (CPopupTermsAgreement_Cell* cell = weak.get())
                                         cell->OnClickBtLink();
                                 });
}

void CPopupTermsAgreement_Cell::Initialize(CPopupTermsAgreement* parent, Type value,
                                           std::string_view titleKey)
{
    // The widgets must be found before the title and the check state are set, since both steps
    // skip a null widget without a word.
    FindWidgets();
    script_parent = parent;
    type = value;
    SetLocalized(text_title, titleKey);
    // SetUrl reads type, so it has to come after the assignment above.
    SetUrl();
    // The row starts unchecked, in step with the default of the popup's own Cell::is_checked.
    OnCheck(false);
}

void CPopupTermsAgreement_Cell::SetUrl()
{
    const std::string_view page = PolicyPage(type);
    const std::string host = lumar::Settings::GetString(CTermsAgreementManager::kPolicyHostSetting);
    // An empty address is the mark for "no page to open"; OnClickBtLink tests for it.
    if (page.empty() || host.empty())
    {
        url.clear();
        return;
    }
    url = host;
    // back() needs a non-empty string, which the return above ensures. A host with or without a
    // closing slash gives the same address.
    if (url.back() != '/')
        url += '/';
    url += page;
}

void CPopupTermsAgreement_Cell::OnCheck(bool isCheck)
{
    is_checked = isCheck;
    // Setting the toggle without a notification keeps the popup's own update from coming back
    // through onValueChanged as if the player had tapped.
    if (toggle != nullptr)
        toggle->SetIsOnWithoutNotify(isCheck);
}

void CPopupTermsAgreement_Cell::OnClickBtCheck(bool isCheck)
{
    if (script_parent == nullptr)
        return;
    // The value is stored first because OnActiveButton reads the stored checks to enable and
    // colour the buttons.
    script_parent->OnChangeValue(type, isCheck);
    script_parent->OnActiveButton();
}

void CPopupTermsAgreement_Cell::OnClickBtLink()
{
    if (url.empty())
    {
        lumar::Log::Warning("terms: no policy page address is set ({})",
                            CTermsAgreementManager::kPolicyHostSetting);
        ShowComingSoon();
        return;
    }
    Service<ITermsActions>::Get().OpenUrl(url);
}

} // namespace ExpansionMap
