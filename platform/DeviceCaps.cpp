// GetDeviceCaps: the capabilities of a device context that report printing asks for.
#include <QPagedPaintDevice>
#include <QPainter>

#include "PrintUnits.h"
#include "WinApi.h"

int GetDeviceCaps(HDC hdc, int index) {
    if (hdc == nullptr || (index != PHYSICALOFFSETX && index != PHYSICALOFFSETY)) {
        return 0;
    }
    // Only a paged device has a sheet around its printable area; a screen or image has none.
    const auto* device = dynamic_cast<const QPagedPaintDevice*>(hdc->device());
    if (device == nullptr) {
        return 0;
    }
    const QPageLayout layout = device->pageLayout();
    const int resolution = Dpi(*device, index == PHYSICALOFFSETX ? Qt::Horizontal : Qt::Vertical);
    const QRect sheet = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    return index == PHYSICALOFFSETX ? printable.left() - sheet.left()
                                    : printable.top() - sheet.top();
}
