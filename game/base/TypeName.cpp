/*
 * Makes a bare class name from a type's runtime name, falling back to the raw name when demangling
 * fails.
 */
#include "game/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ExpansionMap
{

std::string UnqualifiedTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments, then the namespaces.
    if (const auto angle = name.find('<'); angle != std::string::npos)
    {
        // Must come before the namespace cut: rfind on "a::Box<b::Item>" would hit the "::" inside
        // the brackets and leave "Item>".
        name.erase(angle);
    }
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
    {
        name.erase(0, colon + 2);
    }
    return name;
}

} // namespace ExpansionMap
