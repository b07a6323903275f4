#include "game/tutorial/CTutorialResume_Force.h"

namespace ExpansionMap
{

// filled by the sequences work
TutorialDefine::RESUME CTutorialResume_Force::ResumeScene(int /*scene*/)
{
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
