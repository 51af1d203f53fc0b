// The units of report printing: twips on paper, and the dots per inch of a device.
#pragma once

#include <QPaintDevice>
#include <Qt>

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerPoint = 20.0;

// The dots per inch of device across the page (Qt::Horizontal) or down it (Qt::Vertical).
inline int Dpi(const QPaintDevice& device, Qt::Orientation direction) {
    return direction == Qt::Horizontal ? device.logicalDpiX() : device.logicalDpiY();
}
