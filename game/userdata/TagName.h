#pragma once

namespace ExpansionMap
{

// Tags of scene objects used by raycasts and touch tests.
struct TagName
{
    static constexpr const char* Fish = "Fish";
    static constexpr const char* SanhoStone = "SanhoStone";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* JumpoutArea = "tagJumpOutArea";
    static constexpr const char* GiftBox = "GiftBox";
    static constexpr const char* FishBubble = "FishBubble";
    static constexpr const char* Tutorial_UI = "Tutorial_UI";
};

} // namespace ExpansionMap
