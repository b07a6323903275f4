// Linked into the long-running programs (the game, its server, their benchmarks) together with
// jemalloc, which then serves every allocation of the process. A frame touches thousands of small
// objects; jemalloc keeps objects of one size together, and transparent huge pages let a large world
// be walked without a page-table walk every few objects. One background thread hands free pages back
// to the system over time instead of all at once when a thread ends.
extern "C"
{
    const char* malloc_conf = "thp:always,metadata_thp:always,background_thread:true,max_background_threads:1";
}
