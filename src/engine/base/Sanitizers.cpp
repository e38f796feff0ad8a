// What the leak checker must know, built into every program so that it also holds when one is run by hand.
#ifdef __SANITIZE_ADDRESS__

// Allocations that the graphics driver and the system libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}

// A library loaded at run time keeps each thread's own storage in a block of the allocator's, which the checker finds
// by reading the 16 bytes in front of it as the system's allocator would have left them. With the sanitizer's
// allocator that mostly fails, and the block goes unscanned; but a block that starts 16 bytes into a page has the
// allocator's bookkeeping taken for its place and size, and the checker's tracer crashes reading that as the process
// ends. Not following those blocks loses nothing that was being scanned, and fewer places to look for references can
// only report more, never hide a leak.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// The driver is unloaded with the window, and the checker could then no longer tell whose allocations those are.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
