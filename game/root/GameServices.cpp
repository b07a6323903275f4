#include "game/root/GameServices.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/base/Service.h"

namespace ExpansionMap
{
namespace
{
template <class... I> void CollectMissing(std::vector<std::string_view>& missing)
{
    ((Service<I>::Installed() ? void() : missing.push_back(I::kServiceName)), ...);
}
} // namespace

void InstallGameServices() {}

std::vector<std::string_view> MissingGameServices()
{
    std::vector<std::string_view> missing;
    CollectMissing<>(missing);
    return missing;
}

void LogNotBuiltYetOnce(std::string_view what)
{
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(std::string(what)).second)
        lumar::Log::Info("{}: not built yet", what);
}

} // namespace ExpansionMap
