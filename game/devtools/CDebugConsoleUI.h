#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/protocol/Records.h"

namespace ExpansionMap
{

// The developer console: the logged-in account's numbers in copyable fields and the server clock
// beside the local time, on the developer overlay. One per process once created.
class CDebugConsoleUI
{
public:
    static CDebugConsoleUI& CreateDebugConsole();
    static CDebugConsoleUI* Existing();
    static void Destroy();

    // Shows this account and restarts the clock.
    void Refresh(const Protocol::Account& shown);

    // One frame: the fields follow the account; the clock text is renewed once a second of real time
    // (`nowSeconds`, a steady clock), so a paused or slowed game does not stop it.
    void Tick(double nowSeconds);

    const std::string& dbId() const { return inputDBID; }
    const std::string& userIdx() const { return inputUserIdx; }
    const std::string& csCode() const { return inputUserCSCode; }
    const std::string& timeText() const { return labelTime; }
    bool clockRunning() const { return lastClock.has_value(); }

private:
    CDebugConsoleUI() = default;
    void UpdateClock();

    std::optional<Protocol::Account> account;
    std::string inputDBID;
    std::string inputUserIdx;
    std::string inputUserCSCode;
    std::string labelTime;
    std::optional<double> lastClock;
    int view = 0;
};

} // namespace ExpansionMap
