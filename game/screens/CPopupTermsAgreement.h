#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/userdata/TermsAgreement.h"

namespace ExpansionMap
{

class CPopupTermsAgreement_Cell;

// A terms screen of two items, with agree-to-checked (enabled once every essential item is checked)
// and agree-to-all (enabled while an item is unchecked). Hands the checked types to its callback and
// hides itself.
class CPopupTermsAgreement : public lumar::Component
{
public:
    using Type = TermsAgreement::Type;
    using Callback = std::function<void(const std::vector<Type>&)>;

    struct Cell
    {
        CPopupTermsAgreement_Cell* script = nullptr;
        bool is_checked = false;
        bool is_essential = false;
        std::string key_local;
    };

    void OpenPopup(Callback value);
    void OnActiveButton();
    void OnChangeValue(Type type, bool isCheck);
    bool IsActiveBtAgreeFinal() const;
    bool IsActiveBtChangeAll() const;
    void OnColorButton(lumar::ui::Button* button);
    void OnClickBtChangeAll();
    void OnClickBtFinalAgree();

    void Awake() override;

    // In insertion order ("Cell/Cell_00" first).
    std::vector<std::pair<Type, Cell>> cells;
    Callback callback;
    lumar::ui::Button* bt_agree_final = nullptr;
    lumar::ui::Button* bt_change_all = nullptr;
    lumar::ui::Text* text_title = nullptr;

protected:
    struct Item
    {
        Type type;
        bool essential;
        const char* key;
    };
    virtual void SetUI() = 0;
    // The items of "Cell/Cell_00" and "Cell/Cell_01".
    virtual std::pair<Item, Item> Items() const = 0;

private:
    void SetUpOnce();
    Cell* Find(Type type);
    bool setUp_ = false;
};

class CPopupTermsAgreement_GDPR : public CPopupTermsAgreement
{
protected:
    void SetUI() override;
    std::pair<Item, Item> Items() const override;
};

class CPopupTermsAgreement_Internal : public CPopupTermsAgreement
{
protected:
    void SetUI() override;
    std::pair<Item, Item> Items() const override;
};

// One item: its check toggle "Btn_Check", its text "Main_Text" and its policy link "Btn_Conditions".
class CPopupTermsAgreement_Cell : public lumar::Component
{
public:
    using Type = TermsAgreement::Type;

    // The policy page of a type under the policy host ("" for a value without one).
    static std::string_view PolicyPage(Type type);

    void Initialize(CPopupTermsAgreement* parent, Type value, std::string_view titleKey);
    void SetUrl();
    void OnCheck(bool isCheck);
    void OnClickBtCheck(bool isCheck);
    void OnClickBtLink();

    void Awake() override;

    CPopupTermsAgreement* script_parent = nullptr;
    lumar::ui::Toggle* toggle = nullptr;
    lumar::ui::Text* text_title = nullptr;
    Type type = Type::RECIEVE_AD;
    std::string url;
    bool is_checked = false;

private:
    void FindWidgets();
    bool found_ = false;
};

} // namespace ExpansionMap
