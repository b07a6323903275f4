#pragma once

#include <string_view>
#include <vector>

namespace ExpansionMap
{

// The test scenes of builds with the developer tools, each trying one mechanism: "test_login"
// (server login and account linking), "test_video" (a rewarded video), "test_fps" (the frame-rate
// counters), "test_math" (the branch-free comparisons), "test_fly_group" (two fly flocks and a
// change controller), "test_fly_spot" (a fly flock and its landing spots), "test_navmesh_group"
// (four walk flocks on a navigation surface), "test_navmesh_path" (navigation paths),
// "test_flocking" (bird flocks with and without flocking), "test_breaching" (a whale's breach),
// "test_sword" (a sprite flip-book), "test_blur" (blurred backdrops swapped for the live blur) and
// "balancetest" (the balance calculator's screen). Each builds
// its camera, light and objects in code. Registered by name, with build indexes from
// kFirstDevelopmentSceneIndex.
inline constexpr int kFirstDevelopmentSceneIndex = 100;

void RegisterDevelopmentScenes();
const std::vector<std::string_view>& DevelopmentSceneNames();
// The build index of a test scene; -1 when there is none of that name.
int DevelopmentSceneIndex(std::string_view name);

} // namespace ExpansionMap
