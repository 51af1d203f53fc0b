// The setup program's own loader for the rich-text component RICHTX32.OCX.
#include "RichTx32Loader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdint>

void CallDllRegisterServer() {
    // By its file name, from the program's own folder, where a component is looked for first;
    // naming the folder keeps a library search path from putting another module in its place.
    // The module stays loaded for the life of the program, as a called component does (the main
    // program's loader keeps it likewise): code it has left running is never unmapped.
    const QByteArray path =
        QFile::encodeName(QCoreApplication::applicationDirPath() + "/RICHTX32.OCX");
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return;
    }
    using Entry = std::int32_t (*)();
    if (auto entry = reinterpret_cast<Entry>(dlsym(module, "DllRegisterServer"))) {
        entry();
    }
}
