#pragma once

#include <chrono>
#include <thread>

#include "engine/core/TestDriver.h"

namespace ExpansionMap::flows
{
// Steps frames until `done`, giving answers from servers on loopback real time to arrive; false after
// `seconds` of wall time.
template <class Done> bool StepUntil(lumar::TestDriver& driver, Done done, int seconds = 10)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        driver.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace ExpansionMap::flows
