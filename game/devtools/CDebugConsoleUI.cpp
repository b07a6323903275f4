/*
 * Keeps a single console object whose text fields mirror an account and whose clock text is made
 * from the server time. Refresh stores the account, and the overlay panel calls Tick on each draw
 * before showing the fields. Until the first Refresh there is no account, so Tick does nothing and
 * the clock does not run. Destroy takes the panel off the overlay and deletes the console, after
 * which CreateDebugConsole can make a new one.
 */
#include "game/devtools/CDebugConsoleUI.h"

#include <chrono>
#include <fmt/format.h>
#include <imgui.h>

#include "engine/ui/DebugGui.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{
namespace
{
CDebugConsoleUI* g_console = nullptr;

double SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ReadOnlyField(const char* label, const std::string& text)
{
    std::string copy = text; // ImGui wants a writable buffer; the field is read-only
    // Room for the terminating null, which the size passed to ImGui counts as well.
    copy.reserve(copy.size() + 1);
    ImGui::InputText(label, copy.data(), copy.size() + 1, ImGuiInputTextFlags_ReadOnly);
}
} // namespace

CDebugConsoleUI& CDebugConsoleUI::CreateDebugConsole()
{
    if (g_console == nullptr)
    {
        g_console = new CDebugConsoleUI();
        // The panel is added only while the console is being created. Without an installed
        // overlay, view stays 0 and the object works without a panel.
        if (lumar::ui::DebugGui::installed())
            g_console->view =
                lumar::ui::DebugGui::AddPanel("Console",
                                              []
                                              {
                                                  if (g_console == nullptr)
                                                      return;
                                                  g_console->Tick(SteadySeconds());
                                                  ImGui::SetWindowCollapsed(true, ImGuiCond_FirstUseEver);
                                                  ReadOnlyField("db id", g_console->dbId());
                                                  ReadOnlyField("user idx", g_console->userIdx());
                                                  ReadOnlyField("cs code", g_console->csCode());
                                                  ImGui::TextUnformatted(g_console->timeText().c_str());
                                              });
    }
    return *g_console;
}

CDebugConsoleUI* CDebugConsoleUI::Existing()
{
    return g_console;
}

void CDebugConsoleUI::Destroy()
{
    if (g_console == nullptr)
        return;
    // The panel goes before the object, so that no drawing callback is left registered for a
    // deleted console.
    if (g_console->view != 0)
        lumar::ui::DebugGui::RemovePanel(g_console->view);
    delete g_console;
    g_console = nullptr;
}

void CDebugConsoleUI::Refresh(const Protocol::Account& shown)
{
    account = shown;
    // With no last time stored, the Tick below renews the clock text at once instead of waiting
    // out the current second.
    lastClock.reset();
    Tick(SteadySeconds());
}

void CDebugConsoleUI::Tick(double nowSeconds)
{
    if (!account)
        return;
    inputUserIdx = fmt::format("{}", account->idx);
    inputDBID = account->id;
    if (!account->cs_code.empty())
        inputUserCSCode = account->cs_code;
    // After a renewal at 10.0, a call at 10.9 keeps the text and one at 11.0 renews it.
    if (!lastClock || nowSeconds - *lastClock >= 1.0)
    {
        lastClock = nowSeconds;
        UpdateClock();
    }
}

void CDebugConsoleUI::UpdateClock()
{
    const lumar::compat::DateTime now = ServerTime::CurrentTime();
    labelTime = fmt::format("utc {}\nlocal {}", now.ToSortableText(), now.ToLocalTime().ToSortableText());
}

} // namespace ExpansionMap
