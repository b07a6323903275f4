#include "game/tutorial/CTutorialSequence_CameraView.h"

namespace ExpansionMap
{

// filled by the sequences work
void CTutorialSequence_CameraView::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
}

void CTutorialSequence_CameraView::OnTutorialScene_01() {}

void CTutorialSequence_CameraView::OnTutorialScene_02() {}

void CTutorialSequence_CameraView::OnTutorialScene_03() {}

} // namespace ExpansionMap
