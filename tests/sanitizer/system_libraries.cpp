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

// What an unloaded graphics driver had cached would count as leaked, and by nobody.
int dlclose(void*) {
    return 0;
}
}
