#include "game/tutorial/CTutorialSequence_HiddenFishGet.h"

namespace ExpansionMap
{

// filled by the sequences work
void CTutorialSequence_HiddenFishGet::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
}

void CTutorialSequence_HiddenFishGet::OnTutorialScene_01() {}

void CTutorialSequence_HiddenFishGet::OnTutorialScene_02() {}

} // namespace ExpansionMap
