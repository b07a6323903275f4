// Linked into the programs (the game, its server and tools, the benchmarks) together with jemalloc,
// which then serves every allocation of the process. A frame touches thousands of small objects;
// jemalloc keeps objects of one size together, and transparent huge pages let a large world be
// walked without a page-table walk every few objects. One background thread hands free pages back
// to the system over time; without it a thread that ends (the balance tool's pool threads) returns
// all of its arena's free pages at once, interrupting every core of the process, and the next run
// faults them in again.
extern "C"
{
    const char* malloc_conf = "thp:always,metadata_thp:always,background_thread:true,max_background_threads:1";
}
