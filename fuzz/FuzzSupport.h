#pragma once

#include <cstdio>
#include <cstdlib>

namespace lumar::fuzz
{
// Silences the engine's log and spdlog, so the fuzzer's output stays readable and fast.
void QuietLogs();
// The shipped tables of map main, loaded once and made current, the formulas initialised from them,
// and the game clock pinned, so every run of a target sees the same world.
void LoadShippedTables();
// A fresh in-memory preferences store in place of the previous one.
void FreshPrefs();
} // namespace lumar::fuzz

// A property of the input that must hold: reports it and aborts, so the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                \
    ((condition) ? (void)0                                                                                   \
                 : (std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__), \
                    std::abort()))
