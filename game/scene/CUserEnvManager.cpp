/*
 * Counts how many requests hold each environment effect, plays the matching map tweens when a key
 * gains its first holder and runs them back when none is left. Both handlers edit the shared list
 * first, then let GetPlayingCount decide whether RunTweens is called. Keys must match exactly, in
 * the list as well as on the tweens.
 */
#include "game/scene/CUserEnvManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/CEnvTweenBase.h"
#include "game/scene/CMapManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// The effect key of a request; empty when the message carries none.
std::string KeyOf(const GameMessageArgs& args)
{
    return args.empty() ? std::string() : GetGameMessageArg<std::string>(args, 0);
}
} // namespace

void CUserEnvManager::Initialize(CUser& owner)
{
    user = &owner;
    playingEffects.clear();
    owner.RegisterMessageHandler(GAME_MESSAGE::PLAY_ENV_EFFECT,
                                 [this](const GameMessageArgs& args) { OnPlay(args); });
    owner.RegisterMessageHandler(GAME_MESSAGE::RESTORE_ENV_EFFECT,
                                 [this](const GameMessageArgs& args) { OnRestore(args); });
}

int CUserEnvManager::GetPlayingCount(const std::string& envKey) const
{
    return static_cast<int>(std::count(playingEffects.begin(), playingEffects.end(), envKey));
}

void CUserEnvManager::OnPlay(const GameMessageArgs& args)
{
    const std::string key = KeyOf(args);
    if (key.empty())
        return;
    // Recorded before counting, so the first request sees 1 and plays, while a second sees 2 and
    // leaves the running tweens alone.
    playingEffects.push_back(key);
    if (GetPlayingCount(key) > 1)
        return;
    RunTweens(key, true);
}

void CUserEnvManager::OnRestore(const GameMessageArgs& args)
{
    const std::string key = KeyOf(args);
    if (key.empty())
        return;
    const auto it = std::find(playingEffects.begin(), playingEffects.end(), key);
    // Drops a single entry: with a key held twice, the first restore leaves 1 and returns below,
    // the second leaves 0 and runs the tweens back. A key with no entry also counts 0, so its
    // tweens are restored too.
    if (it != playingEffects.end())
        playingEffects.erase(it);
    if (GetPlayingCount(key) > 0)
        return;
    RunTweens(key, false);
}

lumar::GameObject* CUserEnvManager::MapRoot()
{
    const CMapManager* map = lumar::GameObject::FindObjectOfType<CMapManager>();
    return map != nullptr ? map->mapRoot() : nullptr;
}

void CUserEnvManager::RunTweens(const std::string& key, bool play) const
{
    lumar::GameObject* root = MapRoot();
    if (root == nullptr)
        return;
    for (CEnvTweenBase* tween : root->GetComponentsInChildren<CEnvTweenBase>(false))
    {
        if (tween->Key() != key)
            continue;
        if (play)
            tween->Play();
        else
            tween->Restore();
    }
}

} // namespace ExpansionMap
