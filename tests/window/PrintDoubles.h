// Test doubles of report printing: a printer object that logs each operation and can fail at a
// chosen one, passing the rest to a real printer object; and a range-rendering message that
// logs each call and can answer in its own way.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "Module1.h"
#include "QtPrinterObject.h"

// An operation of the printer object and the how-manieth time it runs, counted from 1.
struct PrinterFault {
    QString operation;  // "Print", "NewPage", "EndDoc", ...
    int occurrence = 1;
};

class RecordingPrinter : public PrinterObject {
  public:
    // pdfFile empty: the system's default printer.
    RecordingPrinter(std::shared_ptr<QStringList> log, const QString& pdfFile,
                     std::optional<PrinterFault> fault = {})
        : log_(std::move(log)), printer_(pdfFile), fault_(std::move(fault)) {}

    void Print(const QString& text) override {
        Log("Print", "'" + text + "'");
        printer_.Print(text);
    }
    void SetFontName(const QString& name) override {
        Log("SetFontName", name);
        printer_.SetFontName(name);
    }
    void SetFontSize(double points) override {
        Log("SetFontSize", QString::number(points));
        printer_.SetFontSize(points);
    }
    double TextHeight(const QString& text) override {
        Log("TextHeight");
        return printer_.TextHeight(text);
    }
    void SetScaleMode(ScaleMode mode) override {
        Log("SetScaleMode", mode == ScaleMode::Twips ? "Twips" : "Pixels");
        printer_.SetScaleMode(mode);
    }
    double CurrentX() override { return printer_.CurrentX(); }
    double CurrentY() override {
        Log("CurrentY");
        return printer_.CurrentY();
    }
    void SetCurrentX(double x) override {
        Log("SetCurrentX", QString::number(x));
        printer_.SetCurrentX(x);
    }
    void SetCurrentY(double y) override {
        Log("SetCurrentY", QString::number(y));
        printer_.SetCurrentY(y);
    }
    HDC hDC() override { return printer_.hDC(); }
    double PixelsToTwipsX(double pixels) override { return printer_.PixelsToTwipsX(pixels); }
    double PixelsToTwipsY(double pixels) override { return printer_.PixelsToTwipsY(pixels); }
    double Width() override { return printer_.Width(); }
    double Height() override { return printer_.Height(); }
    double ScaleWidth() override { return printer_.ScaleWidth(); }
    double ScaleHeight() override {
        Log("ScaleHeight");
        return printer_.ScaleHeight();
    }
    void SetDuplex(int duplex) override {
        Log("SetDuplex", QString::number(duplex));
        printer_.SetDuplex(duplex);
    }
    void NewPage() override {
        Log("NewPage");
        printer_.NewPage();
    }
    void EndDoc() override {
        Log("EndDoc");
        printer_.EndDoc();
    }
    void KillDoc() noexcept override {
        log_->append("KillDoc");
        printer_.KillDoc();
    }

  private:
    void Log(const QString& operation, const QString& argument = {}) {
        log_->append(argument.isEmpty() ? operation : operation + " " + argument);
        if (fault_ && fault_->operation == operation && --fault_->occurrence == 0) {
            log_->append("fails");
            throw PrintError(operation.toStdString() + " failed");
        }
    }

    std::shared_ptr<QStringList> log_;
    QtPrinterObject printer_;
    std::optional<PrinterFault> fault_;
};

// Logs "render FROM -> NEXT" for each rendering call and "free" for the freeing call. answer,
// when given, replaces what the real rendering returns (the real one still draws the page).
inline SendMessageFunction RecordingSendMessage(
    std::shared_ptr<QStringList> log,
    std::function<LRESULT(int call, const FORMATRANGE&, LRESULT real)> answer = {}) {
    auto calls = std::make_shared<int>(0);
    return [log, answer, calls](HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        const LRESULT real = SendMessageA(hWnd, msg, wParam, lParam);
        const auto* range = reinterpret_cast<const FORMATRANGE*>(lParam);
        if (range == nullptr) {
            log->append("free");
            return real;
        }
        const LRESULT result = answer ? answer(++*calls, *range, real) : real;
        log->append(QString("render %1 -> %2").arg(range->chrg.cpMin).arg(result));
        return result;
    };
}
