#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CUser;

// The player's environment requests: PLAY_ENV_EFFECT and RESTORE_ENV_EFFECT carry an effect key
// (string). The first request for a key plays every keyed tween among the active objects under the map
// root; the key's tweens run back when its last request is withdrawn. Lives on the player object.
class CUserEnvManager : public lumar::Component
{
public:
    // Keeps the user, empties the list and registers OnPlay / OnRestore.
    void Initialize(CUser& owner);

    void OnPlay(const GameMessageArgs& args);
    void OnRestore(const GameMessageArgs& args);
    // How many active requests hold the key.
    int GetPlayingCount(const std::string& envKey) const;

    lumar::Weak<CUser> user;
    std::vector<std::string> playingEffects; // one entry per active play request

private:
    // The map loader's root in the scene (none: requests are only counted).
    static lumar::GameObject* MapRoot();
    // Play (true) or Restore every active tween under the map root with this key.
    void RunTweens(const std::string& key, bool play) const;
};

} // namespace ExpansionMap
