// What frmMain takes from outside itself; tests replace these with their own.
#pragma once

#include <QDate>
#include <functional>

#include "ComponentLoader.h"

struct frmMainServices {
    // Registers the rich-text control component; its answer is ignored.
    std::function<void()> RegisterComponent = [] { CallDllRegisterServer(RichTextComponentFile); };
    // Today's date.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
};
