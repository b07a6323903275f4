#include "game/tutorial/CTutorialResume_HiddenFishGet.h"

namespace ExpansionMap
{

// filled by the sequences work
TutorialDefine::RESUME CTutorialResume_HiddenFishGet::ResumeScene(int /*scene*/)
{
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
