// The allocator set-up of the short runs (the balance tool and its benchmark): jemalloc without
// transparent huge pages. A run of a few milliseconds touches each fresh 2 MiB page once or twice, and
// the fault that clears it costs more than the page walks it would save (the tool's 8-thread run took
// 19-24 ms with them, 17 ms without). One background thread hands free pages back to the system over
// time; without it a pool thread that ends returns all of its arena's free pages at once, interrupting
// every core of the process, and the next run faults them in again.
extern "C"
{
    const char* malloc_conf = "background_thread:true,max_background_threads:1";
}
