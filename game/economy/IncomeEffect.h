#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace ExpansionMap
{

// The income multiplier by which every vitality income of the stone and the corals is multiplied.
// Its factors belong to higher floors (fish, skills, boosters, artifacts, character packages); the
// game root fills each slot once the subsystem behind it exists. An empty slot counts as 1.
class IncomeEffect
{
public:
    enum class Factor : std::size_t
    {
        FishBonus,
        SkillBonus,
        BoosterBonus,
        ArtifactIncrease,
        PackageBonus,
        Count,
    };
    using Source = std::function<float()>;

    static void Set(Factor factor, Source source);
    static void Clear(Factor factor);
    static void ClearAll();

    // The single-precision product of the factors, multiplied left to right in slot order.
    static float AllEffect();

private:
    static std::array<Source, static_cast<std::size_t>(Factor::Count)>& Slots();
};

} // namespace ExpansionMap
