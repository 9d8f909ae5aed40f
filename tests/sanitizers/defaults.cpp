// Built into every program of a sanitized build: the sanitizers' settings travel with the program,
// so it behaves alike when a test, another program or a person starts it. Any report ends the
// program with an error; leaks of the libraries below us are suppressed by the checked-in list.

#ifndef QUILLANE_LSAN_SUPPRESSIONS
#error "QUILLANE_LSAN_SUPPRESSIONS names the suppressions file"
#endif

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    // Stack frames moved to the heap (use after return) cost the window tests too much memory. A
    // smaller quarantine of freed memory (32 MB, not 256) still holds what the last moments freed
    // and spares the many page faults of always fresh memory.
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:quarantine_size_mb=32";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions=" QUILLANE_LSAN_SUPPRESSIONS;
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
