#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{

class CPopupLanguage;

// One language of the language popup: "On" while selected, "Off" otherwise; a click selects it.
class CPopupLanguage_Button : public lumar::Component
{
public:
    void Initialize(CPopupLanguage* popup, std::string key);
    void Refresh();
    void On();
    void Off();
    void OnClickBtn();

    void Awake() override;

    lumar::GameObject* obj_on = nullptr;
    lumar::GameObject* obj_off = nullptr;
    CPopupLanguage* popup_language = nullptr;
    std::string key_language;
    bool is_on = false;
};

} // namespace ExpansionMap
