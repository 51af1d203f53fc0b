// The assets are compiled into a static library, whose resource initialiser nothing would
// otherwise pull into the program; this call does.
#include "Assets.h"

#include <QtGlobal>

void InitAssets() {
    static const bool initialised = [] {
        Q_INIT_RESOURCE(Quorvane);
        return true;
    }();
    Q_UNUSED(initialised);
}
