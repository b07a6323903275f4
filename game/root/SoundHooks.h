#pragma once

namespace ExpansionMap
{

// Fills the sound hooks of the floors below with the audio manager's effects: the stone's bubbles
// and level-up sounds, the corals' and coral sets' effects, the screen registry's button click and
// the server popup's appear sound. Each plays nothing while there is no audio manager.
void FillSoundHooks();

} // namespace ExpansionMap
