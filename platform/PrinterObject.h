// The printer object: the operations report printing needs of a printer. Every failure (no
// printer, a printer fault) is thrown as PrintError.
#pragma once

#include <QString>
#include <stdexcept>

#include "WinApi.h"

class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The unit of the scale sizes and of the current position.
enum class ScaleMode { Twips, Pixels };

class PrinterObject {
  public:
    virtual ~PrinterObject() = default;

    // Prints text at the current position in the current font and moves the position to the start
    // of the next line; line breaks in text start further lines. The first output of a job opens
    // it, the first output after NewPage begins the new page, and a line that would pass the
    // bottom of the printable area goes to the top of a new page.
    virtual void Print(const QString& text) = 0;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(double points) = 0;
    // The height of text in the current font, in the current scale.
    virtual double TextHeight(const QString& text) = 0;

    virtual void SetScaleMode(ScaleMode mode) = 0;
    // The current position from the top left corner of the printable area, in the current scale.
    virtual double CurrentX() = 0;
    virtual double CurrentY() = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // The device context of the current page; reading it begins the job or page if need be.
    virtual HDC hDC() = 0;
    // A distance in device pixels, in twips.
    virtual double PixelsToTwipsX(double pixels) = 0;
    virtual double PixelsToTwipsY(double pixels) = 0;
    // The sheet, in twips.
    virtual double Width() = 0;
    virtual double Height() = 0;
    // The printable area, in the current scale.
    virtual double ScaleWidth() = 0;
    virtual double ScaleHeight() = 0;

    // 1: print on one side of the sheet; other values are refused. Unset, the job takes the
    // printer's own setting.
    virtual void SetDuplex(int duplex) = 0;

    // Finishes the current page; the next output begins a new one.
    virtual void NewPage() = 0;
    // Finishes the last page and sends the job to the printer. The next job starts from the
    // printer's defaults: what was set for this one (font, scale mode, duplex) does not carry over.
    virtual void EndDoc() = 0;
    // Drops the open job: nothing of it reaches the printer. The next job starts from the
    // printer's defaults, as after EndDoc.
    virtual void KillDoc() noexcept = 0;
};
