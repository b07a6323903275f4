/*
 * Runs the settings popup: its switches, the version and user tag texts, the support mail, and
 * saving and loading play data on the server. Awake wires the switches and buttons, and
 * RefreshText rewrites the changing texts on each Show and after a save. Save and load both fetch
 * the server's rows first; replacing an existing save or loading one then needs the player's
 * consent, and a successful load leads to a restart. Answers reach the popup through weak
 * references, so they may arrive after it is gone.
 */
#include "game/screens/CPopupOption.h"

#include <sys/utsname.h>

#include <cstdio>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/frame/ClientVersion.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/PlatformUtil.h"
#include "game/frame/Utility.h"
#include "game/screens/CPopupAbout.h"
#include "game/screens/CPopupLanguage.h"
#include "game/screens/CPopupOption_Button.h"
#include "game/screens/IOptionActions.h"
#include "game/screens/ITermsActions.h"
#include "game/screens/PopupTexts.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/ComingSoon.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/GlobalDataContainer.h"

namespace ExpansionMap
{
namespace
{
using TYPE = CPopupOption_Button::TYPE;

struct SwitchPlace
{
    const char* path;
    TYPE type;
};
// An entry's position is also its slot in buttons, so this table must not have more entries than
// that array has slots.
constexpr std::array<SwitchPlace, 5> kSwitches{{
    {"Container_Setting/Container_Option/Effect_Sound", TYPE::SOUND_EFFECT},
    {"Container_Setting/Container_Option/Music", TYPE::SOUND_BACKGROUND},
    {"Container_Setting/Container_Option/Alarm", TYPE::PUSH_ALARM},
    {"Container_Setting/Container_Option/Stone_Talk", TYPE::STONE_TALK},
    {"Container_Setting/Btn_Set/Btn_Power", TYPE::POWER_SAVE},
}};

template <class T> T* At(lumar::Component& self, const char* path)
{
    lumar::Transform* t = self.transform().Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}

lumar::GameObject* ObjectAt(lumar::Component& self, const char* path)
{
    lumar::Transform* t = self.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

std::string L(std::string_view key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

// Without a current user the code is empty; the label, the copied text and the support mail are
// then still produced, with a blank tag.
std::string CsCode()
{
    const CUser* user = CUser::Current();
    return user != nullptr ? user->account().cs_code : std::string();
}

CPopupOption* Registered()
{
    CUIManager* ui = CUIManager::Get();
    return ui != nullptr ? ui->get_component<CPopupOption>() : nullptr;
}

// titleKey is a localization key, but body is finished text, so callers translate and format it
// themselves. If there is no dialog, the callback is dropped without being called, and a question
// counts as not confirmed.
void ShowText(bool twoButtons, const std::string& titleKey, const std::string& body,
              CPopupDialogBase::Callback callback)
{
    CPopupDialog* dialog = CPopupDialog::get_instance();
    if (dialog == nullptr)
    {
        lumar::Log::Warning("option popup: no common dialog; '{}' is not shown", titleKey);
        return;
    }
    if (twoButtons)
    {
        CPopupDialogBase::TWO_BTN_BASE data;
        data.titleText = L(titleKey);
        data.bodyText = body;
        data.leftBtnText = L(CPopupDialog::Description(CPopupDialog::BUTTON_KEY::CANCEL));
        data.rightBtnText = L(CPopupDialog::Description(CPopupDialog::BUTTON_KEY::OK));
        data.callback = std::move(callback);
        dialog->Set(data);
        return;
    }
    CPopupDialogBase::ONE_BTN_BASE data;
    data.titleText = L(titleKey);
    data.bodyText = body;
    data.centerBtnText = L(CPopupDialog::Description(CPopupDialog::BUTTON_KEY::CONFIRM));
    data.callback = std::move(callback);
    dialog->Set(data);
}
} // namespace

void CPopupOption::Show()
{
    CPopupOption* popup = Registered();
    if (popup == nullptr)
    {
        lumar::Log::Warning("option popup: no popup is registered");
        return;
    }
    CUIManager::Instance().show(UI_STATE::POPUP_OPTION);
    popup->RefreshText();
}

void CPopupOption::Awake()
{
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
    {
        // An object missing from the prefab is skipped, which is why RefreshText tests each slot
        // for null.
        if (lumar::GameObject* object = ObjectAt(*this, kSwitches[i].path))
        {
            CPopupOption_Button& button = object->AddComponent<CPopupOption_Button>();
            button.Initialize(kSwitches[i].type);
            buttons[i] = &button;
        }
    }
    textVersion = At<lumar::ui::Text>(*this, "Container_Setting/Text_Version");
    textUserTag = At<lumar::ui::Text>(*this, "Container_Setting/Text_UserTag");
    textSave = At<lumar::ui::Text>(*this, "Text_Save");
    BindKey(textSave, "popup_option_saveguide");
    BindKey(At<lumar::ui::Text>(*this, "Container_Setting/Btn_Set/Btn_Save/Btn_Save/On/Text"),
            "cloud_save_title_and");
    BindKey(At<lumar::ui::Text>(*this, "Container_Setting/Btn_Set/Btn_Save/Btn_Load/On/Text"),
            "cloud_dialog_title_and_load");
    BindKey(At<lumar::ui::Text>(*this, "Container_Setting/Btn_Set/Btn_back/On/Text"), "iap_restore_purchase");

    lumar::Weak<CPopupOption> self(this);
    auto bind = [&](const char* path, void (CPopupOption::*handler)())
    {
        // The handler is captured by value since the press comes after bind has returned; a
        // reference to its parameter would dangle.
        CUIManager::add_button_event(ObjectAt(*this, path),
                                     [self, handler]
                                     {
                                         if (CPopupOption* popup = self.get())
                                             (popup->*handler)();
                                     });
    };
    bind("Container_Setting/Btn_Set/Btn_Support", &CPopupOption::OnClick_Btn_Support);
    bind("Container_Setting/Btn_Set/Btn_Language", &CPopupOption::OnClick_Btn_Language);
    bind("Container_Setting/Btn_Set/Btn_About", &CPopupOption::OnClick_Btn_About);
    bind("Container_Setting/Btn_Set/Btn_Save/Btn_Save", &CPopupOption::OnClick_Btn_Save);
    bind("Container_Setting/Btn_Set/Btn_Save/Btn_Load", &CPopupOption::OnClick_Btn_Load);
    bind("Container_Setting/Btn_Set/Btn_back", &CPopupOption::OnClick_Btn_RestorePurchase);
    bind("Btn_Exit", &CPopupOption::Exit);
    bind("Container_Setting/Text_UserTag", &CPopupOption::OnCopyUsertag);
}

void CPopupOption::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_OPTION);
}

std::string CPopupOption::VersionText()
{
    return ClientVersion::GetVersionNameWithCode();
}

void CPopupOption::RefreshText()
{
    lumar::ui::Localization& loc = lumar::ui::Localization::Shared();
    if (textUserTag != nullptr)
        textUserTag->SetText(loc.GetFormat("popup_option_label11", {CsCode()}));
    if (textVersion != nullptr)
    {
        std::string version = loc.GetFormat("popup_option_label10", {VersionText()});
        // On a development server the whole label turns red and gets a D at its end, so 1.2 reads
        // 1.2D. The copied text and the support mail take VersionText directly and stay unmarked.
        if (Service<IOptionActions>::Get().IsDevServer())
            version = "<color=red>" + version + "D</color>";
        textVersion->SetText(version);
    }
    // The save hint is visible only while no server save is known. A successful save sets the flag
    // and calls this method again, which hides the hint.
    if (textSave != nullptr)
        CUIManager::set_active_obj(&textSave->gameObject(), !GlobalDataContainer::hasServerPlayData);
    for (CPopupOption_Button* button : buttons)
        if (button != nullptr)
            button->Refresh();
}

void CPopupOption::OnCopyUsertag()
{
    lumar::platform::Clipboard::SetText("ver : " + VersionText() + "\r\nuser tag : " + CsCode());
}

std::string CPopupOption::GetEmail(SystemLanguage language)
{
    // Languages without a case below keep this general key. Only the key is chosen here; the
    // caller checks whether the address behind it is empty.
    const char* key = kSupportMailOther;
    switch (language)
    {
    case SystemLanguage::Japanese:
        key = kSupportMailJapanese;
        break;
    case SystemLanguage::Korean:
        key = kSupportMailKorean;
        break;
    case SystemLanguage::ChineseSimplified:
        key = kSupportMailChineseSimplified;
        break;
    case SystemLanguage::ChineseTraditional:
        key = kSupportMailChineseTraditional;
        break;
    default:
        break;
    }
    return lumar::Settings::GetString(key);
}

std::string CPopupOption::EscapeURL(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, reached when every byte is escaped, so the
    // string never has to grow in the loop.
    out.reserve(text.size() * 3);
    for (const char ch : text)
    {
        // Plain char may be signed, and a byte such as 0xC3 would then be negative and give a
        // negative index into kHex. As unsigned it splits into 0xC and 0x3 and is written as %C3.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '*' || c == '(' || c == ')' || c == '!';
        // Escaping works on bytes, so a two-byte UTF-8 letter becomes two escapes. A space becomes
        // %20 and not a plus sign, which in a mailto link would stand for itself.
        if (plain)
        {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

std::string CPopupOption::GetUserNickname()
{
    const CUser* user = CUser::Current();
    if (user == nullptr)
        return {};
    // The nickname is that of the account on this device's platform; a player with no account
    // there gets an empty string.
    const Protocol::UserSocialAccount* social =
        user->account().Find(PlatformUtil::GetCurrentDevicePlatformType());
    return social != nullptr ? social->nickname : std::string();
}

void CPopupOption::OnClick_Btn_Support()
{
    const std::string address = GetEmail(Utility::GetSystemLanguage());
    if (address.empty())
    {
        lumar::Log::Warning("option popup: no support address is set ({})", kSupportMailOther);
        ShowComingSoon();
        return;
    }
    utsname names{};
    std::string device = "unknown";
    std::string os = "unknown";
    // uname returns 0 on success. After a failure both values stay "unknown" and the mail is
    // opened all the same.
    if (uname(&names) == 0)
    {
        device = names.machine;
        // These fields describe the kernel, so the OS line carries the kernel's name and release,
        // not the product version of the system.
        os = std::string(names.sysname) + " " + names.release;
    }
    std::string body;
    body += " UserTag : " + CsCode() + ",  \r\n";
    body += " AppVersion : " + VersionText() + ",  \r\n";
    body += " Nickname : " + GetUserNickname() + ",  \r\n";
    body += " Device : " + device + ",  \r\n";
    body += " OS : " + os + ",  \r\n";
    // The parts are escaped one by one, because the question mark, equals signs and ampersand
    // between them must stay readable as separators. The line ends in the body become %0D%0A.
    Service<ITermsActions>::Get().OpenUrl("mailto:" + EscapeURL(address) + "?subject=" +
                                          EscapeURL("Lumarindo Vesk") + "&body=" + EscapeURL(body));
}

void CPopupOption::OnClick_Btn_Language()
{
    Exit();
    CPopupLanguage::Show();
}

void CPopupOption::OnClick_Btn_About()
{
    Exit();
    CPopupAbout::Show();
}

std::string CPopupOption::SavedTimeText(std::int64_t timestampMs)
{
    // The timestamp is in milliseconds and time_t counts seconds, so 1700000000999 becomes
    // 1700000000 and the fraction is dropped. localtime_r then converts to the device's time zone.
    const std::time_t seconds = static_cast<std::time_t>(timestampMs / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return {};
    char buffer[64];
    // %x and %X follow the C library's locale, not the language chosen in the game. strftime
    // returns 0 when the text does not fit, which gives an empty string instead of undefined
    // buffer content.
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return std::string(buffer, n);
}

void CPopupOption::OnClick_Btn_Save()
{
    lumar::Weak<CPopupOption> self(this);
    // A save starts with a load so that the player can be told the time of the save about to be
    // replaced.
    Service<IOptionActions>::Get().LoadPlaydata(
        [self](const std::vector<Protocol::UserPlayData>& rows)
        {
            if (CPopupOption* popup = self.get())
                popup->OnCheckDataForSave(rows);
        });
}

void CPopupOption::OnCheckDataForSave(const std::vector<Protocol::UserPlayData>& playdataList)
{
    CPopupDialog::ForceHide();
    // With nothing on the server there is nothing to overwrite, so the save goes out without a
    // question.
    if (playdataList.empty())
    {
        SendSaveDataReq();
        return;
    }
    const std::string body =
        L("cloud_save_desc_1_and") + "\n\n" + SavedTimeText(playdataList.front().timestamp);
    lumar::Weak<CPopupOption> self(this);
    ShowText(true, "cloud_save_title_and", body,
             [self](DIALOG_CALLBACK result)
             {
                 // ShowText puts OK on the right, so only that button goes on; any other result
                 // ends the save with nothing sent.
                 if (result != DIALOG_CALLBACK::TWOBTN_RIGHT)
                     return;
                 if (CPopupOption* popup = self.get())
                     popup->SendSaveDataReq();
             });
}

void CPopupOption::SendSaveDataReq()
{
    lumar::Weak<CPopupOption> self(this);
    Service<IOptionActions>::Get().SavePlaydata(
        [self]
        {
            // The flag is global and set outside the popup check, so it is right even if the popup
            // is gone. It must precede RefreshText, which reads it.
            GlobalDataContainer::hasServerPlayData = true;
            if (CPopupOption* popup = self.get())
                popup->RefreshText();
            CPopupDialog::ForceHide();
            ShowText(false, "cloud_save_title_and", L("cloud_save_success_desc"), {});
        });
}

void CPopupOption::OnClick_Btn_Load()
{
    lumar::Weak<CPopupOption> self(this);
    Service<IOptionActions>::Get().LoadPlaydata(
        [self](const std::vector<Protocol::UserPlayData>& rows)
        {
            if (CPopupOption* popup = self.get())
                popup->OnCheckDataForLoad(rows);
        });
}

void CPopupOption::OnCheckDataForLoad(const std::vector<Protocol::UserPlayData>& playdataList)
{
    CPopupDialog::ForceHide();
    if (playdataList.empty())
    {
        ShowText(false, "cloud_dialog_title_and_load", L("cloud_load_no_available"), {});
        return;
    }
    // The time comes from the first row alone; the empty list has already returned, so front is
    // valid.
    const std::string body = lumar::ui::Localization::Shared().GetFormat(
        "cloud_load_alert_desc", {SavedTimeText(playdataList.front().timestamp)});
    lumar::Weak<CPopupOption> self(this);
    ShowText(true, "cloud_dialog_title_and_load", body,
             [self, rows = playdataList](DIALOG_CALLBACK result)
             {
                 if (result != DIALOG_CALLBACK::TWOBTN_RIGHT)
                     return;
                 if (CPopupOption* popup = self.get())
                     popup->ApplyPlayData(rows);
             });
}

void CPopupOption::ApplyPlayData(const std::vector<Protocol::UserPlayData>& rows)
{
    CUser* user = CUser::Current();
    // A pending or later save of this run would write the old records over the imported ones.
    if (user != nullptr)
        user->BlockSavesUntilRestart();
    const CUserDataQueryManager::ImportResult imported = CUserDataQueryManager::OverwriteToLocalData(rows);
    if (!imported.ok)
    {
        lumar::Log::Error("option popup: the cloud save cannot be loaded ({}); the local save is kept",
                          imported.error);
        // After a failed import this run goes on with its own records, so the block set above has
        // to be lifted or later progress could not be saved.
        if (user != nullptr)
            user->AllowSaves();
        ShowText(false, "cloud_dialog_title_and_load", L("cloud_load_fail_desc"), {});
        return;
    }
    // Saves stay blocked on this path, since the user in memory still holds the old records. The
    // callback ignores the dialog's result, so whichever way it is answered the restart follows.
    ShowText(false, "cloud_dialog_title_and_load", L("cloud_load_success_desc"),
             [](DIALOG_CALLBACK) { Service<IOptionActions>::Get().RestartGame(); });
}

void CPopupOption::OnClick_Btn_RestorePurchase()
{
    // The popup closes even when there is no current user, in which case no restore message is
    // sent.
    Exit();
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::RESTORE_INAPP);
}

} // namespace ExpansionMap
