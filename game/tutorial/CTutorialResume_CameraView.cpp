#include "game/tutorial/CTutorialResume_CameraView.h"

namespace ExpansionMap
{

// filled by the sequences work
TutorialDefine::RESUME CTutorialResume_CameraView::ResumeScene(int /*scene*/)
{
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
