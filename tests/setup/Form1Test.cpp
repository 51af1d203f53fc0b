// The setup window as its user sees it: caption, frame, size and place on the screen, the
// "Setup" button with its font and the focus, and the picture, at every window size.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "Form1.h"

namespace {

struct ControlPlace {
    const char* name;
    QRect geometry;  // in pixels, at 15 twips a pixel
};

// Positions are relative to the parent widget. A width of 145 pixels corresponds to 2175 twips.
const ControlPlace ControlPlaces[] = {
    {"Command1", QRect(48, 88, 145, 27)},
    {"Image1", QRect(232, 48, 169, 102)},
};

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        form = std::make_unique<setup::Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void windowAsShown() {
        QCOMPARE(form->windowTitle(), QString("Quorvane Setup"));
        QCOMPARE(form->size(), QSize(438, 207));
        QVERIFY(form->windowIcon().isNull());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(form->minimumSize() != form->maximumSize());  // the user may resize it
        // QRect::center() works in whole pixels, so an odd difference in size can put the two
        // centres one pixel apart; hence the tolerance of 1.
        const QPoint offCentre =
            form->geometry().center() - form->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 1, "the window is not centred on the screen");
    }

    void setupButton() {
        auto* command1 = form->findChild<QPushButton*>("Command1");
        QVERIFY(command1 != nullptr);
        QCOMPARE(command1->text(), QString("Setup"));
        QCOMPARE(command1->font().family(), QString("Arial"));
        QCOMPARE(command1->font().pointSizeF(), 9.75);
        QVERIFY(command1->font().bold());
        QCOMPARE(QApplication::focusWidget(), command1);
        // The only control the keyboard reaches.
        QTest::keyClick(form.get(), Qt::Key_Tab);
        // Tab wraps around to the button only if nothing else in the window accepts keyboard
        // focus.
        QCOMPARE(QApplication::focusWidget(), command1);
    }

    void pictureAtItsOwnSize() {
        auto* image1 = form->findChild<QLabel*>("Image1");
        QVERIFY(image1 != nullptr);
        // Both images are brought to the same format, because a difference in alpha or pixel
        // format could make equal pictures compare as different.
        const QImage picture = image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(169, 102));
        // grab() takes a rectangle in the form's coordinates and geometry() is in the parent's, so
        // this relies on the label sitting directly in the form. Any scaling or covering of the
        // picture would show as a difference.
        const QImage shown =
            form->grab(image1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, picture);
    }

    // Qt Test pairs this table with the function of the same name without "_data" and runs that
    // function once per row.
    void controlsKeepTheirPlaces_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("as shown") << QSize(438, 207);
        QTest::newRow("enlarged") << QSize(900, 600);
        QTest::newRow("shrunk") << QSize(200, 100);
    }

    void controlsKeepTheirPlaces() {
        QFETCH(QSize, windowSize);
        form->resize(windowSize);
        // The window system may apply a resize later, so the size is polled until it matches,
        // before any control is measured.
        QTRY_COMPARE(form->size(), windowSize);
        for (const ControlPlace& place : ControlPlaces) {
            auto* control = form->findChild<QWidget*>(place.name);
            QVERIFY2(control != nullptr, place.name);
            QCOMPARE(control->geometry(), place.geometry);
            // isVisible() does not depend on clipping: at 200 by 100 the picture, starting at x
            // 232, lies wholly outside the window and still counts as visible.
            QVERIFY(control->isVisible());
        }
    }

  private:
    std::unique_ptr<setup::Form1> form;
};

// The macro supplies a main() with a QApplication, which widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
