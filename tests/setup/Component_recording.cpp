// A stand-in for RICHTX32.OCX that tells on standard output when it is registered, and answers
// with a failure that the caller is to ignore.
#include <cstdint>
#include <cstdio>

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
    std::fputs("DllRegisterServer called\n", stdout);
    std::fflush(stdout);
    return static_cast<std::int32_t>(0x80004005);  // E_FAIL
}
