/*
 * Reads the current player's data for the fish screens, with each lookup going through PlayerData
 * so that a missing or destroyed player gives null or false.
 */
#include "game/screens/fish/FishRecords.h"

#include "game/userdata/CUser.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

UserData* FishRecords::PlayerData()
{
    CUser* user = CUser::Current();
    return user != nullptr && !user->isDestroyed() ? &user->userData() : nullptr;
}

FishManagement* FishRecords::Get(USERDATA_TYPE type)
{
    UserData* data = PlayerData();
    if (data == nullptr)
        return nullptr;
    // Any type other than ORIGINAL tries the copy first, and the returned pointer does not tell
    // which record was found.
    if (type != USERDATA_TYPE::ORIGINAL)
    {
        if (FishManagement* copy = data->GetFishManagement(USERDATA_TYPE::COPY))
            return copy;
    }
    return data->GetFishManagement(USERDATA_TYPE::ORIGINAL);
}

bool FishRecords::IsUnlocked(int fishIdx)
{
    const UserData* data = PlayerData();
    return data != nullptr && data->unlockManagement.unlockedFishInventory.IsUnlocked(fishIdx);
}

} // namespace ExpansionMap
