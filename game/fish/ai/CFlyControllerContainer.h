#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class IController;

class CFlyControllerContainer : public lumar::Component
{
public:
    void Initialize();
    IController* Find(std::string_view name) const;

    std::unordered_map<std::string, IController*> controllersByName;
};

} // namespace ExpansionMap
