#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class CUser;

// Writes the records at once when the application pauses or quits, once the game has finished
// loading (USER_LOAD_FINISHED); before that nothing is written.
class CUserSaveManager : public lumar::Component
{
public:
    void Initialize(CUser& owner);
    void OnUserLoadFinished() { isUserDataLoaded = true; }
    void Save();
    bool userDataLoaded() const { return isUserDataLoaded; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    CUser* user = nullptr;
    bool isUserDataLoaded = false;
};

} // namespace ExpansionMap
