// The history box as the box tests show it: in the window's font at the history's size.
#pragma once

#include <QTest>
#include <memory>

#include "RichTextBox.h"

inline QFont BoxFont() {
    QFont font("DejaVu Sans");
    font.setPointSizeF(9.75);
    return font;
}

// A box of the history's height and this width, shown.
inline std::unique_ptr<RichTextBox> ShownBox(int width = 193) {
    auto box = std::make_unique<RichTextBox>();
    box->setFont(BoxFont());
    box->resize(width, 267);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get())) {
        qWarning("the box was not shown");
    }
    return box;
}
