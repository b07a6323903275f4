#pragma once

#include <string>
#include <typeinfo>

namespace ExpansionMap
{

// The unqualified class name of a type ("CUIManager" for ExpansionMap::CUIManager).
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T> const std::string& TypeNameOf()
{
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

} // namespace ExpansionMap
