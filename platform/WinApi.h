// The few Windows declarations that report printing is written against, with this platform's
// meaning: a device context is the painter of a printer's open page, a window is a widget.
#pragma once

#include <cstdint>

class QPainter;
class QWidget;

using HDC = QPainter*;
using HWND = QWidget*;
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct CHARRANGE {
    std::int32_t cpMin;
    std::int32_t cpMax;  // -1: to the end of the text
};

// Which characters of a rich-text box to render into which rectangle (twips) of which page.
struct FORMATRANGE {
    HDC hdc;        // drawn on
    HDC hdcTarget;  // laid out for
    RECT rc;        // the area to fill, from the origin of hdc
    RECT rcPage;    // the whole printable page
    CHARRANGE chrg;
};

inline constexpr UINT EM_FORMATRANGE = 0x0439;

inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

// Sends msg to the window; a rich-text box answers EM_FORMATRANGE, anything else gives 0.
LRESULT SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A device capability of hdc; PHYSICALOFFSETX and PHYSICALOFFSETY in device pixels.
int GetDeviceCaps(HDC hdc, int index);
