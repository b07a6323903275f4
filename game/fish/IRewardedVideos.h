#pragma once

#include <functional>
#include <string_view>

namespace ExpansionMap
{

// The rewarded videos the player watches for a reward.
class IRewardedVideos
{
public:
    static constexpr std::string_view kServiceName = "IRewardedVideos";
    virtual ~IRewardedVideos() = default;

    // Shows a rewarded video, with the internet check, and calls back with whether it was watched to
    // the end; called when the server answered a hidden-fish shuffle's ping.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
};

} // namespace ExpansionMap
