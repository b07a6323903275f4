#pragma once

namespace ExpansionMap
{

// Registers the AI controller's container and point components with the prefab loader
// ("CSchoolControllerContainer", "CWalkControllerContainer", "CWalkControllerSet",
// "CFlyControllerContainer", "CDivingPointContainer", "CDivingPoint", "CJumpoutControllerContainer",
// "CBreachingControllerContainer", "NavMeshPiece"). Safe to call again.
void RegisterAIControllerComponents();

} // namespace ExpansionMap
