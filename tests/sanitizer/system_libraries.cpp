// Linked into every sanitized program, so that the leak check reports only our own leaks.

extern "C" {

// Caches that these libraries keep until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:libdbus\n"
           "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libX11\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Tracking the dynamic thread-local blocks that libraries loaded at run time ask for, the graphics driver's
// among them, the sanitizer records some with bounds that this C library does not give, and the leak check
// then faults while it scans them. What those blocks hold is the loaded libraries' own, and is not reported.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// What an unloaded graphics driver had cached would count as leaked, and by nobody.
int dlclose(void*) {
    return 0;
}
}
