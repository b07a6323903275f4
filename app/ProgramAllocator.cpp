// Linked into the programs (the game, its server and tools, the benchmarks) together with jemalloc,
// which then serves every allocation of the process. A frame touches thousands of small objects;
// jemalloc keeps objects of one size together, and transparent huge pages let a large world be
// walked without a page-table walk every few objects.
extern "C"
{
    const char* malloc_conf = "thp:always,metadata_thp:always";
}
