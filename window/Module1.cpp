// The page loop of report printing, in the terms of the range-rendering message.
#include "Module1.h"

#include <algorithm>
#include <cmath>

#include "RichTextBox.h"

namespace {

// Whole twips, to the nearest, halves to the even neighbour.
std::int32_t WholeTwips(double twips) {
    return static_cast<std::int32_t>(std::nearbyint(twips));
}

}  // namespace

void PrintRichText(PrinterObject& Printer, const SendMessageFunction& SendMessageA,
                   RichTextBox& Box, std::int32_t LeftMargin, std::int32_t TopMargin,
                   std::int32_t RightMargin, std::int32_t BottomMargin) {
    Printer.Print(" ");
    Printer.SetScaleMode(ScaleMode::Twips);
    const std::int32_t LeftOffset =
        WholeTwips(Printer.PixelsToTwipsX(GetDeviceCaps(Printer.hDC(), PHYSICALOFFSETX)));
    const std::int32_t TopOffset =
        WholeTwips(Printer.PixelsToTwipsY(GetDeviceCaps(Printer.hDC(), PHYSICALOFFSETY)));

    FORMATRANGE range{};
    range.hdc = Printer.hDC();
    range.hdcTarget = range.hdc;
    range.rc.left = LeftMargin - LeftOffset;
    range.rc.top = TopMargin - TopOffset;
    range.rc.right = (WholeTwips(Printer.Width()) - RightMargin) - LeftOffset;
    range.rc.bottom = (WholeTwips(Printer.Height()) - BottomMargin) - TopOffset;
    range.rcPage = {0, 0, WholeTwips(Printer.ScaleWidth()), WholeTwips(Printer.ScaleHeight())};
    range.chrg = {0, -1};
    const std::int32_t marginTop = range.rc.top;

    const auto TextLength = static_cast<std::int32_t>(Box.Text().size());
    const auto hWnd = static_cast<HWND>(&Box);
    for (;;) {
        // The history starts below the lines already printed on the page, never over them.
        range.rc.top = std::max(marginTop, WholeTwips(Printer.CurrentY()));
        const auto NextPosition = static_cast<std::int32_t>(SendMessageA(
            hWnd, EM_FORMATRANGE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&range)));
        if (NextPosition >= TextLength) {
            break;
        }
        if (NextPosition <= range.chrg.cpMin) {  // the page took no character
            break;
        }
        range.chrg.cpMin = NextPosition;
        Printer.NewPage();
        Printer.Print(" ");
        range.hdc = Printer.hDC();
        range.hdcTarget = range.hdc;
    }
    Printer.EndDoc();
    SendMessageA(hWnd, EM_FORMATRANGE, 0, 0);
}
