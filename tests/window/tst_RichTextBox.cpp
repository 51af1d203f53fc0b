// The history's rich-text box: its whole text reads back exactly as written, and appending a
// piece gives the same text and the same view as replacing the whole text.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "RichTextBox.h"

namespace {

// A document has at least one block, so an empty box gives one empty string, and a break at the
// end of the text gives an empty last paragraph.
QStringList Paragraphs(const RichTextBox& box) {
    QStringList paragraphs;
    for (QTextBlock b = box.Document().begin(); b.isValid(); b = b.next()) {
        paragraphs << b.text();
    }
    return paragraphs;
}

}  // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void appendEqualsReplace_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("history entry") << QStringList{"2+3", "\r\n=", "\r\n5.00", "\r\n*\r\n"}
                                       << QStringList{"2+3", "=", "5.00", "*", ""};
        // The CR follows a complete CRLF and so is a break of its own, giving the empty paragraph.
        // The "7" comes after no break and continues the line of "*".
        QTest::newRow("grand total after an entry")
            << QStringList{"1\r\n", "\r5 GT", "\r\n*", "7"} << QStringList{"1", "", "5 GT", "*7"};
        // The CR already ends the paragraph when the first piece arrives; the LF that opens the
        // next piece belongs to it and must not add another.
        QTest::newRow("CRLF split over two pieces")
            << QStringList{"a\r", "\nb"} << QStringList{"a", "b"};
        QTest::newRow("lone CR, lone LF, CR CRLF")
            << QStringList{"a\rb", "\nc\r\r\nd"} << QStringList{"a", "b", "c", "", "d"};
        QTest::newRow("empty pieces") << QStringList{"", "x", "", "\r"} << QStringList{"x", ""};
        QTest::newRow("nothing") << QStringList{} << QStringList{""};
    }
    void appendEqualsReplace() {
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, paragraphs);
        RichTextBox appended;
        RichTextBox replaced;
        for (const QString& piece : pieces) {
            appended.AppendText(piece);
            // Rewrites the whole text for each piece, giving the result that AppendText() has to
            // match.
            replaced.SetText(replaced.Text() + piece);
        }
        // The text keeps its CR and LF characters exactly as written, although the document holds
        // only paragraphs.
        QCOMPARE(appended.Text(), pieces.join(QString()));
        QCOMPARE(replaced.Text(), appended.Text());
        QCOMPARE(Paragraphs(appended), paragraphs);
        QCOMPARE(Paragraphs(replaced), paragraphs);
    }

    void replaceAndEmpty() {
        RichTextBox box;
        box.SetText("old\r\ntext");
        box.SetText("new");
        QCOMPARE(box.Text(), QString("new"));
        QCOMPARE(Paragraphs(box), QStringList{"new"});
        // A null string empties the document as well as the stored text.
        box.SetText(QString());
        QVERIFY(box.Text().isEmpty());
        QVERIFY(box.Document().isEmpty());
    }

    // The box shows its text in its own font, and the user cannot change it.
    void fontAndReadOnly() {
        RichTextBox box;
        QFont font("DejaVu Sans");
        font.setPointSizeF(9.75);
        box.setFont(font);
        box.AppendText("1");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The keys go to the box itself once it is on screen, so an unchanged "1" shows that it
        // ignores typing.
        QTest::keyClicks(&box, "abc");
        QCOMPARE(box.Text(), QString("1"));
        // The size set on the widget must reach the document, whose default font is used for text
        // without a format of its own.
        QCOMPARE(box.Document().defaultFont().pointSizeF(), 9.75);
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "tst_RichTextBox.moc"
