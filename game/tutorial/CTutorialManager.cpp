#include "game/tutorial/CTutorialManager.h"

#include "game/tutorial/CTutorialResume.h"
#include "game/tutorial/CTutorialSequenceController.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

CTutorialManager::CTutorialManager() = default;
CTutorialManager::~CTutorialManager() = default;

void CTutorialManager::Update() {}

} // namespace ExpansionMap
