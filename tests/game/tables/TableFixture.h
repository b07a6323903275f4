#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "game/tables/AllTableRows.h"

namespace ExpansionMap::TablesTest
{

// Collects the log lines written while it is alive.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const;
    // How many lines contain the text.
    int Count(const std::string& text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

// Resource path -> text, served to a table manager in place of files.
using Files = std::map<std::string, std::string>;

// The small table set most tests share: a few rows per table, chosen so each lookup has a
// hit, a miss and an edge. Tests change or add files before loading.
Files BaseFixture();

// A manager loaded from the files (common tables and map main) and made current.
std::unique_ptr<CTableManager> Load(const Files& files, std::vector<std::string>* requested = nullptr);

} // namespace ExpansionMap::TablesTest
