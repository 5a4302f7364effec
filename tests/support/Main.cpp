#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

#ifdef __SANITIZE_ADDRESS__

// The drivers that SDL loads keep memory in their globals, which would look lost if they were unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// g++ 12 guesses the bounds of a loaded driver's thread-local storage. Now and then it guesses wrongly, and the leak
// check crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

#endif
