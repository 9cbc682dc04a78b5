// Linked into every test binary of a sanitizer build, so that a test run by hand (ctest, or the
// binary itself) checks leaks and prints stacks exactly as scripts/test does. What the environment
// sets still wins.

extern "C" {

const char* __lsan_default_options() {
    return "suppressions=" TARVO_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

}  // extern "C"
