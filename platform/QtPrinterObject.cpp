// The printer object: lines and pages on a QPrinter, spooled until the job ends.
#include "QtPrinterObject.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QStringList>
#include <cstdio>

#include "CupsJob.h"
#include "PrintUnits.h"

namespace {

// CRLF, a lone CR and a lone LF each end a line.
QStringList Lines(const QString& text) {
    QString normalised = text;
    // CRLF has to go first: were the lone CRs replaced before it, "a\r\nb" would become "a\n\nb"
    // and yield three lines instead of two. Empty text still yields one empty line, and a trailing
    // break yields an empty last line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return normalised.split(u'\n');
}

}  // namespace

QtPrinterObject::QtPrinterObject(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}

QtPrinterObject::~QtPrinterObject() {
    KillDoc();
}

// Builds the printer in a local and keeps it only once it is fully set up, so a throw leaves
// printer_ null and the next call tries again.
QPrinter& QtPrinterObject::Device() {
    if (printer_) {
        return *printer_;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdfFile_.isEmpty()) {
        // With no printer at all, QPrinter falls back to writing PDF files.
        if (QPrinterInfo::defaultPrinterName().isEmpty() ||
            printer->outputFormat() != QPrinter::NativeFormat || !printer->isValid()) {
            throw PrintError("no printer");
        }
        // The report is laid out on the sheet that the destination has saved, if any.
        if (const std::optional<QPageSize> saved = SavedPageSize(printer->printerName())) {
            printer->setPageSize(*saved);
        }
    } else {
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    printer->setDocName("Quorvane");
    printer_ = std::move(printer);
    return *printer_;
}

void QtPrinterObject::BeginOutput() {
    QPrinter& printer = Device();
    if (!painter_.isActive()) {
        // A spool name without the .pdf suffix keeps a system printer's own engine.
        auto spool = std::make_unique<QTemporaryFile>(
            pdfFile_.isEmpty() ? QDir::tempPath() + "/Quorvane-XXXXXX.spool"
                               : pdfFile_ + ".XXXXXX");
        if (!spool->open()) {
            throw PrintError("cannot spool the job");
        }
        // Closing keeps the file and its unique name for the printer to write to; the
        // QTemporaryFile still owns it and deletes it when reset.
        spool->close();
        printer.setOutputFileName(spool->fileName());
        spool_ = std::move(spool);
        if (!painter_.begin(&printer)) {
            spool_.reset();
            throw PrintError("cannot open the job");
        }
        pagePending_ = false;
    } else if (pagePending_) {
        pagePending_ = false;
        if (!printer.newPage()) {
            throw PrintError("cannot begin a page");
        }
    }
}

double QtPrinterObject::LineHeight() {
    // The metrics are taken for the device, so they come in its pixels: at 600 dpi, a spacing of
    // 100 pixels is 100 * 1440 / 600 = 240 twips.
    return ToTwips(QFontMetricsF(settings_.font, &Device()).lineSpacing(), Qt::Vertical);
}

void QtPrinterObject::Print(const QString& text) {
    // Has to come first: it creates printer_ if needed and begins a pending page, so the text
    // lands on the new sheet.
    BeginOutput();
    QPrinter& printer = *printer_;
    const double lineHeight = LineHeight();
    const double printableHeight =
        printer.pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerPoint;
    const double ascent = QFontMetricsF(settings_.font, &printer).ascent();
    painter_.setFont(settings_.font);
    painter_.setPen(Qt::black);
    for (const QString& line : Lines(text)) {
        // With 240-twip lines on 14400 printable twips, the line at 14160 still fits and the one
        // at 14400 moves to a new page. The test for a position above 0 lets a line taller than
        // the page print at the top instead of breaking again.
        if (currentY_ > 0 && currentY_ + lineHeight > printableHeight) {
            NewPage();
            // NewPage only marks the page as pending; this begins it before the line is drawn.
            BeginOutput();
        }
        // drawText takes the baseline, while currentY_ is the top of the line, hence the ascent,
        // which is already in pixels.
        painter_.drawText(QPointF(ToPixels(currentX_, Qt::Horizontal),
                                  ToPixels(currentY_, Qt::Vertical) + ascent),
                          line);
        currentX_ = 0;
        currentY_ += lineHeight;
    }
}

void QtPrinterObject::SetFontName(const QString& name) {
    settings_.font.setFamily(name);
}

void QtPrinterObject::SetFontSize(double points) {
    settings_.font.setPointSizeF(points);
}

double QtPrinterObject::TextHeight(const QString& text) {
    // Counts lines by their breaks alone, as Print does, with no wrapping to the page width.
    return ToScale(LineHeight() * Lines(text).size(), Qt::Vertical);
}

void QtPrinterObject::SetScaleMode(ScaleMode mode) {
    // The position is stored in twips, so a change of mode alters only how it is reported and set.
    settings_.scaleMode = mode;
}

double QtPrinterObject::CurrentX() {
    return ToScale(currentX_, Qt::Horizontal);
}

double QtPrinterObject::CurrentY() {
    return ToScale(currentY_, Qt::Vertical);
}

void QtPrinterObject::SetCurrentX(double x) {
    currentX_ = FromScale(x, Qt::Horizontal);
}

void QtPrinterObject::SetCurrentY(double y) {
    currentY_ = FromScale(y, Qt::Vertical);
}

HDC QtPrinterObject::hDC() {
    // Whoever draws through the returned painter needs an open job and the current page. The
    // painter stays owned here and is ended by EndDoc or KillDoc.
    BeginOutput();
    return &painter_;
}

double QtPrinterObject::PixelsToTwipsX(double pixels) {
    return ToTwips(pixels, Qt::Horizontal);
}

double QtPrinterObject::PixelsToTwipsY(double pixels) {
    return ToTwips(pixels, Qt::Vertical);
}

double QtPrinterObject::Width() {
    return Device().pageLayout().fullRect(QPageLayout::Point).width() * TwipsPerPoint;
}

double QtPrinterObject::Height() {
    return Device().pageLayout().fullRect(QPageLayout::Point).height() * TwipsPerPoint;
}

double QtPrinterObject::ScaleWidth() {
    return ToScale(Device().pageLayout().paintRect(QPageLayout::Point).width() * TwipsPerPoint,
                   Qt::Horizontal);
}

double QtPrinterObject::ScaleHeight() {
    return ToScale(Device().pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerPoint,
                   Qt::Vertical);
}

void QtPrinterObject::SetDuplex(int duplex) {
    if (duplex != 1) {
        throw PrintError("unsupported duplex setting");
    }
    // An explicit one-sided setting, distinct from the empty default that leaves the choice to the
    // printer.
    settings_.duplex = QPrinter::DuplexNone;
}

void QtPrinterObject::NewPage() {
    // Begins a page that is already pending, so two calls in a row leave a blank page between
    // them. The page marked here begins only with further output, so a call just before EndDoc
    // adds no empty sheet.
    BeginOutput();
    pagePending_ = true;
    currentX_ = 0;
    currentY_ = 0;
}

void QtPrinterObject::EndDoc() {
    // With no output there is no job to end, and the settings made so far stay for the next one.
    if (!painter_.isActive()) {
        return;
    }
    // Ending the painter completes the spool file, so it has to precede the delivery.
    painter_.end();
    try {
        Deliver();
    } catch (...) {
        Reset();
        throw;
    }
    Reset();
}

void QtPrinterObject::Deliver() {
    if (printer_->printerState() == QPrinter::Error) {
        throw PrintError("the printer failed");
    }
    // The spool file lies beside the PDF, so the rename stays within one directory and replaces an
    // earlier file in one step. A submitted spool file is removed by Reset as soon as EndDoc
    // finishes.
    if (pdfFile_.isEmpty()) {
        SubmitCupsJob(*printer_, spool_->fileName(), settings_.duplex);
    } else if (std::rename(QFile::encodeName(spool_->fileName()).constData(),
                           QFile::encodeName(pdfFile_).constData()) != 0) {
        throw PrintError("cannot write the PDF file");
    }
}

void QtPrinterObject::KillDoc() noexcept {
    // The painter has to end while its printer still exists, as Reset destroys it.
    if (painter_.isActive()) {
        painter_.end();
    }
    Reset();
}

void QtPrinterObject::Reset() noexcept {
    spool_.reset();  // removes what is still spooled
    // The next use looks the default printer up again.
    printer_.reset();
    pagePending_ = false;
    currentX_ = 0;
    currentY_ = 0;
    settings_ = {};  // the next job starts from the printer's defaults
}

double QtPrinterObject::ToPixels(double twips, Qt::Orientation direction) {
    return twips * Dpi(Device(), direction) / TwipsPerInch;
}

double QtPrinterObject::ToTwips(double pixels, Qt::Orientation direction) {
    return pixels * TwipsPerInch / Dpi(Device(), direction);
}

double QtPrinterObject::ToScale(double twips, Qt::Orientation direction) {
    // Twips pass through without touching the device; the other mode needs its resolution and so
    // may create the printer, which can throw.
    return settings_.scaleMode == ScaleMode::Twips ? twips : ToPixels(twips, direction);
}

double QtPrinterObject::FromScale(double value, Qt::Orientation direction) {
    return settings_.scaleMode == ScaleMode::Twips ? value : ToTwips(value, direction);
}
