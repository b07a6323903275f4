#include "game/root/standin/Screens.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/root/CGameManager.h"

namespace ExpansionMap::standin
{
namespace
{

std::unique_ptr<CUIManager>& Registry()
{
    static std::unique_ptr<CUIManager> registry;
    return registry;
}

int& Generations()
{
    static int generations = 0;
    return generations;
}

} // namespace

void CUIManager::Create()
{
    if (!Registry())
    {
        Registry() = std::make_unique<CUIManager>();
        Registry()->generation = ++Generations();
    }
}

void CUIManager::ForceDestroy()
{
    Registry().reset();
}

bool CUIManager::Exists()
{
    return static_cast<bool>(Registry());
}

CUIManager& CUIManager::Instance()
{
    Create();
    return *Registry();
}

void CUIManager::show(UI_STATE state)
{
    showing.insert(state);
}

void CUIManager::hide(UI_STATE state)
{
    if (state == UI_STATE::MAIN_UI || state == UI_STATE::MAIN_DEFAULT || state == UI_STATE::MAIN_TOP)
    {
        return;
    }
    showing.erase(state);
}

void CUIManager::hide_all()
{
    for (auto it = showing.begin(); it != showing.end();)
    {
        const UI_STATE state = *it;
        const bool keep = state == UI_STATE::MAIN_UI || state == UI_STATE::MAIN_DEFAULT || state == UI_STATE::MAIN_TOP;
        it = keep ? std::next(it) : showing.erase(it);
    }
    if (CGameManager* root = CGameManager::KeptInstance())
    {
        root->SendGameMessage(GAME_MESSAGE::HIDE_UI);
    }
}

void CTitlePage::Show()
{
    CUIManager& ui = CUIManager::Instance();
    ui.show(UI_STATE::TITLE_UI);
    if (CGameManager* root = CGameManager::KeptInstance())
    {
        root->SendGameMessage(GAME_MESSAGE::IGNORE_TAP_INPUT);
    }
    ui.SetIgnoreInput(true);
    lumar::Log::Info("title screen shown");
}

void CPopupServer::Show(POPUP popupType, bool showCloseButton, Callback callback)
{
    shown = true;
    shownType = popupType;
    shownWithClose = showCloseButton;
    pending = std::move(callback);
}

bool CPopupServer::Press(bool isOK)
{
    if (!shown)
    {
        return false;
    }
    shown = false;
    Callback callback = std::move(pending);
    pending = nullptr;
    if (callback)
    {
        callback(shownType, isOK);
    }
    return true;
}

void CPopupDialog::Show_CONFIRM(bool showCloseBtn, const std::string& titleKey_, const std::string& bodyKey_,
                                Callback callback)
{
    shown = true;
    withClose = showCloseBtn;
    titleKey = titleKey_;
    bodyKey = bodyKey_;
    title = LocalizedText(titleKey_);
    body = LocalizedText(bodyKey_);
    pending = std::move(callback);
}

void CPopupDialog::SetCustomText(const std::string& title_, const std::string& desc)
{
    title = title_;
    body = desc;
}

bool CPopupDialog::Press(DIALOG_CALLBACK button)
{
    if (!shown)
    {
        return false;
    }
    shown = false;
    Callback callback = std::move(pending);
    pending = nullptr;
    if (callback)
    {
        callback(button);
    }
    return true;
}

std::string LocalizedText(const std::string& key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

} // namespace ExpansionMap::standin
