// The start of the program: the component registration, the date test with its picture window,
// and component modules that are missing or lack the entry.
#include <dlfcn.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "ComponentLoader.h"
#include "Form1.h"
#include "WindowTestSupport.h"

namespace {

quorvane::Form1* ShownPictureWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* picture = qobject_cast<quorvane::Form1*>(w);
            picture != nullptr && picture->isVisible()) {
            return picture;
        }
    }
    return nullptr;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void dateTest_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("picture");
        for (int day = 1; day <= 31; ++day) {
            QTest::addRow("day %d", day) << day << (day % 5 == 0);
        }
    }
    // Registration first, then the date; on the 5th, 10th, ... 30th the picture window comes
    // first and the main window is shown only after its "X" was clicked.
    void dateTest() {
        QFETCH(int, day);
        QFETCH(bool, picture);
        QStringList calls;
        frmMainServices services;
        services.RegisterComponent = [&] { calls << "register"; };
        services.Today = [&] {
            calls << "date";
            return QDate(2026, 1, day);
        };
        frmMain window(services);
        bool pictureShown = false;
        bool mainHiddenMeanwhile = false;
        QTimer::singleShot(0, [&] {
            quorvane::Form1* shown = ShownPictureWindow();
            if (shown == nullptr) {
                return;
            }
            pictureShown = true;
            mainHiddenMeanwhile = !window.isVisible();
            QTest::mouseClick(shown->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        window.Start();
        QCOMPARE(calls, (QStringList{"register", "date"}));
        QVERIFY(window.isVisible());
        QCOMPARE(pictureShown, picture);
        QCOMPARE(mainHiddenMeanwhile, picture);
        QVERIFY(ShownPictureWindow() == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(Input(window)->hasFocus());
    }

    // The picture window fits its picture with the border; "X" lies over its top left corner;
    // the other button is out of sight; clicking the picture does nothing.
    void pictureWindow() {
        quorvane::Form1 picture;
        auto* image = picture.findChild<QLabel*>("Image1");
        auto* close = picture.findChild<QPushButton*>("Command1");
        auto* hidden = picture.findChild<QPushButton*>("Command2");
        QRect shownGeometry;
        QWidget* atTheX = nullptr;
        bool focusOnHidden = false;
        bool openAfterPictureClick = false;
        QTimer::singleShot(0, [&] {
            shownGeometry = picture.geometry();
            atTheX = picture.childAt(close->geometry().center());
            focusOnHidden = picture.focusWidget() == hidden;
            QTest::mouseClick(image, Qt::LeftButton);
            openAfterPictureClick = picture.isVisible();
            QTest::mouseClick(close, Qt::LeftButton);
        });
        picture.ShowModal();
        QVERIFY(!picture.isVisible());
        QCOMPARE(shownGeometry.size(), QSize(689, 365));
        // Centred to the pixel: an odd size leaves half a pixel to one side.
        QVERIFY((shownGeometry.center() - picture.screen()->availableGeometry().center())
                    .manhattanLength() <= 2);
        QVERIFY(picture.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(image->geometry(), QRect(0, 0, 689, 365));
        QCOMPARE(image->pixmap().size(), QSize(685, 361));
        QCOMPARE(image->contentsRect(), QRect(2, 2, 685, 361));
        QCOMPARE(close->text(), QString("X"));
        QCOMPARE(close->geometry(), QRect(16, 5, 31, 20));
        QCOMPARE(atTheX, close);
        QCOMPARE(hidden->pos(), QPoint(400, 365 + 67));
        QVERIFY(!QRect(QPoint(0, 0), shownGeometry.size()).intersects(hidden->geometry()));
        QVERIFY(focusOnHidden);
        QVERIFY(openAfterPictureClick);
    }

    void componentLoader_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("registered");
        QTest::newRow("the component beside the program") << RichTextComponentFile << true << true;
        QTest::newRow("missing module") << "NOSUCH32.OCX" << false << false;
        QTest::newRow("module without the entry") << COMPONENT_WITHOUT_ENTRY << true << false;
    }
    // Looked for beside the program; a module once loaded stays, whether or not it has the entry.
    void componentLoader() {
        QFETCH(QString, module);
        QFETCH(bool, loaded);
        QFETCH(bool, registered);
        const std::optional<std::int32_t> status = CallDllRegisterServer(module.toLatin1());
        QCOMPARE(status.has_value(), registered);
        if (registered) {
            QCOMPARE(*status, 0);
        }
        const QByteArray path =
            QFile::encodeName(QCoreApplication::applicationDirPath() + '/' + module);
        QCOMPARE(dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD) != nullptr, loaded);
    }

    // A start without the component module shows the same window as any other start.
    void missingComponent() {
        frmMainServices services = OrdinaryDay();
        services.RegisterComponent = [] { CallDllRegisterServer("NOSUCH32.OCX"); };
        auto w = StartedWindow(services);
        QVERIFY(w->isVisible());
        QVERIFY(Input(*w)->hasFocus());
        Type(Input(*w), "2+3");
        Click(*w, "cmdEquals");
        QCOMPARE(Output(*w)->text(), QString("5.00"));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_Startup.moc"
