// Registration of a component: loaded by its file name from the program's own folder.
#include "ComponentLoader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

std::optional<std::int32_t> CallDllRegisterServer(const char* moduleFile) {
    // The program's own folder is where a component is looked for first; naming it here, rather
    // than leaving it to the run path, keeps a library search path from putting another module
    // in its place (and works where a sanitizer's loader ignores run paths).
    const QByteArray path =
        QFile::encodeName(QCoreApplication::applicationDirPath() + '/' + moduleFile);
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return std::nullopt;
    }
    // The module stays loaded for the life of the program, as a called component does (the
    // setup program's loader keeps it likewise): code it has left running is never unmapped.
    using Entry = std::int32_t (*)();
    if (auto entry = reinterpret_cast<Entry>(dlsym(module, "DllRegisterServer"))) {
        return entry();
    }
    return std::nullopt;
}
