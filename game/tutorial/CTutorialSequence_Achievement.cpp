#include "game/tutorial/CTutorialSequence_Achievement.h"

namespace ExpansionMap
{

// filled by the sequences work
void CTutorialSequence_Achievement::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
}

void CTutorialSequence_Achievement::OnTutorialScene_01() {}

void CTutorialSequence_Achievement::OnTutorialScene_02() {}

} // namespace ExpansionMap
