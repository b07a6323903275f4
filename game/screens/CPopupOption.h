#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/frame/SystemLanguage.h"
#include "game/protocol/Records.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CPopupOption_Button;

// The settings popup (POPUP_OPTION, "UI_Popup/Popup_Option"): five switches, the user tag (a tap
// copies it), the version, support mail, the language and about popups, cloud save and load of the
// play data through the game server (IOptionActions) and restoring store purchases.
class CPopupOption : public lumar::Component,
                     public lumar::ui::ILocalizable,
                     public IUIBackKeyHandler,
                     public IUIPopupBackHandler
{
public:
    // Settings of the support addresses by system language; an unset one opens no mail.
    static constexpr const char* kSupportMailJapanese = "support.mail_ja";
    static constexpr const char* kSupportMailKorean = "support.mail_ko";
    static constexpr const char* kSupportMailChineseSimplified = "support.mail_zh_hans";
    static constexpr const char* kSupportMailChineseTraditional = "support.mail_zh_hant";
    static constexpr const char* kSupportMailOther = "support.mail";

    // Shows the popup and rebuilds its texts.
    static void Show();
    void Refresh() { RefreshText(); }
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }
    void OnLocalize() override { RefreshText(); }

    // User tag, version (red with a trailing "D" on the development server) and the cloud-save hint,
    // shown while the server holds no play data.
    void RefreshText();
    void OnCopyUsertag();
    void OnClick_Btn_Support();
    static std::string GetEmail(SystemLanguage language);
    // Percent-encoding of the UTF-8 text, a space as "%20".
    static std::string EscapeURL(std::string_view text);
    // The nickname of the linked social account of this device's platform; empty when none.
    static std::string GetUserNickname();
    // The build's version name and code, as the popup shows them.
    static std::string VersionText();
    // A server save time (milliseconds since the epoch) as local date and time.
    static std::string SavedTimeText(std::int64_t timestampMs);

    void OnClick_Btn_Language();
    void OnClick_Btn_About();
    void OnClick_Btn_Save();
    void OnCheckDataForSave(const std::vector<Protocol::UserPlayData>& playdataList);
    void SendSaveDataReq();
    void OnClick_Btn_Load();
    void OnCheckDataForLoad(const std::vector<Protocol::UserPlayData>& playdataList);
    // Replaces the local save by the rows, all checked before anything is replaced; from then on the
    // running game saves nothing and restarts when the player confirms. A row that fails leaves the
    // local save as it was and tells the player.
    void ApplyPlayData(const std::vector<Protocol::UserPlayData>& rows);
    void OnClick_Btn_RestorePurchase();

    void Awake() override;

    lumar::ui::Text* textVersion = nullptr;
    lumar::ui::Text* textUserTag = nullptr;
    lumar::ui::Text* textSave = nullptr;
    std::array<CPopupOption_Button*, 5> buttons{};
};

} // namespace ExpansionMap
