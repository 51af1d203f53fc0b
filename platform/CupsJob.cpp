// Submission of a spooled job to the CUPS queue of its printer.
#include "CupsJob.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <utility>
#include <vector>

#include "PrinterObject.h"

namespace {

const char* Sides(QPrinter::DuplexMode mode) {
    switch (mode) {
        case QPrinter::DuplexNone:
            return "one-sided";
        case QPrinter::DuplexLongSide:
            return "two-sided-long-edge";
        case QPrinter::DuplexShortSide:
            return "two-sided-short-edge";
        case QPrinter::DuplexAuto:
            break;
    }
    return nullptr;  // the queue's own default
}

}  // namespace

void SubmitCupsJob(const QPrinter& printer, const QString& file) {
    // A name "queue/instance" names a saved set of options; the job goes to the queue.
    const QByteArray queue = printer.printerName().section(u'/', 0, 0).toLocal8Bit();
    const QByteArray media = printer.pageLayout().pageSize().key().toLocal8Bit();
    std::vector<std::pair<const char*, const char*>> settings{{"media", media.constData()}};
    if (const char* sides = Sides(printer.duplex())) {
        settings.emplace_back("sides", sides);
    }
    std::vector<cups_option_t> options;
    for (const auto& [name, value] : settings) {
        options.push_back({const_cast<char*>(name), const_cast<char*>(value)});
    }
    const int job = cupsPrintFile(queue.constData(), file.toLocal8Bit().constData(),
                                  printer.docName().toLocal8Bit().constData(),
                                  static_cast<int>(options.size()), options.data());
    if (job == 0) {
        throw PrintError(cupsLastErrorString());
    }
}
