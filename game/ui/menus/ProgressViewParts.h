#pragma once

// What the stone's and the corals' views share: the HUD they redraw, lookups under the map, toasts
// and messages to the player.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/ui/menus/IProgressHud.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::ProgressViewParts
{

inline IProgressHud& Hud()
{
    return Service<IProgressHud>::Get();
}

inline lumar::Transform* Under(lumar::Transform* root, const char* path)
{
    return root != nullptr ? root->Find(path) : nullptr;
}

// A toast with the row's icon, or the drawn `fallback` when the atlas lacks it.
inline void Toast(const std::string& text, const std::string& icon, const char* fallback)
{
    Hud().ShowToast(text, MenuCellParts::AtlasSprite(icon) != nullptr ? icon : std::string(fallback));
}

inline void SendToUser(GAME_MESSAGE message, const GameMessageArgs& args)
{
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(message, args);
}

} // namespace ExpansionMap::ProgressViewParts
