#pragma once

#include <functional>

namespace ExpansionMap
{

// A rewarded video through the game root's front end, with the server ping first; answers false
// when there is no front end.
void ShowRewardedVideoWithPing(std::function<void(bool watched)> onResult);
// The same, with the server ping only when `ping` is set.
void ShowRewardedVideo(std::function<void(bool watched)> onResult, bool ping);

} // namespace ExpansionMap
