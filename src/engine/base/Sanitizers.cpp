// What the leak checker must know, built into every program so that it also holds when one is run by hand.
#ifdef __SANITIZE_ADDRESS__

// Allocations that the graphics driver and the system libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The driver is unloaded with the window, and the checker could then no longer tell whose allocations those are.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
