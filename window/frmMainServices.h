// What frmMain takes from outside itself; tests replace these with their own.
#pragma once

#include <QDate>
#include <functional>
#include <memory>

#include "ComponentLoader.h"
#include "Module1.h"
#include "QtPrinterObject.h"

struct frmMainServices {
    // Registers the rich-text control component; its answer is ignored.
    std::function<void()> RegisterComponent = [] { CallDllRegisterServer(RichTextComponentFile); };
    // Today's date.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    // The printer object: the system's default printer.
    std::shared_ptr<PrinterObject> Printer = std::make_shared<QtPrinterObject>();
    // The window messages of report printing.
    SendMessageFunction SendMessageA = ::SendMessageA;
};
