#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap
{

// The developer error overlay ("UI/test/UI_ExceptionAlert"), outside the screen registry: it
// collects every exception text it is told of, each followed by a separator line, lets the tester
// select and copy parts of them (a read-only input field) or copy them all, and closes. A closed overlay is
// left alone; the next text opens a fresh one.
class CExceptionAlertPopup : public CSingletonMonobehaviour<CExceptionAlertPopup>
{
public:
    // Appends the text to the open overlay, or to a new one.
    static void Show(const std::string& text);
    // The system copy buffer.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    void Append(const std::string& text);
    void OnClickCopy();
    void OnClickClose();

    void Awake() override;

    const std::string& totalText() const { return totalText_; }
    // The read-only field that shows the texts, and its text.
    lumar::ui::InputField* inputError = nullptr;
    lumar::ui::Text* inputErrorMsg = nullptr;

private:
    std::string totalText_;
};

} // namespace ExpansionMap
