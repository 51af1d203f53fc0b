// Destinations and job submission through libcups.
#include "CupsJob.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QByteArray>
#include <QString>
#include <memory>

#include "PrinterObject.h"

namespace {

struct DestinationDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

// A name "queue/instance" names a set of options saved for the queue (lpoptions -p).
Destination NamedDestination(const QString& name) {
    const QByteArray queue = name.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(u'/', 1).toLocal8Bit();
    return Destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                        instance.isEmpty() ? nullptr : instance.constData()));
}

class JobOptions {
  public:
    JobOptions() = default;
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;
    ~JobOptions() { cupsFreeOptions(count_, options_); }

    void Add(const char* name, const char* value) {
        count_ = cupsAddOption(name, value, count_, &options_);
    }
    bool Has(const char* name) const { return cupsGetOption(name, count_, options_) != nullptr; }
    int Count() const { return count_; }
    cups_option_t* Options() const { return options_; }

  private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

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
    return nullptr;  // the destination's own
}

// The media that dest has saved, if any.
const char* SavedMedia(const cups_dest_t& dest) {
    return cupsGetOption("media", dest.num_options, dest.options);
}

// The size that a media value names. The value may join a size with a type and a source
// ("A4,Plain,Tray1"), and names the size in PWG, PPD or older terms.
std::optional<QPageSize> MediaSize(const char* media) {
    if (media == nullptr) {
        return std::nullopt;
    }
    for (const QByteArray& name : QByteArray(media).split(',')) {
        const pwg_media_t* size = pwgMediaForPWG(name.constData());
        if (size == nullptr) {
            size = pwgMediaForPPD(name.constData());
        }
        if (size == nullptr) {
            size = pwgMediaForLegacy(name.constData());
        }
        if (size != nullptr) {  // hundredths of millimetres
            return QPageSize(QSizeF(size->width, size->length) / 100.0, QPageSize::Millimeter);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QPageSize> SavedPageSize(const QString& destination) {
    const Destination dest = NamedDestination(destination);
    return dest ? MediaSize(SavedMedia(*dest)) : std::nullopt;
}

void SubmitCupsJob(const QPrinter& printer, const QString& file,
                   std::optional<QPrinter::DuplexMode> duplex) {
    const Destination dest = NamedDestination(printer.printerName());
    if (!dest) {
        throw PrintError(cupsLastErrorString());
    }
    JobOptions options;
    // The sheet the job is laid out on, and the sides when the report asked for them. Saved media
    // that names this sheet goes whole, with the type and the source it joins to the size.
    const QPageSize sheet = printer.pageLayout().pageSize();
    const char* saved = SavedMedia(*dest);
    const std::optional<QPageSize> savedSize = MediaSize(saved);
    options.Add("media", savedSize && savedSize->isEquivalentTo(sheet)
                             ? saved
                             : sheet.key().toLocal8Bit().constData());
    if (const char* sides = duplex ? Sides(*duplex) : nullptr) {
        options.Add("sides", sides);
    }
    // All else as the destination has it, as lp does.
    for (int i = 0; i < dest->num_options; ++i) {
        if (!options.Has(dest->options[i].name)) {
            options.Add(dest->options[i].name, dest->options[i].value);
        }
    }
    const int job = cupsPrintFile(dest->name, file.toLocal8Bit().constData(),
                                  printer.docName().toLocal8Bit().constData(), options.Count(),
                                  options.Options());
    if (job == 0) {
        throw PrintError(cupsLastErrorString());
    }
}
