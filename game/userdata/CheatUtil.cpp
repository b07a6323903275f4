#include "game/userdata/CheatUtil.h"

#include "game/base/AlphabetUnit.h"
#include "game/base/BigInteger.h"
#include "game/frame/Utility.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CheatUtil::MakeCheatUser(CUser& user)
{
    Utility::isMasterUser = true;
    Utility::testMaxCurrency = true;
    user.userData().unlockManagement.unlockedFishInventory.UnlockAllFishes();
    // Under the master flag any value stores the largest big number; this one is that number.
    user.userData().vitality.UpdateVitality(
        BigInteger(std::string("1.000") + AlphabetUnit::GetMaxAlphabet()));
}

} // namespace ExpansionMap
