// The history's rich-text box: its whole text reads back exactly as written, appending a piece
// gives the same text and the same view as replacing the whole text, its own writes are the only
// way in, and its view wraps, scrolls, selects and copies as a multi-line text box does.
#include <QClipboard>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "RichTextBox.h"
#include "ShownHistoryBox.h"

namespace {

// Any of the text widget's own writes, which would change the view behind the box's text.
template <class Box>
concept WritableAround = requires(Box& box, const QString& text) {
    box.setText(text);
}
|| requires(Box& box, const QString& text) {
    box.setPlainText(text);
}
|| requires(Box& box, const QString& text) {
    box.append(text);
}
|| requires(Box& box, const QString& text) {
    box.insertPlainText(text);
}
|| requires(Box& box, const QString& text) {
    box.setHtml(text);
}
|| requires(Box& box) {
    box.clear();
}
|| requires(Box& box) {
    box.document();
}
|| requires(Box& box) {
    box.textCursor();
};
static_assert(WritableAround<QTextEdit>, "the check sees the text widget's own writes");
static_assert(!WritableAround<RichTextBox>, "SetText and AppendText are the only ways in");

const QString Sum = QString("1+").repeated(10000) + "1";

}  // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void appendEqualsReplace_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("history entry") << QStringList{"2+3", "\r\n=", "\r\n5.00", "\r\n*\r\n"}
                                       << QStringList{"2+3", "=", "5.00", "*", ""};
        QTest::newRow("grand total after an entry")
            << QStringList{"1\r\n", "\r5 GT", "\r\n*", "7"} << QStringList{"1", "", "5 GT", "*7"};
        QTest::newRow("CRLF split over two pieces")
            << QStringList{"a\r", "\nb"} << QStringList{"a", "b"};
        QTest::newRow("lone CR, lone LF, CR CRLF")
            << QStringList{"a\rb", "\nc\r\r\nd"} << QStringList{"a", "b", "c", "", "d"};
        QTest::newRow("empty pieces") << QStringList{"", "x", "", "\r"} << QStringList{"x", ""};
        QTest::newRow("LF after an empty line")
            << QStringList{"a\r\n", "\r", "\n", "\n"} << QStringList{"a", "", "", ""};
        QTest::newRow("nothing") << QStringList{} << QStringList{""};
    }
    void appendEqualsReplace() {
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, lines);
        RichTextBox appended;
        RichTextBox replaced;
        for (const QString& piece : pieces) {
            appended.AppendText(piece);
            replaced.SetText(replaced.Text() + piece);
        }
        QCOMPARE(appended.Text(), pieces.join(QString()));
        QCOMPARE(replaced.Text(), appended.Text());
        QCOMPARE(appended.ShownLines(), lines);
        QCOMPARE(replaced.ShownLines(), lines);
    }

    // Random writes into a narrow box, where appending extends wrapped lines, completes a CRLF
    // split over two writes, starts new lines, decides a paragraph's direction late and joins
    // letters across a line's start: the view matches replacing the whole text.
    void randomAppendsWrapAsReplacing_data() {
        QTest::addColumn<uint>("seed");
        for (uint seed : {1u, 2u, 3u, 4u, 5u}) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    void randomAppendsWrapAsReplacing() {
        QFETCH(uint, seed);
        const QStringList pool{"1+2",
                               " ",
                               "\r",
                               "\n",
                               "\r\n",
                               "=",
                               "****************",
                               QString("12345+").repeated(9),
                               "Sqr(16) ",
                               "\u00e9\u0301",
                               QString::fromUcs4(U"\U0001F600"),
                               "\t",
                               QString::fromUtf8("שלום "),
                               QString::fromUtf8("مرحبا"),
                               QString(700, u' ')};
        QRandomGenerator random(seed);
        RichTextBox appended;
        RichTextBox replaced;
        appended.resize(90, 100);
        replaced.resize(90, 100);
        for (int step = 0; step < 300; ++step) {
            const QString piece =
                pool[random.bounded(static_cast<int>(pool.size()))].repeated(1 + random.bounded(3));
            appended.AppendText(piece);
            replaced.SetText(replaced.Text() + piece);
            QVERIFY2(appended.ShownLines() == replaced.ShownLines(),
                     qPrintable(QString("seed %1, step %2").arg(seed).arg(step)));
        }
        QCOMPARE(appended.Text(), replaced.Text());
        QVERIFY(appended.ShownLines().size() > 100);
    }

    // A view too narrow for any character still shows all of the text, a cluster a line.
    void viewWithoutRoom_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("sum") << QString("12+34");
        QTest::newRow("marks and flags")
            << QString::fromUcs4(U"e\u0301\U0001F1E9\U0001F1EA\u200B\u200B");
        QTest::newRow("Arabic") << QString::fromUtf8("مرحبا بالعالم");
    }
    void viewWithoutRoom() {
        QFETCH(QString, text);
        auto box = ShownBox(2);
        box->SetText(text);
        QVERIFY(box->LineCount() >= 2);
        QCOMPARE(box->ShownLines().join(QString()), text);
    }

    void replaceAndEmpty() {
        RichTextBox box;
        box.SetText("old\r\ntext");
        box.SetText("new");
        QCOMPARE(box.Text(), QString("new"));
        QCOMPARE(box.ShownLines(), QStringList{"new"});
        box.SetText(QString());
        QVERIFY(box.Text().isEmpty());
        QCOMPARE(box.ShownLines(), QStringList{""});
    }

    // A long line wraps inside the box's width in the box's font, breaking at the spaces
    // between words, and anywhere in a word longer than the line; the text stays whole.
    void longLinesWrapInsideTheBox_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("wordsWhole");
        QTest::newRow("one unbroken sum") << Sum << false;
        QTest::newRow("words") << QString("Sqr(16) + 2 = 6.00 ").repeated(200) << true;
    }
    void longLinesWrapInsideTheBox() {
        QFETCH(QString, line);
        QFETCH(bool, wordsWhole);
        auto box = ShownBox();
        box->AppendText("1\r\n");
        box->AppendText(line);
        box->AppendText("\r\n=");
        QStringList shown = box->ShownLines();
        QVERIFY(shown.size() > 20);
        QCOMPARE(shown.takeFirst(), QString("1"));
        QCOMPARE(shown.takeLast(), QString("="));
        QCOMPARE(shown.join(QString()), line);
        const QFontMetricsF metrics(BoxFont());
        for (const QString& wrapped : shown) {
            QVERIFY2(metrics.horizontalAdvance(wrapped.trimmed()) <= box->viewport()->width(),
                     qPrintable(wrapped));
            QVERIFY(!wordsWhole || wrapped.endsWith(u' '));
        }
    }

    // After every write the view stands at the end of the text, with the vertical scroll bar.
    void writesScrollToTheEnd() {
        auto box = ShownBox();
        box->AppendText(Sum);
        QApplication::processEvents();
        const QScrollBar* bar = box->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 1000);
        QCOMPARE(bar->value(), bar->maximum());
        box->SetText("short\r\n");
        QApplication::processEvents();
        QVERIFY(!bar->isVisible());
    }

    // The box shows its text in its own font, and the user cannot change it.
    void fontAndReadOnly() {
        auto box = ShownBox();
        box->AppendText("1");
        QTest::keyClicks(box.get(), "abc");
        QTest::keyClick(box.get(), Qt::Key_Backspace);
        QCOMPARE(box->Text(), QString("1"));
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QCOMPARE(box->ShownLines(), QStringList{"1"});
    }

    // The user selects with the mouse or the keyboard and copies; line breaks copy as LF.
    void selectAndCopy() {
        auto box = ShownBox();
        box->SetText("12+3\r\n=\r\n15\r\n****************\r\n");
        const int lineHeight = QFontMetrics(BoxFont()).lineSpacing();
        QWidget* view = box->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, lineHeight / 2 + 4));
        QTest::mouseMove(view, QPoint(view->width() - 2, 2 * lineHeight + lineHeight / 2 + 4));
        QTest::mouseRelease(view, Qt::LeftButton, {},
                            QPoint(view->width() - 2, 2 * lineHeight + lineHeight / 2 + 4));
        QCOMPARE(box->SelectedText(), QString("12+3\n=\n15"));
        QTest::mouseDClick(view, Qt::LeftButton, {},
                           QPoint(3, 2 * lineHeight + lineHeight / 2 + 4));
        QCOMPARE(box->SelectedText(), QString("15"));
        box->setFocus();
        QTest::keySequence(box.get(), QKeySequence::SelectAll);
        QTest::keySequence(box.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12+3\n=\n15\n****************\n"));
        QCOMPARE(box->Text(), QString("12+3\r\n=\r\n15\r\n****************\r\n"));
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "tst_RichTextBox.moc"
