// The history box as assistive technology reads it through QAccessible: a read-only multi-line
// text with the read-only QTextEdit's role and states, whose characters, words, sentences and
// paragraphs are those of a QTextEdit holding the same text, whose lines are the box's shown
// lines, and whose every write, caret move and selection is told as an event.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <vector>

#include "RichTextBox.h"
#include "ShownHistoryBox.h"
#include "WindowTestSupport.h"

namespace {

using Boundary = QAccessible::TextBoundaryType;

struct Range {
    int start;
    int end;
    bool operator==(const Range&) const = default;
};

QByteArray Shown(const Range& range) {
    return QString("[%1, %2)").arg(range.start).arg(range.end).toUtf8();
}

char* toString(const Range& range) {
    return qstrdup(Shown(range).constData());
}

enum class Side { Before, At, After };

Range UnitOf(const QAccessibleTextInterface* text, Side side, int offset, Boundary type) {
    Range range{-9, -9};
    switch (side) {
        case Side::Before:
            text->textBeforeOffset(offset, type, &range.start, &range.end);
            break;
        case Side::At:
            text->textAtOffset(offset, type, &range.start, &range.end);
            break;
        case Side::After:
            text->textAfterOffset(offset, type, &range.start, &range.end);
            break;
    }
    return range;
}

QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr || accessible->textInterface() == nullptr) {
        qFatal("no accessible text for %s", widget->metaObject()->className());
    }
    return accessible;
}

// Whether offset falls inside a character of several code units (not inside a CRLF, which the
// text edit holds as one separator).
bool InsideCluster(const QString& text, int offset) {
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(offset);
    return offset > 0 && offset < text.size() && !clusters.isAtBoundary() &&
           !(text[offset] == u'\n' && text[offset - 1] == u'\r');
}

// A read-only QTextEdit holding the box's text; it makes a paragraph separator of each CRLF,
// lone CR and LF, so its offsets are the box's with each CRLF counted once.
class Oracle {
  public:
    explicit Oracle(const QString& text) : text_(text) {
        edit_.setReadOnly(true);
        edit_.setPlainText(text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            ours_.push_back(static_cast<int>(i));
            if (text.sliced(i).startsWith(u"\r\n")) {
                ++i;
            }
        }
        ours_.push_back(static_cast<int>(text.size()));
        for (int j = 0; j + 1 < static_cast<int>(ours_.size()); ++j) {
            for (int i = ours_[j]; i < ours_[j + 1]; ++i) {
                theirs_.push_back(j);
            }
        }
        theirs_.push_back(static_cast<int>(ours_.size()) - 1);
    }

    QAccessibleTextInterface* Text() { return Accessible(&edit_)->textInterface(); }
    QTextEdit& Edit() { return edit_; }

    // The unit at one of the box's offsets, in the box's offsets.
    Range At(int offset, Boundary type) {
        const Range theirs = UnitOf(Text(), Side::At, theirs_[offset], type);
        return {ours_[theirs.start], ours_[theirs.end]};
    }

    // The text's units, in order, as the text edit delimits them at the offsets between
    // clusters. Only paragraphs may be empty.
    std::vector<Range> Units(Boundary type) {
        std::vector<Range> units;
        for (int offset = 0; offset <= text_.size(); ++offset) {
            if (InsideCluster(text_, offset)) {
                continue;
            }
            const Range unit = At(offset, type);
            const bool counts = unit.start < unit.end || type == QAccessible::ParagraphBoundary;
            if (counts && (units.empty() || units.back() != unit)) {
                units.push_back(unit);
            }
        }
        return units;
    }

    int Size() const { return static_cast<int>(ours_.size()) - 1; }

  private:
    QString text_;
    QTextEdit edit_;
    std::vector<int> ours_;    // the box's offset of each of the text edit's
    std::vector<int> theirs_;  // the text edit's offset of each of the box's
};

// The unit before and the unit after a unit, among the units in order; an empty range at the
// text's edge where there is none.
Range Neighbour(const std::vector<Range>& units, Range unit, Side side, int size) {
    if (side == Side::Before) {
        Range before{0, 0};
        for (const Range& candidate : units) {
            if (candidate.start < unit.start) {
                before = candidate;
            }
        }
        return before;
    }
    for (const Range& candidate : units) {
        if (candidate.start >= unit.end && candidate != unit) {
            return candidate;
        }
    }
    return {size, size};
}

// What an event told, copied from it as it passed.
struct Told {
    QAccessible::Event type;
    QObject* object;
    int position = -1;  // where text changed, or where the selection starts
    int end = -1;       // where the selection ends
    int cursor = -1;
    QString removed;
    QString inserted;
};

std::vector<Told> told;

void Record(QAccessibleEvent* event) {
    Told t{event->type(), event->object(), -1, -1, -1, {}, {}};
    if (t.type == QAccessible::TextInserted) {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        t.position = inserted->changePosition();
        t.inserted = inserted->textInserted();
    } else if (t.type == QAccessible::TextUpdated) {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        t.position = updated->changePosition();
        t.removed = updated->textRemoved();
        t.inserted = updated->textInserted();
    } else if (t.type == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        t.position = selection->selectionStart();
        t.end = selection->selectionEnd();
    } else if (t.type != QAccessible::TextCaretMoved) {
        return;
    }
    // Every text event tells where the caret stands after it.
    t.cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    told.push_back(t);
}

// Texts with every kind of line break, blanks before, between and after words, sentences,
// separators, empty paragraphs and characters of several code units.
void AddTexts() {
    QTest::addColumn<QString>("text");
    QTest::newRow("history entries")
        << HistoryEntry("2+3", "5.00") + GrandTotalEntry("5.00") + HistoryEntry("Sqr(16) ", "4.00");
    QTest::newRow("CRLF, lone CR, LF, empty paragraphs")
        << QString("ab cd. Ef, gh!\r\nij  kl\rmn\n\nop\r\r\n\r\n qr");
    QTest::newRow("sentences and blanks")
        << QString("  Two sentences. Here is the second!  \r\nWhy? Because.\t\tTabs\r\n ");
    QTest::newRow("every separator") << QString(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\ x_y a..b");
    QTest::newRow("clusters") << QString("e\u0301t\u00e9 ") + QString::fromUcs4(U"\U0001F600") +
                                     " \u05E9\u05DC\u05D5\u05DD 1+2";
    QTest::newRow("ends with a break") << QString("1\r\n=\r\n");
    QTest::newRow("empty") << QString();
}

}  // namespace

class RichTextBoxAccessibleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Qt hands events to an update handler only while the platform's accessibility is
        // active, which a screen reader's bridge turns on and the offscreen platform never does.
        QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        told.clear();
        QAccessible::installUpdateHandler(Record);
    }
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    // The box is what the read-only text edit was to assistive technology, without the
    // editable-text interface: the box takes text from its own writes only.
    void roleStatesAndText() {
        const QString text = HistoryEntry("2+3", "5.00");
        auto box = ShownBox(text);
        Oracle oracle(text);
        QAccessibleInterface* ours = Accessible(box.get());
        QAccessibleInterface* theirs = Accessible(&oracle.Edit());
        QCOMPARE(ours->role(), QAccessible::EditableText);
        QCOMPARE(ours->role(), theirs->role());
        const QAccessible::State state = ours->state();
        QVERIFY(state.readOnly);
        QVERIFY(state.multiLine);
        QVERIFY(state.selectableText);
        QVERIFY(state.focusable);
        QVERIFY(!state.editable);
        QCOMPARE(state.readOnly, theirs->state().readOnly);
        QCOMPARE(state.editable, theirs->state().editable);
        QVERIFY(ours->editableTextInterface() == nullptr);
        // The text edit's text has LF for each line break; the box's keeps its own CRLF.
        QCOMPARE(ours->text(QAccessible::Value), text);
        QCOMPARE(theirs->text(QAccessible::Value), QString(text).replace("\r\n", "\n"));
        QAccessibleTextInterface* ourText = ours->textInterface();
        QCOMPARE(ourText->characterCount(), text.size());
        QCOMPARE(ourText->text(0, ourText->characterCount()), text);
        QCOMPARE(ourText->text(3, 6), QString("\r\n="));
        QCOMPARE(oracle.Size(), oracle.Text()->characterCount());
        box->AppendText("7");
        QCOMPARE(ours->text(QAccessible::Value), text + "7");
        QCOMPARE(ourText->characterCount(), text.size() + 1);
    }

    // Characters, words, sentences and paragraphs at, before and after every offset are the
    // text edit's. Where they differ by design: the box's text keeps CR and CRLF (a CRLF is one
    // character of two code units), and before the first unit and after the last the box gives
    // an empty range at the text's edge, where the text edit gives a unit again (its "after" a
    // word or paragraph gives that same unit); so the neighbours are taken from the text edit's
    // units in order.
    void unitsAreTheTextEdits_data() { AddTexts(); }
    void unitsAreTheTextEdits() {
        QFETCH(QString, text);
        RichTextBox box;
        box.SetText(text);
        QAccessibleTextInterface* ours = Accessible(&box)->textInterface();
        Oracle oracle(text);
        for (const Boundary type :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary}) {
            const std::vector<Range> units = oracle.Units(type);
            for (int offset = 0; offset <= text.size(); ++offset) {
                if (InsideCluster(text, offset)) {
                    continue;
                }
                const Range at = oracle.At(offset, type);
                for (const Side side : {Side::Before, Side::At, Side::After}) {
                    const Range expected =
                        side == Side::At ? at : Neighbour(units, at, side, text.size());
                    const QByteArray where = QString("boundary %1, offset %2, side %3")
                                                 .arg(type)
                                                 .arg(offset)
                                                 .arg(static_cast<int>(side))
                                                 .toUtf8();
                    const Range got = UnitOf(ours, side, offset, type);
                    QVERIFY2(got == expected,
                             where + ": " + Shown(got) + " against " + Shown(expected));
                    int start = -1;
                    int end = -1;
                    const QString unit =
                        side == Side::Before ? ours->textBeforeOffset(offset, type, &start, &end)
                        : side == Side::At   ? ours->textAtOffset(offset, type, &start, &end)
                                             : ours->textAfterOffset(offset, type, &start, &end);
                    QCOMPARE(unit, text.sliced(got.start, got.end - got.start));
                }
            }
        }
        // Inside a cluster the text edit's character starts at the offset, splitting the
        // cluster; the box's is the whole cluster.
        for (int offset = 0; offset <= text.size(); ++offset) {
            if (InsideCluster(text, offset)) {
                const Range cluster = UnitOf(ours, Side::At, offset, QAccessible::CharBoundary);
                QVERIFY(cluster.start < offset && offset < cluster.end);
                QCOMPARE(UnitOf(ours, Side::At, cluster.start, QAccessible::CharBoundary), cluster);
            }
        }
    }

    // Lines are the box's shown lines, wrapped at its width; a line break belongs to the line
    // it ends.
    void linesAreTheShownLines() {
        const QString text = "1\r\n" + QString("Sqr(16) + 2 = 6.00 ").repeated(12) + "\r\r\n=\n" +
                             QString("12345+").repeated(30);
        auto box = ShownBox(text);
        QAccessibleTextInterface* ours = Accessible(box.get())->textInterface();
        const QStringList shown = box->ShownLines();
        QVERIFY(shown.size() > 10);
        QCOMPARE(box->LineCount(), shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const LineSpan span = box->Line(i);
            const Range line{static_cast<int>(span.start), static_cast<int>(span.end)};
            const LineSpan previous = box->Line(std::max<qsizetype>(0, i - 1));
            const LineSpan next = box->Line(std::min(i + 1, shown.size() - 1));
            const Range before =
                i == 0 ? Range{0, 0}
                       : Range{static_cast<int>(previous.start), static_cast<int>(previous.end)};
            const Range after =
                i + 1 == shown.size()
                    ? Range{static_cast<int>(text.size()), static_cast<int>(text.size())}
                    : Range{static_cast<int>(next.start), static_cast<int>(next.end)};
            const int lineEnd = i + 1 < shown.size() ? static_cast<int>(next.start)
                                                     : static_cast<int>(text.size() + 1);
            for (int offset = line.start; offset < lineEnd; ++offset) {
                int start = -1;
                int end = -1;
                QCOMPARE(ours->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                         shown[i]);
                QCOMPARE((Range{start, end}), line);
                QCOMPARE(UnitOf(ours, Side::Before, offset, QAccessible::LineBoundary), before);
                QCOMPARE(UnitOf(ours, Side::After, offset, QAccessible::LineBoundary), after);
            }
        }
    }

    // Offsets beyond the text have no unit, as in the text edit.
    void offsetsOutsideTheText() {
        RichTextBox box;
        box.SetText("12\r\n3");
        QAccessibleTextInterface* ours = Accessible(&box)->textInterface();
        for (const int offset : {-1, 6, 1000}) {
            for (const Side side : {Side::Before, Side::At, Side::After}) {
                QCOMPARE(UnitOf(ours, side, offset, QAccessible::WordBoundary), (Range{-1, -1}));
            }
        }
        QCOMPARE(UnitOf(ours, Side::At, 2, QAccessible::NoBoundary), (Range{0, 5}));
        QCOMPARE(ours->text(-5, 1000), box.Text());
        QCOMPARE(ours->text(4, 2), QString());
    }

    // The caret and the selection, set and read through assistive technology as in the text
    // edit, are the box's own.
    void caretAndSelection_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("select") << "set" << 2 << 7;
        QTest::newRow("select backwards") << "set" << 7 << 2;
        QTest::newRow("add replaces") << "add" << 8 << 10;
        QTest::newRow("caret") << "caret" << 4 << 4;
        QTest::newRow("caret at the end") << "caret" << 10 << 10;
        QTest::newRow("remove") << "remove" << 0 << 0;
    }
    void caretAndSelection() {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        const QString text = "2+3\n=\n5.00";  // no CRLF: both count the same characters
        RichTextBox box;
        box.SetText(text);
        Oracle oracle(text);
        for (QAccessibleTextInterface* accessible :
             {Accessible(&box)->textInterface(), oracle.Text()}) {
            accessible->setSelection(0, 1, 3);
            if (operation == "set") {
                accessible->setSelection(0, start, end);
            } else if (operation == "add") {
                accessible->addSelection(start, end);
            } else if (operation == "caret") {
                accessible->setCursorPosition(start);
            } else {
                accessible->removeSelection(0);
            }
        }
        QAccessibleTextInterface* ours = Accessible(&box)->textInterface();
        QAccessibleTextInterface* theirs = oracle.Text();
        QCOMPARE(ours->cursorPosition(), theirs->cursorPosition());
        QCOMPARE(ours->selectionCount(), theirs->selectionCount());
        for (int index : {0, 1}) {
            Range our{-9, -9};
            Range their{-9, -9};
            ours->selection(index, &our.start, &our.end);
            theirs->selection(index, &their.start, &their.end);
            QCOMPARE(our, their);
        }
        QCOMPARE(box.CursorPosition(), ours->cursorPosition());
        QCOMPARE(box.SelectedText(),
                 QString(oracle.Edit().textCursor().selectedText()).replace(u'\u2029', u'\n'));
    }

    // A character's rectangle is where the box shows it, on the screen; the point in its middle
    // finds it again; a point off the text finds nothing; the end has no rectangle, as in the
    // text edit.
    void geometry() {
        const QString text = "12+3\r\n=\r\n\u05E9\u05DC\u05D5\u05DD \u05E9\r\n";
        auto box = ShownBox(text);
        QAccessibleTextInterface* ours = Accessible(box.get())->textInterface();
        const QPoint origin = box->viewport()->mapToGlobal(QPoint(0, 0));
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect rect = ours->characterRect(offset);
            QCOMPARE(rect, box->CharacterRect(offset).translated(origin));
            if (text[offset] != u'\r' && text[offset] != u'\n') {
                QCOMPARE(ours->offsetAtPoint(rect.center()), offset);
            }
        }
        QVERIFY(ours->characterRect(text.size()).isNull());
        QVERIFY(ours->characterRect(-1).isNull());
        QCOMPARE(ours->offsetAtPoint(origin + QPoint(box->viewport()->width() - 2, 3)), -1);
        QCOMPARE(ours->offsetAtPoint(origin - QPoint(5, 5)), -1);
    }

    // Scrolling to a range brings its start into sight.
    void scrollToSubstring() {
        const QString text = QString("1+1\r\n=\r\n2.00\r\n").repeated(60);
        auto box = ShownBox(text);
        QAccessibleTextInterface* ours = Accessible(box.get())->textInterface();
        const QRect view(box->viewport()->mapToGlobal(QPoint(0, 0)), box->viewport()->size());
        QVERIFY(!view.contains(ours->characterRect(0)));
        ours->scrollToSubstring(0, 3);
        QVERIFY(view.contains(ours->characterRect(0)));
        const int middle = static_cast<int>(text.size() / 2);
        ours->scrollToSubstring(middle, middle + 2);
        QVERIFY(view.contains(ours->characterRect(middle)));
        QVERIFY(!view.contains(ours->characterRect(0)));
    }

    // Every write tells what it changed: an append the text it inserted and where, a replace
    // the old and the new text, a new caret or selection where it now stands.
    void writesAreTold() {
        RichTextBox box;
        box.SetText("1+1");
        told.clear();
        box.AppendText("\r\n=");
        box.AppendText(QString());
        box.SetSelection(1, 4);
        box.SetSelection(4, 4);
        box.SetSelection(4, 4);
        box.SetSelection(2, 2);
        box.SetText("new");
        QCOMPARE(told.size(), 6u);
        for (const Told& t : told) {
            QCOMPARE(t.object, &box);
        }
        QCOMPARE(told[0].type, QAccessible::TextInserted);
        QCOMPARE(told[0].position, 3);
        QCOMPARE(told[0].inserted, QString("\r\n="));
        QCOMPARE(told[0].cursor, 0);  // an append leaves the caret where it was
        QCOMPARE(told[1].type, QAccessible::TextSelectionChanged);
        QCOMPARE((Range{told[1].position, told[1].end}), (Range{1, 4}));
        QCOMPARE(told[1].cursor, 4);
        QCOMPARE(told[2].type, QAccessible::TextCaretMoved);
        QCOMPARE(told[2].cursor, 4);
        QCOMPARE(told[3].type, QAccessible::TextSelectionChanged);  // the selection went
        QCOMPARE((Range{told[3].position, told[3].end}), (Range{4, 4}));
        QCOMPARE(told[4].type, QAccessible::TextCaretMoved);  // an empty selection moved
        QCOMPARE(told[4].cursor, 2);
        QCOMPARE(told[5].type, QAccessible::TextUpdated);
        QCOMPARE(told[5].position, 0);
        QCOMPARE(told[5].removed, QString("1+1\r\n="));
        QCOMPARE(told[5].inserted, QString("new"));
        QCOMPARE(told[5].cursor, 0);
    }

    // In the window, "=" tells each of its four writes to the history as inserted text, and a
    // user's drag in the history tells the selection it makes.
    void windowWritesAndDragsAreTold() {
        auto window = StartedWindow();
        auto* list1 = Find<RichTextBox>(*window, "list1");
        Type(Input(*window), "2+3");
        told.clear();
        QTest::keyClick(Input(*window), Qt::Key_Return);
        std::vector<Told> inserted;
        for (const Told& t : told) {
            if (t.object == list1) {
                QCOMPARE(t.type, QAccessible::TextInserted);
                inserted.push_back(t);
            }
        }
        QCOMPARE(inserted.size(), 4u);
        QString history;
        for (const Told& t : inserted) {
            QCOMPARE(t.position, history.size());
            history += t.inserted;
        }
        QCOMPARE(history, HistoryEntry("2+3", "5.00"));
        QCOMPARE(History(*window), history);

        told.clear();
        QWidget* view = list1->viewport();
        const QRect first = list1->CharacterRect(0);
        QTest::mousePress(view, Qt::LeftButton, {}, first.center());
        QTest::mouseMove(view, list1->CharacterRect(2).center() + QPoint(2, 0));
        QTest::mouseRelease(view, Qt::LeftButton, {}, list1->CharacterRect(2).center());
        QVERIFY(!told.empty());
        const Told& last = told.back();
        QCOMPARE(last.type, QAccessible::TextCaretMoved);
        QCOMPARE(last.cursor, list1->CursorPosition());
        const auto selection = std::find_if(told.rbegin(), told.rend(), [](const Told& t) {
            return t.type == QAccessible::TextSelectionChanged;
        });
        QVERIFY(selection != told.rend());
        QCOMPARE(
            (Range{selection->position, selection->end}),
            (Range{static_cast<int>(list1->Anchor()), static_cast<int>(list1->CursorPosition())}));
        QVERIFY(list1->Anchor() < list1->CursorPosition());
    }
};

QTEST_MAIN(RichTextBoxAccessibleTest)
#include "tst_RichTextBoxAccessible.moc"
