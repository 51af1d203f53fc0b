// The history box under the keyboard and the mouse: the caret keys move and select as in the
// read-only text edit that the box replaced (that widget, set up the same way, is the oracle
// here), the caret shows while the box has the focus, and clicks, drags, the wheel and the menu
// key do what a text view's users expect of them.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include "RichTextBox.h"
#include "ShownHistoryBox.h"

namespace {

// The text edit the box replaced: read-only, selectable by mouse and keyboard. Its lines stand
// as far apart as the box's, so that a page holds as many lines in both.
std::unique_ptr<QTextEdit> ShownOracle(const QString& text, const RichTextBox& box) {
    auto edit = std::make_unique<QTextEdit>();
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ShowAsTheBox(edit.get());
    edit->setPlainText(text);
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(box.CharacterRect(box.Line(1).start).top() - box.CharacterRect(0).top(),
                        QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(pitch);
    return edit;
}

// A position in the box's CRLF text as a position in the same text with LF breaks.
qsizetype WithLf(const QString& crlfText, qsizetype position) {
    return position - QStringView(crlfText).first(position).count(u'\r');
}

// Whether the box and the text edit break their lines at the same places.
bool WrapAlike(const RichTextBox& box, QTextEdit& edit) {
    QList<qsizetype> starts;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            starts << block.position() + block.layout()->lineAt(i).textStart();
        }
    }
    QList<qsizetype> boxStarts;
    for (qsizetype i = 0; i < box.LineCount(); ++i) {
        boxStarts << WithLf(box.Text(), box.Line(i).start);
    }
    return starts == boxStarts;
}

// "Shift+Right*3 Home": keys as the key-sequence names them, each repeated as many times.
QList<QKeyCombination> Keys(const QString& written) {
    QList<QKeyCombination> keys;
    for (const QString& token : written.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(u'*');
        const QKeySequence sequence = QKeySequence::fromString(parts[0]);
        Q_ASSERT(sequence.count() == 1);
        for (int i = 0; i < (parts.size() > 1 ? parts[1].toInt() : 1); ++i) {
            keys << sequence[0];
        }
    }
    return keys;
}

void Press(QWidget* widget, QKeyCombination key) {
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

// The middle of a character of the box, moved by a fraction of its width from its left edge.
QPoint PointOn(const RichTextBox& box, qsizetype character, qreal fraction) {
    const QRect place = box.CharacterRect(character);
    return QPoint(place.left() + static_cast<int>(fraction * place.width()), place.center().y());
}

bool DarkColumn(const QImage& image, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        if (qGray(image.pixel(x, y)) < 128) {
            return true;
        }
    }
    return false;
}

// Whether the caret shows: the column at the caret's place holds ink. The caret stands at the
// end of an empty line in these tests, where no character is drawn.
bool CaretShows(RichTextBox& box) {
    const QRect place = box.CharacterRect(box.CursorPosition());
    return DarkColumn(box.viewport()->grab().toImage(), place.left(), place.top() + 2,
                      place.bottom() - 2);
}

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void SendWheel(QWidget* view, int steps, Qt::KeyboardModifiers modifiers) {
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

const QString Sum = QString("1+").repeated(2000) + "1";

}  // namespace

class RichTextBoxInputTest : public QObject {
    Q_OBJECT

  private slots:
    // The same keys from the start of the same text move the caret and the selection as in the
    // text edit, key after key, with LF line breaks and with the history's CRLF ones.
    void keysMoveAsTheTextEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        const QString history =
            "12+3\n=\n15.00\n****************\nSqr(16) + 2 = 6.00\n\n1 / x\n"
            "ab  cd\n2*(3+4)-1\n10 GT\n";
        QString many;
        for (int i = 0; i < 80; ++i) {
            many += QString("line %1 ").arg(i) + QString("x").repeated(i % 9) + "\n";
        }
        QTest::newRow("characters across line breaks") << history << "Right*9 Left*4";
        QTest::newRow("a selection grows and collapses")
            << history << "Right*2 Shift+Right*3 Left Shift+Right*2 Right Shift+Left*4 Left";
        QTest::newRow("words") << history << "Ctrl+Right*14 Ctrl+Left*6";
        QTest::newRow("words selected") << history << "Down*4 Ctrl+Shift+Right*5 Ctrl+Shift+Left";
        QTest::newRow("up and down keep the x")
            << history << "Down*4 Ctrl+Right*3 Down Down Down Up*2 Down*4 Up*8";
        QTest::newRow("up and down from the end of a line") << history << "Down*4 End Down*3 Up";
        QTest::newRow("home and end") << history << "Down*4 Right*5 End Home Shift+End Up Home";
        QTest::newRow("shift and up on the first line") << history << "Right*2 Shift+Up Up";
        QTest::newRow("shift and down on the last line")
            << history << "Ctrl+End Up Right Shift+Down Down";
        QTest::newRow("start and end") << history << "Down*2 Ctrl+End Ctrl+Shift+Home";
        QTest::newRow("start and end selected") << history << "Right Ctrl+Shift+End Ctrl+Home";
        QTest::newRow("pages") << many << "Right*6 PgDown PgDown Down*2 PgUp PgDown*9";
        QTest::newRow("pages selected")
            << many << "Down*3 Right*4 Shift+PgDown Shift+PgDown Shift+PgUp";
        const QString words = QString("1 / x = 0.25 ").repeated(9) + "\n=";
        QTest::newRow("lines that wrap at blanks")
            << words << "End Down End Up Home Ctrl+Right*3 Down*2 End Shift+Home Down*4 Up";
        QTest::newRow("wrapped lines selected")
            << words << "Right*3 Shift+Down*3 Shift+End Shift+Ctrl+Left*2 Ctrl+End Shift+Up*2";
        QTest::newRow("character clusters") << QString("e\u0301t\u00e9 x\U0001F600y\nz\u0301\u0302")
                                            << "Right*7 Left*3 Shift+Right*2";
        QTest::newRow("right-to-left paragraph")
            << QString("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd 12+3\nabc")
            << "Right*3 Left Ctrl+Left Ctrl+Right*3 Shift+Left*2 Right";
        QTest::newRow("mixed directions")
            << QString("abc \u05e9\u05dc\u05d5\u05dd def\n\u05d0\u05d1 cd")
            << "Right*6 Ctrl+Right*3 Right Left*2 Ctrl+Left Shift+Ctrl+Right";
    }
    void keysMoveAsTheTextEdit() {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        for (const QString& lineBreak : {QString("\n"), QString("\r\n")}) {
            QString boxText = text;
            boxText.replace(u'\n', lineBreak);
            auto box = ShownBox(boxText);
            auto edit = ShownOracle(text, *box);
            QVERIFY2(WrapAlike(*box, *edit), "the box and the text edit wrap this text apart");
            int step = 0;
            for (const QKeyCombination key : Keys(keys)) {
                Press(box.get(), key);
                Press(edit.get(), key);
                ++step;
                const QTextCursor cursor = edit->textCursor();
                const QString where = QString("step %1 (%2), line breaks %3")
                                          .arg(step)
                                          .arg(QKeySequence(key).toString())
                                          .arg(lineBreak == "\n" ? "LF" : "CRLF");
                QVERIFY2(WithLf(boxText, box->CursorPosition()) == cursor.position(),
                         qPrintable(QString("%1: caret %2, the text edit's %3")
                                        .arg(where)
                                        .arg(WithLf(boxText, box->CursorPosition()))
                                        .arg(cursor.position())));
                QVERIFY2(WithLf(boxText, box->Anchor()) == cursor.anchor(), qPrintable(where));
                QCOMPARE(box->SelectedText(), cursor.selection().toPlainText());
            }
        }
    }

    // A click places the caret, a shift-click extends the selection, as in the text edit: past
    // the end of a line that wraps, the caret stays on that line.
    void clicksPlaceTheCaretAsTheTextEdit() {
        const QString text = QString("1 / x = 0.25 ").repeated(9) + "\n=\n\n12345+678";
        auto box = ShownBox(text);
        auto edit = ShownOracle(text, *box);
        QVERIFY(WrapAlike(*box, *edit));
        box->verticalScrollBar()->setValue(0);
        edit->verticalScrollBar()->setValue(0);
        const int pitch =
            box->CharacterRect(box->Line(1).start).top() - box->CharacterRect(0).top();
        const int width = box->viewport()->width();
        int step = 0;
        for (int line = 0; line < box->LineCount(); ++line) {
            for (const int x : {0, 9, 30, 61, 95, width - 3}) {
                for (const Qt::KeyboardModifiers modifiers :
                     {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                    const QPoint point(x, 4 + line * pitch + pitch / 2);
                    QTest::mouseClick(box->viewport(), Qt::LeftButton, modifiers, point);
                    QTest::mouseClick(edit->viewport(), Qt::LeftButton, modifiers, point);
                    const QString where =
                        QString("click %1 at %2,%3").arg(++step).arg(point.x()).arg(point.y());
                    QVERIFY2(box->CursorPosition() == edit->textCursor().position(),
                             qPrintable(QString("%1: caret %2, the text edit's %3")
                                            .arg(where)
                                            .arg(box->CursorPosition())
                                            .arg(edit->textCursor().position())));
                    QVERIFY2(box->Anchor() == edit->textCursor().anchor(), qPrintable(where));
                }
            }
        }
    }

    // Every key that moves the caret brings it into sight.
    void keysScrollTheCaretIntoSight() {
        auto box = ShownBox(Sum + "\r\n=\r\n" + Sum);
        const QRect view = box->viewport()->rect();
        const auto inSight = [&] {
            return view.contains(box->CharacterRect(box->CursorPosition()));
        };
        QTest::keyClick(box.get(), Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(inSight());
        for (const QKeyCombination key : Keys("PgDown*3 Down*40 Ctrl+End Up*30 PgUp*2 "
                                              "Ctrl+Home Shift+Down*30 Ctrl+End Ctrl+Left*200")) {
            Press(box.get(), key);
            QVERIFY2(inSight(), qPrintable(QKeySequence(key).toString()));
        }
        QCOMPARE(box->Text(), Sum + "\r\n=\r\n" + Sum);
    }

    // Ctrl+C copies the selection made with the keys; Space pages without moving the caret.
    void copyAndSpace() {
        auto box = ShownBox(Sum + "\r\n=\r\n5");
        QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
        for (const QKeyCombination key : Keys("Shift+Left Shift+Up Shift+Up")) {
            Press(box.get(), key);
        }
        QTest::keySequence(box.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), box->SelectedText());
        QVERIFY(QGuiApplication::clipboard()->text().endsWith("\n=\n5"));
        const qsizetype caret = box->CursorPosition();
        QScrollBar* bar = box->verticalScrollBar();
        QTest::keyClick(box.get(), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(bar->value(), bar->maximum() - bar->pageStep());
        QTest::keyClick(box.get(), Qt::Key_Space);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(box->CursorPosition(), caret);
    }

    // Tab brings the focus and a blinking caret; the caret goes with the focus.
    void caretShowsWithTheFocus() {
        QGuiApplication::styleHints()->setCursorFlashTime(200);
        QWidget window;
        auto* input = new QLineEdit(&window);
        auto* box = new RichTextBox(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(input);
        layout->addWidget(box);
        box->setFont(BoxFont());
        window.resize(193, 267 + 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->SetText("12+3\r\n=\r\n15\r\n");
        box->SetSelection(box->Text().size(), box->Text().size());
        input->setFocus();
        QVERIFY(!CaretShows(*box));
        QTest::keyClick(input, Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        QVERIFY(CaretShows(*box));
        QTRY_VERIFY_WITH_TIMEOUT(!CaretShows(*box), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(CaretShows(*box), 1000);
        input->setFocus();
        QVERIFY(!CaretShows(*box));
        QTest::qWait(250);
        QVERIFY(!CaretShows(*box));
        // A click gives the focus and places the caret.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          QPoint(box->viewport()->width() - 2,
                                 box->CharacterRect(box->Text().size()).center().y()));
        QVERIFY(box->hasFocus());
        QCOMPARE(box->CursorPosition(), box->Text().size());
        QVERIFY(CaretShows(*box));
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
    }

    // The Menu key and Shift+F10 open the box's menu at the caret; its Copy needs a selection.
    void menuKeyOpensTheMenuAtTheCaret_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu) << false;
        QTest::newRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) << true;
    }
    void menuKeyOpensTheMenuAtTheCaret() {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, selected);
        auto box = ShownBox("12+3\r\n=\r\n15\r\n");
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        box->setFocus();
        box->SetSelection(selected ? 6 : 8, 8);
        Press(box.get(), key);
        QTRY_VERIFY(OpenMenu() != nullptr);
        QMenu* menu = OpenMenu();
        const QRect caret = box->CharacterRect(8);
        const QPoint at = box->viewport()->mapToGlobal(caret.center());
        QVERIFY2((menu->geometry().topLeft() - at).manhattanLength() <= caret.height(),
                 qPrintable(QString("menu at %1,%2, caret at %3,%4")
                                .arg(menu->x())
                                .arg(menu->y())
                                .arg(at.x())
                                .arg(at.y())));
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items << QString("%1 %2").arg(action->text(), action->isEnabled() ? "on" : "off");
            }
        }
        QCOMPARE(items,
                 QStringList({QString("&Copy ") + (selected ? "on" : "off"), "Select All on"}));
        menu->close();
        QTRY_VERIFY(OpenMenu() == nullptr);
    }

    // A double click selects the word under the pointer, taken from the character it is on.
    void doubleClickSelectsTheWordUnderThePointer_data() {
        QTest::addColumn<qsizetype>("character");
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<QString>("word");
        // 0: "12345+678", 11: 16 stars, 29: "2*(3+4)", 38: "ab  cd"
        QTest::newRow("right half of the last digit") << qsizetype{4} << 0.8 << "12345";
        QTest::newRow("left half of the plus") << qsizetype{5} << 0.2 << "+";
        QTest::newRow("left half of the digit after") << qsizetype{6} << 0.2 << "678";
        QTest::newRow("a run of one symbol") << qsizetype{19} << 0.5 << "****************";
        QTest::newRow("one symbol among others") << qsizetype{30} << 0.9 << "*";
        QTest::newRow("a parenthesis") << qsizetype{31} << 0.3 << "(";
        QTest::newRow("blanks") << qsizetype{40} << 0.6 << "  ";
        QTest::newRow("past the end of the line") << qsizetype{8} << 6.0 << "678";
    }
    void doubleClickSelectsTheWordUnderThePointer() {
        QFETCH(qsizetype, character);
        QFETCH(qreal, fraction);
        QFETCH(QString, word);
        auto box = ShownBox("12345+678\r\n****************\r\n2*(3+4)\r\nab  cd");
        const QPoint point = PointOn(*box, character, fraction);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(box->SelectedText(), word);
    }

    // A triple click selects the shown line, with the line break after it at a paragraph's end;
    // a drag after a double click grows the selection by whole words.
    void tripleClickAndWordDrag() {
        auto box = ShownBox(Sum + "\r\n12+345 678 9 = 1044\r\n");
        const QStringList lines = box->ShownLines();
        QWidget* view = box->viewport();
        box->verticalScrollBar()->setValue(0);
        const QPoint onLine2(20, box->CharacterRect(box->Line(2).start).center().y());
        QTest::mouseClick(view, Qt::LeftButton, {}, onLine2);
        QTest::mouseDClick(view, Qt::LeftButton, {}, onLine2);
        QTest::mouseRelease(view, Qt::LeftButton, {}, onLine2);
        QTest::mouseClick(view, Qt::LeftButton, {}, onLine2);
        QCOMPARE(box->SelectedText(), lines[2]);

        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        const qsizetype start = box->Text().indexOf("12+345");
        const QPoint onSum = PointOn(*box, start + 3, 0.5);
        QTest::mouseClick(view, Qt::LeftButton, {}, onSum);
        QTest::mouseDClick(view, Qt::LeftButton, {}, onSum);
        QCOMPARE(box->SelectedText(), QString("345"));
        QTest::mouseMove(view, PointOn(*box, start + 8, 0.3));
        QCOMPARE(box->SelectedText(), QString("345 678"));
        QTest::mouseMove(view, PointOn(*box, start, 0.7));
        QCOMPARE(box->SelectedText(), QString("12+345"));
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOn(*box, start, 0.7));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint onLast = PointOn(*box, start + 2, 0.5);
        QTest::mouseClick(view, Qt::LeftButton, {}, onLast);
        QTest::mouseDClick(view, Qt::LeftButton, {}, onLast);
        QTest::mouseRelease(view, Qt::LeftButton, {}, onLast);
        QTest::mouseClick(view, Qt::LeftButton, {}, onLast);
        QCOMPARE(box->SelectedText(), QString("12+345 678 9 = 1044\n"));
    }

    // Held past the top or the bottom edge, a drag scrolls and extends on a timer until the
    // pointer comes back or the button is let go.
    void dragPastTheEdgeKeepsScrolling_data() {
        QTest::addColumn<int>("past");  // pixels above the top, or below the bottom if negative
        QTest::newRow("above the top") << 20;
        QTest::newRow("below the bottom") << -20;
    }
    void dragPastTheEdgeKeepsScrolling() {
        QFETCH(int, past);
        auto box = ShownBox(Sum);
        QWidget* view = box->viewport();
        QScrollBar* bar = box->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int startValue = bar->value();
        const QPoint middle(30, view->height() / 2);
        const QPoint outside(30, past > 0 ? -past : view->height() + -past);
        QTest::mousePress(view, Qt::LeftButton, {}, middle);
        const qsizetype anchor = box->CursorPosition();
        QTest::mouseMove(view, outside);
        QTest::qWait(300);
        const int lines = std::abs(bar->value() - startValue) / bar->singleStep();
        QVERIFY2(lines >= 5, qPrintable(QString("scrolled %1 lines").arg(lines)));
        QCOMPARE(box->Anchor(), anchor);
        // The selection reaches the line at the edge, in sight.
        QVERIFY(view->rect().intersects(box->CharacterRect(box->CursorPosition())));
        QVERIFY(past > 0 ? box->CursorPosition() < anchor : box->CursorPosition() > anchor);

        QTest::mouseMove(view, middle);
        const int back = bar->value();
        QTest::qWait(150);
        QCOMPARE(bar->value(), back);
        QTest::mouseMove(view, outside);
        QTest::mouseRelease(view, Qt::LeftButton, {}, outside);
        const int released = bar->value();
        QTest::qWait(150);
        QCOMPARE(bar->value(), released);
    }

    // A press on the selection and a drag take the selection out as plain text; a click on it
    // without a drag places the caret.
    void pressOnTheSelectionDragsItOut() {
        auto box = ShownBox("12345+678\r\n=");
        QWidget* view = box->viewport();
        box->SetSelection(0, 5);
        const QPoint on = PointOn(*box, 2, 0.5);
        QTest::mousePress(view, Qt::LeftButton, {}, on);
        QTest::mouseMove(view, on + QPoint(QApplication::startDragDistance() + 5, 10));
        auto* drag = box->findChild<QDrag*>();
        QVERIFY(drag != nullptr);
        QCOMPARE(drag->mimeData()->formats(), QStringList{"text/plain"});
        QCOMPARE(drag->mimeData()->text(), QString("12345"));
        QTest::mouseRelease(view, Qt::LeftButton, {}, on + QPoint(20, 10));
        QCOMPARE(box->SelectedText(), QString("12345"));
        QTRY_VERIFY(box->findChild<QDrag*>() == nullptr);

        QTest::mouseClick(view, Qt::LeftButton, {}, on);
        QVERIFY(box->findChild<QDrag*>() == nullptr);
        QCOMPARE(box->SelectedText(), QString());
        QCOMPARE(box->CursorPosition(), qsizetype{2});
    }

    // Ctrl+wheel zooms the view's text a point a step, as the text edit does, and leaves the
    // box's own font, which the report prints in; the plain wheel scrolls.
    void ctrlWheelZoomsTheView() {
        auto box = ShownBox(Sum);
        auto edit = ShownOracle("x", *box);
        QWidget* view = box->viewport();
        const int lineHeight = box->CharacterRect(0).height();
        const qsizetype lines = box->LineCount();
        QScrollBar* bar = box->verticalScrollBar();
        const int value = bar->value();
        SendWheel(view, 1, Qt::NoModifier);
        QVERIFY(bar->value() < value);
        QCOMPARE(box->CharacterRect(0).height(), lineHeight);
        SendWheel(view, 2, Qt::ControlModifier);
        SendWheel(edit->viewport(), 2, Qt::ControlModifier);
        QCOMPARE(edit->font().pointSizeF(), 11.75);
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QCOMPARE(box->CharacterRect(0).height(), QFontMetrics(edit->font()).lineSpacing());
        QVERIFY(box->LineCount() > lines);
        SendWheel(view, -2, Qt::ControlModifier);
        QCOMPARE(box->CharacterRect(0).height(), lineHeight);
        QCOMPARE(box->LineCount(), lines);
        // Zoomed out as far as it goes, the text keeps a size.
        for (int i = 0; i < 30; ++i) {
            SendWheel(view, -1, Qt::ControlModifier);
        }
        QVERIFY(box->CharacterRect(0).height() >= 1);
        QVERIFY(box->CharacterRect(0).height() < lineHeight);
        QCOMPARE(box->font().pointSizeF(), 9.75);
    }

    // Ctrl+A, like a mouse selection, sets the primary selection where there is one.
    void selectAllSetsThePrimarySelection() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection()) {
            QSKIP("this platform has no primary selection");
        }
        auto box = ShownBox("12+3\r\n=\r\n15");
        QTest::keySequence(box.get(), QKeySequence::SelectAll);
        QCOMPARE(clipboard->text(QClipboard::Selection), QString("12+3\n=\n15"));
    }
};

QTEST_MAIN(RichTextBoxInputTest)
#include "tst_RichTextBoxInput.moc"
