/*
 * Gives the sequences their shared base: the player and manager pointers, and a lookup of UI
 * objects by path from the canvas.
 */
#include "game/tutorial/CTutorialSequence.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CTutorialSequence::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    user = &owner;
    manager = &tutorials;
}

lumar::GameObject* CTutorialSequence::FindUnderCanvas(std::string_view path)
{
    // A missing registry, a missing canvas and an unknown path all give null, so a caller can't
    // tell them apart.
    CUIManager* registry = CUIManager::KeptInstance();
    if (registry == nullptr || registry->canvas() == nullptr)
        return nullptr;
    lumar::Transform* found = registry->canvas()->transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

void CTutorialSequence::LogLockMiss(std::string_view what, std::string_view path)
{
    lumar::Log::Error("{}{}", what, path);
}

} // namespace ExpansionMap
