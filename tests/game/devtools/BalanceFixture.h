#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/tables/CTableManager.h"

namespace ExpansionMap::DevtoolsTest
{

// Resource path ("Table/main/main_coral") -> text served in place of the content folder's file.
using Overrides = std::map<std::string, std::string>;

// The content folder's tables with some resources replaced; a path mapped to "" is missing.
CTableManager::TextLoader ContentWith(Overrides overrides);
// The content folder's tables, with the level caches read from cacheRoot (cacheRoot/Table/main/...).
CTableManager::TextLoader ContentWithCachesFrom(const std::filesystem::path& cacheRoot);

// The file's lines without their line feeds; a final line feed adds no line.
std::vector<std::string> ReadLines(const std::filesystem::path& file);
std::string ReadFile(const std::filesystem::path& file);
// The fields of a line split at every `separator`.
std::vector<std::string> Split(const std::string& line, char separator);

} // namespace ExpansionMap::DevtoolsTest
