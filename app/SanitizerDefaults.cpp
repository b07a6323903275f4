// Sanitized (debug) builds of lumar: LeakSanitizer reads the project's suppressions for leaks inside
// system libraries (tests/lsan.supp) without LSAN_OPTIONS; options given in LSAN_OPTIONS still win.

#include <unistd.h>

extern "C" const char* __lsan_default_options()
{
    // Read before main; a missing file would stop the leak check, so it is named only when present.
    return access(LUMAR_LSAN_SUPPRESSIONS, R_OK) == 0 ? "suppressions=" LUMAR_LSAN_SUPPRESSIONS
                                                        ":print_suppressions=0"
                                                      : "";
}
