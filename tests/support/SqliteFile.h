#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumar::testing
{
// Runs SQL on a SQLite file through a connection of its own (beside any store that has it open);
// the error text, empty on success.
std::string ExecSql(const std::filesystem::path& file, const std::string& sql);

// Makes every write of `key` into the prefs table of the file fail with `reason`, until
// AllowWrites removes the rule.
void RefuseWrites(const std::filesystem::path& file, std::string_view key, std::string_view reason);
void AllowWrites(const std::filesystem::path& file);
} // namespace lumar::testing
