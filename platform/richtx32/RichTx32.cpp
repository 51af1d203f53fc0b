// The rich-text control component, loaded by its file name RICHTX32.OCX. On this platform the
// control is built into the programs and needs no registration, so the entry reports success.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
    return 0;  // S_OK
}
