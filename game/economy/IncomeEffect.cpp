/*
 * Keeps one callable per factor in a shared array and calls them anew for each product, so a
 * changed bonus counts at once.
 */
#include "game/economy/IncomeEffect.h"

#include <utility>

namespace ExpansionMap
{

std::array<IncomeEffect::Source, static_cast<std::size_t>(IncomeEffect::Factor::Count)>& IncomeEffect::Slots()
{
    // Built at the first call, so a slot can be filled even during static initialization.
    static std::array<Source, static_cast<std::size_t>(Factor::Count)> slots;
    return slots;
}

void IncomeEffect::Set(Factor factor, Source source)
{
    Slots()[static_cast<std::size_t>(factor)] = std::move(source);
}

void IncomeEffect::Clear(Factor factor)
{
    Slots()[static_cast<std::size_t>(factor)] = nullptr;
}

void IncomeEffect::ClearAll()
{
    for (auto& slot : Slots())
        slot = nullptr;
}

float IncomeEffect::AllEffect()
{
    float product = 1.0f;
    for (const auto& slot : Slots())
        product *= slot ? slot() : 1.0f;
    return product;
}

} // namespace ExpansionMap
