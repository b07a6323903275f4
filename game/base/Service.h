#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace ExpansionMap
{

// The slot of one upward interface. A lower floor that needs something of a higher one declares an
// abstract interface `I` with `static constexpr std::string_view kServiceName`, and calls it through
// Service<I>::Get(); root/ installs the implementation before the first frame (root/GameServices.h
// lists every interface with its implementer). Main thread only.
template <class I> class Service
{
public:
    // The installed implementation. Calling it before one is installed is a programmer error: it
    // throws std::logic_error naming the interface (the frame loop logs it and goes on).
    static I& Get()
    {
        if (slot == nullptr)
            throw std::logic_error(std::string(I::kServiceName) + " is not installed");
        return *slot;
    }
    static I* Find() { return slot; }
    static bool Installed() { return slot != nullptr; }
    // Installs `implementation` (not owned; it outlives every call), or uninstalls with nullptr.
    static void Install(I* implementation) { slot = implementation; }

private:
    static inline I* slot = nullptr;
};

// Installs implementations for the guard's lifetime and puts back what was installed before: how
// tests install fakes, and how the game root installs its own.
template <class... I> class ScopedServices
{
public:
    explicit ScopedServices(I&... implementations) : previous{Service<I>::Find()...}
    {
        (Service<I>::Install(&implementations), ...);
    }
    ~ScopedServices() { Restore(std::index_sequence_for<I...>()); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    template <std::size_t... N> void Restore(std::index_sequence<N...>)
    {
        (Service<I>::Install(std::get<N>(previous)), ...);
    }
    std::tuple<I*...> previous;
};

} // namespace ExpansionMap
