#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class SchoolController;

// Jump-out schools; each school's way-out landing points are put on the ground at its first pick.
class CJumpoutControllerContainer : public lumar::Component
{
public:
    void Initialize();
    SchoolController* GetRandomController();

    std::vector<SchoolController*> positionFixed;
    std::vector<SchoolController*> schoolControllers;

private:
    static void FixLandingPoints(SchoolController& school);
};

} // namespace ExpansionMap
