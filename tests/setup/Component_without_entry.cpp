// A stand-in for RICHTX32.OCX that loads but has no DllRegisterServer entry.
extern "C" __attribute__((visibility("default"))) int ComponentVersion() {
    return 1;
}
