// The main window as it appears at start: its frame, every control's place, caption and kind,
// the hidden controls, the fonts and colours, and the tab order.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include "Twips.h"
#include "WindowTestSupport.h"

namespace {

// One row describes one control. The name is its object name, the kind is its exact class name,
// and the caption is UTF-8 text.
struct ControlRow {
    const char* name;
    const char* kind;
    const char* caption;
    int left, top, width, height;  // twips
    bool visible;
};

// In tab order, 0 to 41.
const ControlRow Controls[] = {
    {"lblInput", "QLabel", "Input:", 120, 120, 495, 255, true},
    {"txtInput", "TextBox", "", 120, 360, 4935, 285, true},
    {"lblOutput", "QLabel", "Output:", 120, 840, 615, 255, true},
    {"txtOutput", "TextBox", "", 120, 1080, 1600, 285, true},
    {"cmdRecip", "QPushButton", "1 / x", 960, 1560, 735, 375, true},
    {"cmdLog", "QPushButton", "Log", 1800, 1560, 735, 375, true},
    {"cmdLn", "QPushButton", "Ln", 2640, 1560, 735, 375, true},
    {"cmdSqr", "QPushButton", "Sqr", 120, 1560, 735, 375, true},
    {"cmdBackspace", "QPushButton", "Bksp", 4320, 1560, 735, 375, true},
    {"cmdToFraction", "QPushButton", "> Frac", 4200, 4200, 495, 255, false},
    {"cmdNum7", "QPushButton", "7", 960, 2040, 735, 375, true},
    {"cmdNum8", "QPushButton", "8", 1800, 2040, 735, 375, true},
    {"cmdNum9", "QPushButton", "9", 2640, 2040, 735, 375, true},
    {"cmdMinusOrNeg", "QPushButton", "-", 3480, 2040, 735, 375, true},
    {"cmdTimes", "QPushButton", "\u00d7", 4320, 2040, 735, 375, true},
    {"cmdOpenPar", "QPushButton", "(", 120, 2040, 735, 375, true},
    {"cmdNum4", "QPushButton", "4", 960, 2520, 735, 375, true},
    {"cmdNum5", "QPushButton", "5", 1800, 2520, 735, 375, true},
    {"cmdNum6", "QPushButton", "6", 2640, 2520, 735, 375, true},
    {"cmdPlus", "QPushButton", "+", 3480, 2520, 735, 375, true},
    {"cmdDividedBy", "QPushButton", "\u00f7", 4320, 2520, 735, 375, true},
    {"cmdClosedPar", "QPushButton", ")", 120, 2520, 735, 375, true},
    {"cmdNum1", "QPushButton", "1", 960, 3000, 735, 375, true},
    {"cmdNum2", "QPushButton", "2", 1800, 3000, 735, 375, true},
    {"cmdNum3", "QPushButton", "3", 2640, 3000, 735, 375, true},
    {"cmdPercent", "QPushButton", "%", 3480, 3000, 735, 375, true},
    {"cmdEquals", "QPushButton", "=", 4320, 3000, 735, 855, true},
    {"cmdInt", "QPushButton", "Int", 120, 3000, 735, 375, true},
    {"cmdNum0", "QPushButton", "0", 960, 3480, 735, 375, true},
    {"cmdDecPoint", "QPushButton", ".", 1800, 3480, 735, 375, true},
    {"cmdRound", "QPushButton", "Round", 2640, 3480, 735, 375, true},
    {"cmdPi", "QPushButton", "Pi", 3480, 3480, 735, 375, true},
    {"Command1", "QPushButton", "Print", 1680, 4060, 1815, 320, true},
    {"lblDRG", "QLabel", "DEG", 4920, 5760, 495, 255, false},
    {"cmdClear", "QPushButton", "Clear", 3480, 1560, 735, 375, true},
    {"Command2", "QPushButton", "Exit", 120, 3480, 735, 375, true},
    {"Text1", "TextBox", "", 3300, 1080, 1725, 300, true},
    {"Command3", "QPushButton", "GT", 2600, 1090, 615, 290, true},
    {"list1", "RichTextBox", "", 5280, 360, 2895, 4000, true},
    {"Command4", "QPushButton", "Command4", 4920, 4080, 75, 195, false},
    {"txtdec", "TextBox", "", 3720, 4080, 150, 285, false},
    {"Check1", "QCheckBox", "2 decimals", 160, 4080, 1225, 195, true},
};

// A check box is a button too, so the first branch covers it. The last line casts without a check
// and relies on every remaining control being a RichTextBox, so a new kind of control needs its
// own branch above it.
QString Caption(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        return box->text();
    }
    return static_cast<RichTextBox*>(control)->Text();
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void window() {
        auto w = StartedWindow();
        QCOMPARE(w->windowTitle(), QString("Quorvane"));
        QCOMPARE(w->size(), QSize(554, 308));
        // Equal minimum and maximum sizes mean that the window can't be resized, which is also why
        // it has no maximise button.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        // The available geometry leaves out taskbars and docks, so the window is centred in the
        // free part of the screen and not on the whole of it.
        QCOMPARE(w->geometry().center(), w->screen()->availableGeometry().center());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 192, 192));
        // families() gives the font that was asked for, not the one the system found for it, so
        // this holds on a machine without that font.
        QCOMPARE(w->font().families().value(0), QString("MS Sans Serif"));
        QCOMPARE(w->font().pointSizeF(), 8.25);
        QVERIFY(!w->font().bold());
        const QList<QSize> iconSizes = w->windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(32, 32)));
        QVERIFY(iconSizes.contains(QSize(16, 16)));
    }

    void controls_data() {
        QTest::addColumn<int>("row");
        for (const ControlRow& row : Controls) {
            // The row's index comes from its address within the array, so the data column can be a
            // plain int. The control's name serves as the row name.
            QTest::newRow(row.name) << int(&row - Controls);
        }
    }
    void controls() {
        QFETCH(int, row);
        const ControlRow& expected = Controls[row];
        auto w = StartedWindow();
        QWidget* control = Find(*w, expected.name);
        // A direct child of the window has its geometry in window coordinates, which is what the
        // table's positions mean.
        QCOMPARE(control->parentWidget(), w.get());
        // Compares the text of the two names. A wrong kind ends the row here, before Caption can
        // reach its unchecked cast.
        QCOMPARE(control->metaObject()->className(), expected.kind);
        QCOMPARE(Caption(control), QString::fromUtf8(expected.caption));
        // Each of the four values is converted from twips on its own, so the width is the
        // converted width and not the difference of two converted edges.
        QCOMPARE(control->geometry(), QRect(Pixels(expected.left), Pixels(expected.top),
                                            Pixels(expected.width), Pixels(expected.height)));
        QCOMPARE(control->isVisible(), expected.visible);
        if (!expected.visible) {
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            // Nothing can be clicked where a hidden control would lie.
            const QPoint centre = control->geometry().center();
            // A hidden control can lie outside the window, where there is nothing to look up.
            // "lblDRG" starts at 5760 twips, far below the 4380 where the lowest visible control,
            // "Command1", ends.
            if (w->rect().contains(centre)) {
                QVERIFY(w->childAt(centre) != control);
            }
        }
        // The other checks start from the table and would miss a control that isn't in it.
        // Counting the direct children catches an extra one, and widgets nested inside a control
        // don't count.
        QCOMPARE(w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 qsizetype(std::size(Controls)));
    }

    // Tab from the input box visits every visible control that takes the focus, in tab order,
    // and comes back round; the labels and the hidden controls are passed over.
    void tabOrder() {
        auto w = StartedWindow();
        QStringList expected;
        for (const ControlRow& row : Controls) {
            // "txtOutput" stays in the list: it is locked, but it still takes the focus so that
            // its text can be selected and copied.
            if (row.visible && QString(row.kind) != "QLabel") {
                expected << row.name;
            }
        }
        // The list starts with "txtInput", the first visible control that isn't a label. Adding it
        // again at the end checks the step that closes the round.
        expected << "txtInput";
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Starts at 1 because the control focused at the start is already in the list. 36 controls
        // and the return make 37 entries and so 36 presses. Each key goes to the control that has
        // the focus, so "list1" must pass Tab on and not insert it.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void designValues() {
        auto w = StartedWindow();
        QCOMPARE(Find<QPushButton>(*w, "cmdRound")->toolTip(),
                 QString(">RoundTo([how many decimal places?])"));
        // The window's own font isn't bold, so these controls must set it themselves.
        QVERIFY(Find(*w, "Command2")->font().bold());
        QVERIFY(Find(*w, "Check1")->font().bold());
        QLineEdit* total = Total(*w);
        QVERIFY(total->font().bold());
        QCOMPARE(total->palette().color(QPalette::Base), QColor(0, 0, 0));
        QCOMPARE(total->palette().color(QPalette::Text), QColor(128, 255, 128));
        QCOMPARE(Find(*w, "list1")->font().pointSizeF(), 9.75);
        QCOMPARE(Find(*w, "list1")->font().families().value(0), QString("MS Sans Serif"));
        // A label doesn't paint its background unless this is on, so the grey in its palette would
        // have no effect without it.
        QVERIFY(Find(*w, "lblInput")->autoFillBackground());
        QCOMPARE(Find(*w, "lblInput")->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(Find<QLabel>(*w, "lblDRG")->alignment(), Qt::AlignCenter);
    }

    // "2 decimals" is light grey all over, behind its caption as well: apart from its tick box,
    // every pixel is the grey or the darker ink of the caption drawn on it.
    void decimalsOptionIsGreyAllOver() {
        auto w = StartedWindow();
        auto* check = Find<QCheckBox>(*w, "Check1");
        // grab() paints the widget into an image, so the test sees the colours really drawn and
        // not just those set in the palette.
        const QImage shown = check->grab().toImage();
        QStyleOptionButton option;
        // Fills in the widget's rectangle and state. The style works out the places of the tick
        // box and the caption from these, so they fit whichever style is running.
        option.initFrom(check);
        const QRect tickBox =
            check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        const QRect caption =
            check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        QVERIFY(!caption.isEmpty());
        const QColor grey(192, 192, 192);
        // The check for lighter pixels alone would also pass if the box were drawn black all over.
        // Counting the exact grey behind the caption rules that out.
        int greyInCaption = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The tick box has the style's own colours, often white inside, so its pixels are
                // left out.
                if (tickBox.contains(x, y)) {
                    continue;
                }
                const QColor pixel = shown.pixelColor(x, y);
                // One channel above 192 is enough to fail, as with white at 255 in all three.
                // Darker shades pass, because the smoothed edges of the letters lie between the
                // ink and the grey.
                if (pixel.red() > 192 || pixel.green() > 192 || pixel.blue() > 192) {
                    QFAIL(qPrintable(QString("pixel (%1, %2) is %3, lighter than the grey")
                                         .arg(x)
                                         .arg(y)
                                         .arg(pixel.name())));
                }
                // The condition counts as 1 or 0, so this adds one for each pixel of exactly the
                // grey within the caption.
                greyInCaption += caption.contains(x, y) && pixel == grey;
            }
        }
        // Most of the caption's rectangle is its background.
        QVERIFY2(greyInCaption > caption.width() * caption.height() / 2,
                 qPrintable(QString::number(greyInCaption)));
    }

    void startState() {
        auto w = StartedWindow();
        QVERIFY(Input(*w)->hasFocus());
        QVERIFY(Input(*w)->text().isEmpty());
        QVERIFY(Output(*w)->text().isEmpty());
        QVERIFY(Total(*w)->text().isEmpty());
        QVERIFY(History(*w).isEmpty());
        QVERIFY(Find<QCheckBox>(*w, "Check1")->isChecked());
        QCOMPARE(Find<QLabel>(*w, "lblDRG")->text(), QString("DEG"));
    }

    // The output box is locked; the running total box takes typing.
    void typingIntoOutputAndTotal() {
        auto w = StartedWindow();
        // The keys are sent to the box itself, so it is the box that has to refuse them, whether
        // or not a user would get the focus there.
        Type(Output(*w), "9");
        QVERIFY(Output(*w)->text().isEmpty());
        Type(Total(*w), "10");
        QCOMPARE(Total(*w)->text(), QString("10"));
    }

    // Minimising and restoring keep every value.
    void minimiseAndRestore() {
        auto w = StartedWindow();
        Type(Input(*w), "2+3");
        w->showMinimized();
        w->showNormal();
        // The text was typed but not evaluated, so this shows that unfinished input survives too.
        // The size is checked again because restoring a window sets its geometry anew.
        QCOMPARE(Input(*w)->text(), QString("2+3"));
        QCOMPARE(w->size(), QSize(554, 308));
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_Layout.moc"
