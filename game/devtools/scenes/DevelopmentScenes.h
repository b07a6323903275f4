#pragma once

#include <string_view>
#include <vector>

namespace ExpansionMap
{

// The test scenes of builds with the developer tools, each trying one mechanism: "test_login"
// (server login and account linking), "test_video" (a rewarded video), "test_fps" (the frame-rate
// counters) and "test_math" (the branch-free comparisons). Registered by name, with build indexes
// from kFirstDevelopmentSceneIndex.
inline constexpr int kFirstDevelopmentSceneIndex = 100;

void RegisterDevelopmentScenes();
const std::vector<std::string_view>& DevelopmentSceneNames();
// The build index of a test scene; -1 when there is none of that name.
int DevelopmentSceneIndex(std::string_view name);

} // namespace ExpansionMap
