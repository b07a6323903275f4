#include "game/tutorial/CTutorialSequence_ShopSubmenu.h"

namespace ExpansionMap
{

// filled by the sequences work
void CTutorialSequence_ShopSubmenu::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
}

void CTutorialSequence_ShopSubmenu::OnTutorialScene_01() {}

void CTutorialSequence_ShopSubmenu::OnTutorialScene_02() {}

} // namespace ExpansionMap
