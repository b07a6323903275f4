// One reference table read from text through the table manager's reader, then linked and indexed.
// Input: the table's resource path on the first line ("Table/main/main_coral"), its text after it;
// every other table is missing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/tables/CTableManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumar::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using ExpansionMap::CTableManager;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    if (newline == std::string_view::npos)
        return 0;
    const std::string path(input.substr(0, newline));
    const std::string text(input.substr(newline + 1));

    CTableManager tables;
    tables.SetTextLoader([&](const std::string& requested) -> std::optional<std::string>
                         { return requested == path ? std::optional<std::string>(text) : std::nullopt; });
    tables.MakeCurrent();
    // A table that does not parse is logged and read as empty; nothing may escape or crash.
    tables.LoadCommon();
    tables.Initialize(ExpansionMap::MAP_CODE::main);
    return 0;
}
