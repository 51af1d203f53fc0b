// The printer object on QPrinter and QPainter. A job is spooled to a file of its own and handed
// on only when it ends, so a job that is killed never reaches the printer.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <optional>

#include "PrinterObject.h"

class QtPrinterObject : public PrinterObject {
  public:
    // A PDF file, which each ended job replaces; without one, the system's default printer as
    // it is when each job begins.
    explicit QtPrinterObject(QString pdfFile = {});
    ~QtPrinterObject() override;

    void Print(const QString& text) override;
    void SetFontName(const QString& name) override;
    void SetFontSize(double points) override;
    double TextHeight(const QString& text) override;
    void SetScaleMode(ScaleMode mode) override;
    double CurrentX() override;
    double CurrentY() override;
    void SetCurrentX(double x) override;
    void SetCurrentY(double y) override;
    HDC hDC() override;
    double PixelsToTwipsX(double pixels) override;
    double PixelsToTwipsY(double pixels) override;
    double Width() override;
    double Height() override;
    double ScaleWidth() override;
    double ScaleHeight() override;
    void SetDuplex(int duplex) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() noexcept override;

  private:
    // The printer of the open job, or set up for the next one.
    QPrinter& Device();
    // Opens the job, or begins the page that NewPage left pending.
    void BeginOutput();
    double LineHeight();  // twips
    // Twips and device pixels at the device's resolution in one direction.
    double ToPixels(double twips, Qt::Orientation direction);
    double ToTwips(double pixels, Qt::Orientation direction);
    double ToScale(double twips, Qt::Orientation direction);
    double FromScale(double value, Qt::Orientation direction);
    void Deliver();
    void Reset() noexcept;

    // What a report sets before and during its job; every job starts from these defaults.
    struct JobSettings {
        QFont font;
        ScaleMode scaleMode = ScaleMode::Twips;
        std::optional<QPrinter::DuplexMode> duplex;  // none: the printer's own
    };

    QString pdfFile_;  // empty: the default printer
    JobSettings settings_;
    double currentX_ = 0;  // twips
    double currentY_ = 0;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QTemporaryFile> spool_;
    QPainter painter_;
    bool pagePending_ = false;
};
