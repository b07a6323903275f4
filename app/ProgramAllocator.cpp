// Linked into every program (the game, its server, the balance tool, the benchmarks) together with
// jemalloc, which then serves every allocation of the process: a frame touches thousands of small
// objects, and jemalloc keeps objects of one size together. Pages stay small: transparent huge pages
// made the headless game 82 MiB at its peak instead of 57 and the server under load 67 instead of
// 34, with no gain in calls per second, and a short run faults in and clears each fresh 2 MiB page
// (the balance tool's 8-thread run took 19-24 ms with them, 17 ms without). One background thread
// hands free pages back to the system over time; without it a pool thread that ends returns all of
// its arena's free pages at once, interrupting every core of the process.
extern "C"
{
    const char* malloc_conf = "background_thread:true,max_background_threads:1";
}
