#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CUser;

// The absence reward offer (POPUP_ABSENCE_REWARD). NORMAL shows the amount with a take button and a
// doubled take after a video; CONFIRM shows the doubled amount already granted. It grants nothing: it
// reports the choice by the ABSENCE_* game messages. Back key and background act as the form's main
// button, so the reward is never left untaken.
class CPopupAbsenceReward : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    enum class POPUP_TYPE : int32_t
    {
        NORMAL = 0,
        CONFIRM = 1,
    };

    struct ContainerCost
    {
        lumar::GameObject* obj = nullptr;
        lumar::ui::Text* text_value = nullptr;
        void SetValue(const std::string& value);
        void SetActive(bool active);
    };

    // Does nothing while a tutorial plays; else shows the popup and refreshes it.
    static void Show(POPUP_TYPE type, const std::string& string_reward, float progress);
    static void Hide();

    void Awake() override;
    void Refresh(POPUP_TYPE popupType, const std::string& reward, float progressValue);
    void Exit();
    void OnClickBtn_Get_Normal();
    void OnClickBtn_Get_AD();
    void OnClickBtn_Confirm();
    void OnClose() override;
    void OnPopupback() override;

    CUser* user = nullptr;
    POPUP_TYPE type = POPUP_TYPE::NORMAL;
    lumar::ui::Image* image_progress = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    std::array<ContainerCost, 2> containers;
    std::array<lumar::GameObject*, 2> obj_btn{};
    std::string string_reward;
};

} // namespace ExpansionMap
