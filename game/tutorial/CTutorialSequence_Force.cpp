#include "game/tutorial/CTutorialSequence_Force.h"

namespace ExpansionMap
{

// filled by the sequences work
void CTutorialSequence_Force::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
    sanhoStoneTouchCount = 0;
    sanhoStoneTouched = false;
}

void CTutorialSequence_Force::OnTutorialScene_01() {}
void CTutorialSequence_Force::OnTutorialScene_02() {}
void CTutorialSequence_Force::OnTutorialScene_03() {}
void CTutorialSequence_Force::OnTutorialScene_04() {}
void CTutorialSequence_Force::OnTutorialScene_05() {}
void CTutorialSequence_Force::OnTutorialScene_06() {}
void CTutorialSequence_Force::OnTutorialScene_07() {}
void CTutorialSequence_Force::OnTutorialScene_08() {}
void CTutorialSequence_Force::OnTutorialScene_09() {}
void CTutorialSequence_Force::OnTutorialScene_10() {}
void CTutorialSequence_Force::OnTutorialScene_11() {}
void CTutorialSequence_Force::OnTutorialScene_12() {}
void CTutorialSequence_Force::OnTutorialScene_13() {}
void CTutorialSequence_Force::OnTutorialScene_14() {}
void CTutorialSequence_Force::OnTutorialScene_15() {}
void CTutorialSequence_Force::OnTutorialScene_16() {}
void CTutorialSequence_Force::OnTutorialScene_17() {}
void CTutorialSequence_Force::OnTutorialScene_18() {}
void CTutorialSequence_Force::OnTutorialScene_01_03_OnScreenTouch() {}

lumar::Routine CTutorialSequence_Force::IE_StoneLevelUp()
{
    co_return;
}

lumar::Routine CTutorialSequence_Force::IE_FirstCell(std::string /*listPath*/, std::string /*contentPath*/,
                                                     std::string /*cellButton*/)
{
    co_return;
}

} // namespace ExpansionMap
