#pragma once

#include <vector>

namespace ExpansionMap
{

class CWalkControllerSet;
class IController;
class RefFish;

// Choosing a walk controller and the crowding queries of the group tick.
class CWalkControllerFinder
{
public:
    static IController* FindLandingPlace(const std::vector<CWalkControllerSet*>& sets, const RefFish& refFish,
                                         int step);
    static IController* FindExistsController(const std::vector<IController*>& list, const RefFish& refFish);
    static int FindFishCountInController(const std::vector<IController*>& list, int refFishIdx);
    static IController* FindLowDencityController(const std::vector<IController*>& controllers,
                                                 int refFishIdx);
};

} // namespace ExpansionMap
