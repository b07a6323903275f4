#include "game/tutorial/CTutorialResume_Achievement.h"

namespace ExpansionMap
{

// filled by the sequences work
TutorialDefine::RESUME CTutorialResume_Achievement::ResumeScene(int /*scene*/)
{
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
