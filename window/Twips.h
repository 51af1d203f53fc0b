// Window layout is given in twips; the screen counts 15 twips a pixel.
#pragma once

#include <QtGlobal>

inline constexpr int TwipsPerPixel = 15;

inline int Pixels(int twips) {
    return qRound(static_cast<double>(twips) / TwipsPerPixel);
}
