#pragma once

#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

class UserData;

// The current player's records as the fish screens read them; all null without a player.
class FishRecords
{
public:
    FishRecords() = delete;

    static UserData* PlayerData();
    // ORIGINAL: the saved fish records. COPY: the fish management popup's copy while one exists,
    // else the saved records (a screen shown with no copy reads what is saved).
    static FishManagement* Get(USERDATA_TYPE type);
    // Whether the fish is in the player's unlocked-fish list (false without a player).
    static bool IsUnlocked(int fishIdx);
};

} // namespace ExpansionMap
