// The history box lays its lines out as Qt lays them: for a seeded corpus of paragraphs in many
// scripts, at several widths, a shown box breaks, places, aligns and sizes its lines exactly as
// Qt's own QTextLayout with WrapAtWordBoundaryOrAnywhere does in the same font and width, and no
// line's ink passes the margin.
#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextLayout>

#include "RichTextBox.h"
#include "ShownHistoryBox.h"

namespace {

constexpr int Margin = 4;  // the box's margin around its text

// Pieces of history text in the scripts and forms a paragraph may hold.
const QStringList Words{
    "12345",
    "+",
    "Sqr(16)",
    "=",
    "6.00",
    "****************",
    "WAWAWAVA",
    "Report",
    "\t",
    "\t\t",
    "   ",
    QString::fromUtf8("שלום"),
    QString::fromUtf8("עולם"),
    QString::fromUtf8("مرحبا"),
    QString::fromUtf8("بالعالم"),
    QString::fromUtf8("حسابات"),
    QString::fromUtf8("中文字符计算器"),
    QString::fromUtf8("日本語"),
    QString::fromUcs4(U"\U0001F600"),
    QString::fromUcs4(U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"),
    QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467"),
    QString::fromUcs4(U"\U0001F44D\U0001F3FD"),
    QString::fromUtf8("e\u0301a\u0308o\u0323\u0302"),
    QString("1+").repeated(40) + "1",
};

// A paragraph of random pieces, joined by a blank, by nothing or by a tab.
QString Paragraph(QRandomGenerator& random) {
    QString paragraph;
    const int pieces = 1 + random.bounded(30);
    for (int i = 0; i < pieces; ++i) {
        paragraph += Words[random.bounded(static_cast<int>(Words.size()))];
        const int join = random.bounded(6);
        paragraph += join < 4 ? QString(" ") : join == 4 ? QString() : QString("\t");
    }
    return paragraph;
}

struct QtLine {
    int start;
    int length;
    int height;
};

// The lines of Qt's own layout of text at width on device, leading included as a text view
// includes it.
QList<QtLine> QtLines(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Its direction Qt's own, from the text; aligned to that side, as a text view aligns it.
    option.setAlignment(QStyle::visualAlignment(
        layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, Qt::AlignLeft));
    layout.setTextOption(option);
    QList<QtLine> lines;
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines.append({line.textStart(), line.textLength(), static_cast<int>(line.height())});
    }
    layout.endLayout();
    return lines;
}

}  // namespace

class RichTextBoxLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void linesAsQtLaysThem_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<uint>("seed");
        for (const int width : {60, 121, 193, 320}) {
            for (const uint seed : {1u, 2u, 3u}) {
                QTest::addRow("width %d, seed %u", width, seed) << width << seed;
            }
        }
    }
    void linesAsQtLaysThem() {
        QFETCH(int, width);
        QFETCH(uint, seed);
        auto box = ShownBox(width);
        box->clearFocus();  // the caret is not Qt's layout's to draw
        QRandomGenerator random(seed);
        for (int sample = 0; sample < 25; ++sample) {
            const QString paragraph = Paragraph(random);
            box->SetText(paragraph);
            QApplication::processEvents();  // the scroll bar shows or hides
            const qreal wrapWidth = box->viewport()->width() - 2 * Margin;
            QTextLayout layout(paragraph, BoxFont(), box->viewport());
            const QList<QtLine> expected = QtLines(layout, wrapWidth);
            const QString where = QString("sample %1: %2").arg(sample).arg(paragraph);
            QVERIFY2(box->LineCount() == expected.size(), qPrintable(where));
            const int firstTop = box->CharacterRect(0).top();
            for (int i = 0; i < expected.size(); ++i) {
                const LineSpan span = box->Line(i);
                const QtLine& line = expected[i];
                const QString at = QString("%1, line %2").arg(where).arg(i);
                QVERIFY2(span.start == line.start && span.end == line.start + line.length,
                         qPrintable(at));
                // Placed as Qt places it, as tall as Qt makes it.
                const QRect shown = box->CharacterRect(line.start);
                QVERIFY2(shown.top() - firstTop == static_cast<int>(layout.lineAt(i).y()) &&
                             shown.height() == line.height,
                         qPrintable(at));
                // No ink past the wrap width, blanks hanging past the end aside; a cluster
                // wider than the whole line stands alone on it.
                QVERIFY2(layout.lineAt(i).naturalTextWidth() <= wrapWidth || line.length <= 11,
                         qPrintable(at));
            }
            // Drawn as Qt draws its layout, each line aligned to its paragraph's side, page by
            // page. Not a line with a tab, or after one: Qt draws a tab at the width that its line
            // breaking last measured for it, at the end of the line before, which can carry the
            // rest of the line past the width it was wrapped at, and places hanging blanks after
            // it as that width says; the view draws a tab at the width it has where it stands.
            QScrollBar* bar = box->verticalScrollBar();
            for (int page = 0;; page += box->viewport()->height()) {
                bar->setValue(page);
                const QImage drawn = box->viewport()->grab().toImage();
                QImage expectedImage(drawn.size(), drawn.format());
                expectedImage.fill(box->viewport()->palette().color(QPalette::Base));
                {
                    QPainter painter(&expectedImage);
                    painter.setPen(box->palette().color(QPalette::Text));
                    layout.draw(&painter, QPointF(Margin, Margin - bar->value()));
                }
                for (int i = 0; i < expected.size(); ++i) {
                    const QTextLine line = layout.lineAt(i);
                    const QTextLine before = layout.lineAt(std::max(0, i - 1));
                    if (paragraph
                            .mid(before.textStart(),
                                 line.textStart() + line.textLength() - before.textStart())
                            .contains(u'\t')) {
                        continue;
                    }
                    const int top = Margin - bar->value() + static_cast<int>(line.y());
                    for (int y = std::max(0, top);
                         y < std::min<int>(drawn.height(), top + line.height()); ++y) {
                        for (int x = 0; x < drawn.width(); ++x) {
                            // The message is made only for a pixel that differs.
                            if (drawn.pixel(x, y) != expectedImage.pixel(x, y)) {
                                QFAIL(qPrintable(QString("%1: line %2 at %3,%4")
                                                     .arg(where)
                                                     .arg(i)
                                                     .arg(x)
                                                     .arg(y)));
                            }
                        }
                    }
                }
                if (bar->value() == bar->maximum()) {
                    break;
                }
            }
        }
    }

    // A short line of plain ASCII, the history's usual line, breaks as Qt breaks it at every width
    // around its own, kerning and tab stops included, whether it fits or not.
    void shortPlainLinesAsQtLaysThem_data() {
        QTest::addColumn<QString>("line");
        for (const char* line : {"12+34", "46.00", "****************", "WAWAVATAWAVA AVAWA",
                                 "12\t+\t34", "Sqr(16) + 1/x = 4.25", "1 GT", "   =   "}) {
            QTest::newRow(line) << QString(line);
        }
    }
    void shortPlainLinesAsQtLaysThem() {
        QFETCH(QString, line);
        auto box = ShownBox(line);
        QApplication::processEvents();  // the scroll bar shows or hides
        const QFontMetricsF metrics(BoxFont(), box->viewport());
        const int natural = static_cast<int>(metrics.horizontalAdvance(line));
        const int frame = box->width() - box->viewport()->width();
        for (int wrapWidth = std::max(1, natural * 3 / 4); wrapWidth <= natural * 5 / 4 + 90;
             ++wrapWidth) {
            box->resize(wrapWidth + 2 * Margin + frame, box->height());
            QTextLayout layout(line, BoxFont(), box->viewport());
            const QList<QtLine> expected = QtLines(layout, wrapWidth);
            const QString at = QString("width %1").arg(wrapWidth);
            QVERIFY2(box->LineCount() == expected.size(), qPrintable(at));
            for (int i = 0; i < expected.size(); ++i) {
                QVERIFY2(box->Line(i).start == expected[i].start &&
                             box->Line(i).end == expected[i].start + expected[i].length,
                         qPrintable(at));
            }
        }
    }

    // A pasted tab-separated row wraps at Qt's tab stops, and nothing is drawn past the margin.
    void tabRowStaysInsideTheBox() {
        auto box = ShownBox(193);
        box->SetText("12\t+\t34\t+\t56\t+\t78\t+\t90");
        QVERIFY(box->LineCount() > 1);
        const QImage shown = box->viewport()->grab().toImage();
        const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = shown.width() - Margin; x < shown.width(); ++x) {
                QVERIFY2(shown.pixel(x, y) == background,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(shown.pixel(Margin + 2, Margin + 8) != background ||
                shown.pixel(Margin + 4, Margin + 8) != background);
    }
};

QTEST_MAIN(RichTextBoxLayoutTest)
#include "tst_RichTextBoxLayout.moc"
