// Registration of a component: dlopen by file name, so the run path of the program finds it.
#include "ComponentLoader.h"

#include <dlfcn.h>

std::optional<std::int32_t> CallDllRegisterServer(const char* moduleFile) {
    void* module = dlopen(moduleFile, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return std::nullopt;
    }
    std::optional<std::int32_t> status;
    using Entry = std::int32_t (*)();
    if (auto entry = reinterpret_cast<Entry>(dlsym(module, "DllRegisterServer"))) {
        status = entry();
    }
    dlclose(module);
    return status;
}
