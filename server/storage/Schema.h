#pragma once

#include <string>
#include <vector>

#include "server/storage/SqlConnection.h"

namespace lumar::server
{
// The schema's migration scripts in order, written for the engine: script i brings a
// database from version i to version i + 1.
std::vector<std::string> SchemaMigrations(StorageEngine engine);
} // namespace lumar::server
