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

// Shows a widget in the box's font at the history's height and this width: the box, or a text
// widget it is compared with.
inline void ShowAsTheBox(QWidget* widget, int width = 193) {
    widget->setFont(BoxFont());
    widget->resize(width, 267);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget)) {
        qWarning("the window was not shown");
    }
}

// A box of the history's height and this width, shown.
inline std::unique_ptr<RichTextBox> ShownBox(int width = 193) {
    auto box = std::make_unique<RichTextBox>();
    ShowAsTheBox(box.get(), width);
    return box;
}

// A shown box holding text.
inline std::unique_ptr<RichTextBox> ShownBox(const QString& text, int width = 193) {
    auto box = ShownBox(width);
    box->SetText(text);
    return box;
}
