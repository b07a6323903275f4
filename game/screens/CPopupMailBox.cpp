/*
 * Fills the mailbox popup with one cell per held mail and sends the claim for a mail when its
 * button is pressed. Show requests the list through the current user and then builds cells from
 * whatever list is held at that moment; RefreshIfShown rebuilds them when a later list arrives. A
 * cell has to be initialized before it is refreshed, since Initialize finds the widgets that
 * Refresh writes to. Each cell keeps its own copy of the mail for the claim and for redrawing
 * after a language change.
 */
#include "game/screens/CPopupMailBox.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CMailboxManager.h"
#include "game/screens/BoostPopupParts.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/SharedEnums.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

namespace
{
CPopupMailBox* Registered()
{
    CUIManager* ui = CUIManager::Get();
    return ui != nullptr ? ui->get_component<CPopupMailBox>() : nullptr;
}

// Mail texts come from outside: they are drawn as they are, never read as colour tags.
void SetPlainText(lumar::ui::Text* text, const std::string& value)
{
    // The test is needed here because richText is written through the pointer before SetText is
    // reached.
    if (text == nullptr)
        return;
    text->richText = false;
    SetText(text, value);
}
} // namespace

void CPopupMailBox::Show()
{
    CUIManager* ui = CUIManager::Get();
    CPopupMailBox* popup = Registered();
    // A popup is found only through an existing manager, so this check also covers ui, which is
    // used below without a check of its own.
    if (popup == nullptr)
    {
        lumar::Log::Warning("mailbox popup: no mailbox screen is registered");
        return;
    }
    // With no current user nothing is requested, but the popup still opens with the mails already
    // held.
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::MAILBOX_GETLIST);
    ui->show(UI_STATE::POPUP_MAILBOX);
    popup->Refresh();
}

void CPopupMailBox::Hide()
{
    if (CPopupMailBox* popup = Registered())
        popup->Exit();
}

void CPopupMailBox::RefreshIfShown()
{
    CUIManager* ui = CUIManager::Get();
    CPopupMailBox* popup = Registered();
    // The popup pointer is tested first: when it is null, ui may be null as well and must not be
    // used.
    if (popup != nullptr && ui->IsShowing(UI_STATE::POPUP_MAILBOX) && popup->gameObject().activeInHierarchy())
        popup->Refresh();
}

void CPopupMailBox::Awake()
{
    if (lumar::Transform* t = transform().Find("Panel/Scroll View/Viewport/Content"))
        root = &t->gameObject();
    if (lumar::Transform* t = transform().Find("Panel/Scroll View/Empty_Set"))
        obj_empty = &t->gameObject();
    textEmpty = At<lumar::ui::Text>(*this, "Panel/Scroll View/Empty_Set/Text");
    SetText(textEmpty, lumar::ui::Localization::Shared().Get("mailbox_outmessage"));
    // The handler holds a weak reference, so a press that arrives after the popup is gone does
    // nothing.
    lumar::Weak<CPopupMailBox> self(this);
    lumar::Transform* exit = transform().Find("Panel/Btn_Exit");
    CUIManager::add_button_event(exit != nullptr ? &exit->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupMailBox* popup = self.get())
                                         popup->Exit();
                                 });
}

void CPopupMailBox::Refresh()
{
    // Awake sets root. Without it there is no place for cells, and the empty notice is left as it
    // was.
    if (root == nullptr)
        return;
    // The children are collected before any is detached, because detaching shifts the indices.
    // With three children, detaching number 0 inside the first loop would move the second child to
    // 0, and the step to index 1 would skip it.
    std::vector<lumar::GameObject*> old;
    for (int i = 0; i < root->transform().childCount(); ++i)
        old.push_back(&root->transform().GetChild(i)->gameObject());
    for (lumar::GameObject* child : old)
    {
        // Out of the list at once; freed at the end of the frame.
        child->SetActive(false);
        child->transform().SetParent(nullptr, false);
        lumar::GameObject::Destroy(child);
    }
    const std::vector<Protocol::UserMailBox>& list = CMailboxManager::mails;
    CUIManager::set_active_obj(obj_empty, list.empty());
    // The notice has been set by now, so a missing template with a non-empty list gives neither
    // notice nor cells.
    if (list.empty() || !lumar::Resources::Exists(kCellTemplate))
        return;
    for (const Protocol::UserMailBox& mail : list)
    {
        lumar::GameObject* cell = lumar::Resources::Instantiate(kCellTemplate, &root->transform());
        if (cell == nullptr)
            continue;
        cell->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        auto& component = cell->AddComponent<CPopupMailboxCell>();
        cell->SetActive(true);
        component.Initialize();
        component.Refresh(mail);
    }
}

void CPopupMailBox::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_MAILBOX);
}

// ---- a cell ----

const std::string& CPopupMailboxCell::MessageFor(const Protocol::UserMailBox& mail, const std::string& code)
{
    const std::string* text = &mail.text_en;
    if (code == "ko")
        text = &mail.text_ko;
    else if (code == "ja")
        text = &mail.text_jp;
    else if (code == "zh-Hans")
        text = &mail.text_zh_hans;
    else if (code == "zh-Hant")
        text = &mail.text_zh_hant;
    // The fallback also covers a listed language whose text is empty: "ja" with an empty text_jp
    // gives text_en. The result refers into mail, so it must not outlive that mail.
    return text->empty() ? mail.text_en : *text;
}

void CPopupMailboxCell::Initialize()
{
    // A second run would add another language listener and overwrite the id of the first, which
    // could then never be removed.
    if (isInitialized)
        return;
    isInitialized = true;
    image_icon = At<lumar::ui::Image>(*this, "Cell/Icon/Icon");
    text_title = At<lumar::ui::Text>(*this, "Cell/Main_Text");
    text_sub = At<lumar::ui::Text>(*this, "Cell/SubText/Text");
    text_get = At<lumar::ui::Text>(*this, "Cell/Btn_Set/Text/Text_00");
    SetText(text_get, lumar::ui::Localization::Shared().Get("btn_get"));
    lumar::Weak<CPopupMailboxCell> self(this);
    lumar::Transform* bt = transform().Find("Cell/Btn_Set/Btn");
    CUIManager::add_button_event(bt != nullptr ? &bt->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupMailboxCell* cell = self.get())
                                         cell->OnClick_BtGetReward();
                                 });
    languageListener = lumar::ui::Localization::Shared().AddListener(
        [self]
        {
            if (CPopupMailboxCell* cell = self.get())
                cell->OnLocalize();
        });
}

void CPopupMailboxCell::Refresh(const Protocol::UserMailBox& shown)
{
    // OnLocalize passes the member itself, so shown and mail can be the same object.
    mail = shown;
    auto& texts = lumar::ui::Localization::Shared();
    std::string title;
    // The type arrives as a plain value and is cast. For an unhandled type or a reward_idx with no
    // table row, the title becomes empty and the icon stays unchanged, but the message below is
    // still written.
    switch (static_cast<REWARD_TYPE>(mail.reward_type))
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
        if (const RefInstantProduct* row = RefInstantProduct::Find(mail.reward_idx))
        {
            title = row->GetTitleText(texts.Get(row->name_key));
            SetSprite(image_icon, row->icon_name);
        }
        break;
    case REWARD_TYPE::CHARACTER:
        if (const RefFish* fish = RefFish::Find(mail.reward_idx))
        {
            title = texts.Get(fish->textcode_name);
            SetSprite(image_icon, fish->icon);
        }
        break;
    case REWARD_TYPE::PEARL:
        title = texts.GetFormat("popup_giftbox_cash", {mail.GetQuantityString()});
        SetSprite(image_icon, "IC_Pearl_2");
        break;
    case REWARD_TYPE::BOOSTER:
        if (const RefBooster* row = RefBooster::Find(mail.reward_idx))
        {
            title = texts.Get(row->name_key);
            SetSprite(image_icon, row->icon_name);
        }
        break;
    case REWARD_TYPE::VITALITY:
        // The amount the claim grants, after the cap.
        title = texts.GetFormat("popup_giftbox_vatality",
                                {NumberUtil::StringTrans(CMailboxManager::GrantedVitality(mail), 3)});
        SetSprite(image_icon, "IC_Daily_Heart_Vitality");
        break;
    default:
        break;
    }
    SetPlainText(text_title, title);
    SetPlainText(text_sub, MessageFor(mail, texts.CurrentLanguage()));
}

void CPopupMailboxCell::OnClick_BtGetReward()
{
    // The index and mailbox type passed on come from the cell's own copy, so a list replaced in
    // the meantime does not change which mail is claimed. The whole mailbox then closes, even if
    // no user was there to take the message.
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD,
                            MakeGameMessageArgs(mail.idx, mail.mailbox_type));
    CPopupMailBox::Hide();
}

void CPopupMailboxCell::OnLocalize()
{
    if (isInitialized)
        Refresh(mail);
}

void CPopupMailboxCell::OnDestroy()
{
    // Zero means that no listener was added, as for a cell destroyed before Initialize. Resetting
    // the id keeps a repeated call from removing it twice.
    if (languageListener != 0)
        lumar::ui::Localization::Shared().RemoveListener(languageListener);
    languageListener = 0;
}

} // namespace ExpansionMap
