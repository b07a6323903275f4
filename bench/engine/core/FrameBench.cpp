// Cost of one frame with many live components and routines, and the heap allocations the
// frame loop makes in steady state (reported as allocs_per_frame; expected 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TestDriver.h"

namespace
{
std::atomic<long> allocations{0};
}

// Counting replacements of the global allocation functions (malloc/free underneath).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // Relaxed order is enough, as only the total matters. Allocations made through operator new on
    // any thread are counted.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of zero with null, which would look like a failure, so one byte is
    // asked for instead.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
// The sized form needs replacing as well, because this memory comes from malloc and must go back
// through free.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace
{
using namespace lumar;

class Swimmer : public Component
{
public:
    void Update() override
    {
        transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.01f, 0, 0));
    }
    void LateUpdate() override { ++late; }
    int late = 0;
};

// Overrides nothing, so it stands for components that are alive but have no work in a frame.
class Idle : public Component
{
};

// Never ends, and alternates a one-frame wait with a timed one, so both kinds stay in use.
Routine Pulse()
{
    for (;;)
    {
        co_await NextFrame{};
        co_await WaitForSeconds{0.05f};
    }
}

// An argument of 100 gives 200 game objects, 300 components and 25 routines.
void BM_Frame(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    TestDriver driver;
    for (int i = 0; i < objects; ++i)
    {
        GameObject* go = GameObject::Create("Fish");
        auto& swimmer = go->AddComponent<Swimmer>();
        go->AddComponent<Idle>();
        GameObject::Create("Fin", &go->transform())->AddComponent<Idle>();
        if (i % 4 == 0)
            swimmer.StartCoroutine(Pulse());
    }
    driver.Step(3); // Start and first waits done
    // Read after the set-up, so building the scene is left out of the count.
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state)
    {
        driver.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
} // namespace
