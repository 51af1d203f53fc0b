// The setup program's own loader for the rich-text component RICHTX32.OCX.
#include "RichTx32Loader.h"

#include <dlfcn.h>

#include <cstdint>

void CallDllRegisterServer() {
    // By file name alone: the program's $ORIGIN run path finds it in the program's own folder.
    // The module stays loaded for the life of the program, as a called component does.
    void* module = dlopen("RICHTX32.OCX", RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return;
    }
    using Entry = std::int32_t (*)();
    if (auto entry = reinterpret_cast<Entry>(dlsym(module, "DllRegisterServer"))) {
        entry();
    }
}
