#pragma once

namespace ExpansionMap
{

// Registers the prefab component types of the school flock, the bird flock and path movement:
// SchoolController, SchoolControllerSetter, SchoolArea, SchoolChild, Lumaro_BirdController,
// Lumaro_BirdChild, CPathContainer, CPathElement, CPathMovement. Call once at start-up, before
// prefabs that hold them are built; calling again replaces the same entries.
void RegisterSchoolBirdPathComponents();

} // namespace ExpansionMap
