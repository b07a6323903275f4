#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/tables/CTableManager.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

// A table manager, made current, that reads the given table texts by path ("Table/main/main_fish")
// and an empty table for every other path, with the main map's tables loaded.
inline std::unique_ptr<CTableManager> LoadFixtureTables(std::map<std::string, std::string> files)
{
    auto tables = std::make_unique<CTableManager>();
    tables->SetTextLoader(
        [files = std::move(files)](const std::string& path) -> std::optional<std::string>
        {
            const auto it = files.find(path);
            return it != files.end() ? it->second : std::string("[]");
        });
    tables->MakeCurrent();
    tables->LoadCommon();
    tables->Initialize(MAP_CODE::main);
    return tables;
}

} // namespace ExpansionMap
