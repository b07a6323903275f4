#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace ExpansionMap
{

// The small notices of the fish scenes: the toasts and the floating vitality text.
class IFishNotices
{
public:
    static constexpr std::string_view kServiceName = "IFishNotices";
    virtual ~IFishNotices() = default;

    // CNotificationPool::Refresh(icon, text, size): a toast, for a fish whose creation waits and for a
    // touched heart bubble.
    virtual void ShowNotification(const std::string& icon, const std::string& text, float sizeX,
                                  float sizeY) = 0;
    // CStoneVitalityPool::Show(text, world position, scale): the vitality a touched bubble paid.
    virtual void ShowVitalityText(const std::string& text, glm::vec3 position, float scaleX,
                                  float scaleY) = 0;
};

} // namespace ExpansionMap
