#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class SchoolController;

// Schools under the container's object, by object name (the first of a duplicate name wins).
class CSchoolControllerContainer : public lumar::Component
{
public:
    void Initialize();
    SchoolController* Find(std::string_view name) const;

    std::unordered_map<std::string, SchoolController*> controllersByName;
};

} // namespace ExpansionMap
