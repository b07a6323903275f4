/*
 * Holds plain pointers to school controllers; Initialize replaces the whole list that
 * GetRandomController picks from.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class SchoolController;

class CBreachingControllerContainer : public lumar::Component
{
public:
    void Initialize();
    SchoolController* GetRandomController() const;

    std::vector<SchoolController*> schoolControllers;
};

} // namespace ExpansionMap
