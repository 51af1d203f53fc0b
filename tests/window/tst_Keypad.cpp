// The input side of the main window: every keypad button's text, wherever the caret stands,
// "Bksp", "Clear", "2 decimals", Enter, pasting into the text boxes, the insert operations and
// the angle unit.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include "WindowTestSupport.h"

namespace {

// Moves the caret as the user would: Home, then Right count times.
void CaretAt(QLineEdit* box, int count) {
    // Home drops any selection and puts the caret at 0, so the result doesn't depend on where it
    // stood. On "12+34" a count of 3 leaves it between "+" and "3"; a count past the end stops at
    // the end.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(box, Qt::Key_Right);
    }
}

// Puts a text into a box through the clipboard, as a user pastes it.
void Paste(QLineEdit* box, const QString& text) {
    // Replaces whatever the clipboard held, and the text stays there after the test. The paste
    // goes in at the caret, or over a selection if there is one.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The ways a user brings a text into a box other than by typing it.
enum class Insertion { CtrlV, ShiftInsert, MenuPaste, MiddleButton, Drop, InputMethod };

// The first half of a pair becomes part of a test row's name, the second picks the case in Insert.
// An entry added here gives new rows to three tests: the first line, the undo and the locked box.
// A new enum value needs its own case in Insert too.
const std::pair<const char*, Insertion> Insertions[] = {
    {"Ctrl+V", Insertion::CtrlV},
    {"Shift+Insert", Insertion::ShiftInsert},
    {"the menu's Paste", Insertion::MenuPaste},
    {"the middle button", Insertion::MiddleButton},
    {"a drop", Insertion::Drop},
    {"an input method", Insertion::InputMethod},
};

// The middle button pastes the selection, where the platform keeps one.
bool Available(Insertion how) {
    // supportsSelection is true on X11 and false on Windows and macOS. Callers ask this before
    // Insert and skip the row where the answer is no, because a middle click there would paste
    // nothing.
    return how != Insertion::MiddleButton || QApplication::clipboard()->supportsSelection();
}

// The rectangle follows the caret and is in the box's own coordinates, so ask for it after the
// caret has been placed. Mouse and drop events sent to this point act at the caret instead of
// moving it elsewhere.
QPoint CaretPoint(QLineEdit* box) {
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// Inserts the text at the box's caret in the given way.
void Insert(QLineEdit* box, Insertion how, const QString& text) {
    // A failed QVERIFY further down returns from this helper, not from the test that called it;
    // the failure is recorded all the same.
    QApplication::clipboard()->setText(text);  // for the ways of pasting
    switch (how) {
        case Insertion::CtrlV:
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Insertion::ShiftInsert:
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Insertion::MenuPaste: {
            const QPoint caret = CaretPoint(box);
            // The event needs the point twice, in box and in screen coordinates. The box opens its
            // menu without waiting for a choice, so sendEvent comes back with the menu still up
            // and activePopupWidget can find it.
            QContextMenuEvent request(QContextMenuEvent::Mouse, caret, box->mapToGlobal(caret));
            QCoreApplication::sendEvent(box, &request);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            const QList<QAction*> actions = menu->actions();
            // The action's text is the translated caption, a tab and the shortcut. Comparing
            // through QLineEdit::tr keeps the search working under a translation, and the tab
            // keeps a longer caption that starts the same from matching.
            const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->text().startsWith(QLineEdit::tr("&Paste") + "\t");
            });
            QVERIFY(paste != actions.end() && (*paste)->isEnabled());
            // A real click on the entry, not a call of trigger(), so the menu's own handling runs
            // and must close it. A menu left open would take the mouse and key events meant for
            // the window.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*paste).center());
            QVERIFY(!menu->isVisible());
            break;
        }
        case Insertion::MiddleButton:
            // The middle button pastes from the selection buffer, which is separate from the
            // clipboard filled at the top, so the text has to be put there as well.
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(box, Qt::MiddleButton, {}, CaretPoint(box));
            break;
        case Insertion::Drop: {
            // The events hold a pointer to this object and don't own it. sendEvent handles each
            // one before it returns, so a local object lives long enough.
            QMimeData data;
            data.setText(text);
            const QPoint caret = CaretPoint(box);
            // Enter, move and drop come in the order of a real drag, all at the caret's point. The
            // box decides on the first two whether it takes the data, and on the drop it inserts
            // it.
            QDragEnterEvent enter(caret, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDragMoveEvent move(caret, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
            QDropEvent drop(caret, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
            break;
        }
        case Insertion::InputMethod: {
            QInputMethodEvent event;
            // A commit string is finished text. With no preedit text beside it, the box takes it
            // in one go, as when a user confirms a composed word.
            event.setCommitString(text);
            QCoreApplication::sendEvent(box, &event);
            break;
        }
    }
}

// The box's text after each of count presses of Ctrl+Z, its text before them first.
QStringList Undone(QLineEdit* box, int count) {
    // The first entry is the bare text, the later ones are text, "|" and caret, such as "1+1|3".
    // Comparing two such lists therefore checks the caret after each undo step as well as the
    // text.
    QStringList texts{box->text()};
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        texts << box->text() + "|" + QString::number(box->cursorPosition());
    }
    return texts;
}

// The shared end state after a keypad button, "Bksp", "Clear", Enter, an insert operation or a
// change of angle mode. The next typed character then continues the input without another click
// and replaces nothing.
void VerifyFocusAtEnd(const frmMain& w) {
    QLineEdit* input = Input(w);
    QVERIFY(input->hasFocus());
    QCOMPARE(input->cursorPosition(), input->text().size());
    QVERIFY(!input->hasSelectedText());
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus "_data" supplies
// its rows. Every test opens its own window, so boxes, history and options don't carry over. The
// clipboard is shared by all of them, so a test fills it before it pastes.
class KeypadTest : public QObject {
    Q_OBJECT

  private slots:
    // One row for each entry of the shared Keypad table, named after the button, so a failure says
    // which button it was. A key added to that table is tested without a change here.
    void keypad_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("appended");
        for (const KeypadKey& key : Keypad) {
            QTest::newRow(key.button) << key.button << key.text;
        }
    }
    // Appended at the end whatever the caret, then the caret stands after the last character.
    void keypad() {
        QFETCH(QString, button);
        QFETCH(QString, appended);
        auto w = StartedWindow();
        Type(Input(*w), "12");
        // With the caret at 0, a button that inserted at the caret would show up: "cmdNum5" has to
        // give "125", not "512".
        CaretAt(Input(*w), 0);
        Click(*w, button.toLatin1());
        QCOMPARE(Input(*w)->text(), "12" + appended);
        VerifyFocusAtEnd(*w);
    }

    void keypadReplacesNoSelection() {
        auto w = StartedWindow();
        Type(Input(*w), "12+34");
        // Two steps to the left from the end select "34" and leave the caret at 3. If the button
        // typed over the selection, the result would be "12+5" in place of "12+345".
        QTest::keyClick(Input(*w), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(Input(*w), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Input(*w)->selectedText(), QString("34"));
        Click(*w, "cmdNum5");
        QCOMPARE(Input(*w)->text(), QString("12+345"));
        VerifyFocusAtEnd(*w);
    }

    void keypadTakesFocusBack() {
        auto w = StartedWindow();
        Type(Input(*w), "1");
        QTest::mouseClick(Total(*w), Qt::LeftButton);
        // Proves that the focus has really left the input. Without this check the test would pass
        // even if the button did nothing about the focus.
        QVERIFY(Total(*w)->hasFocus());
        Click(*w, "cmdNum7");
        QCOMPARE(Input(*w)->text(), QString("17"));
        VerifyFocusAtEnd(*w);
    }

    // A long pasted input still takes the keypad's text.
    void longInput() {
        auto w = StartedWindow();
        // 20000 times two characters makes 40000, more than the 32767 a QLineEdit holds by
        // default. With that default limit the paste would be cut short and the "2" refused, so
        // this fails if the input loses its higher limit.
        const QString pasted = QString("1+").repeated(20000);
        QApplication::clipboard()->setText(pasted);
        QTest::mouseClick(Input(*w), Qt::LeftButton);
        QTest::keyClick(Input(*w), Qt::Key_V, Qt::ControlModifier);
        Click(*w, "cmdNum2");
        QCOMPARE(Input(*w)->text(), pasted + "2");
        VerifyFocusAtEnd(*w);
    }

    // The hidden "> Frac" button cannot be clicked by a user; its handler still appends.
    void toFraction() {
        auto w = StartedWindow();
        Type(Input(*w), "0.75");
        // click() runs the handler without a mouse event, so it works on a button that isn't
        // shown, which the mouse helpers can't press.
        Find<QPushButton>(*w, "cmdToFraction")->click();
        QCOMPARE(Input(*w)->text(), QString("0.75>Frac"));
        VerifyFocusAtEnd(*w);
    }

    void backspace_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("left");
        // "Sqr(" comes from one button press but is four plain characters in the box, so one
        // "Bksp" leaves "Sqr" and doesn't take back the whole press.
        QTest::newRow("a key text loses one character") << "Sqr(" << 4 << "Sqr";
        // The caret stands after the "1". Deleting there would leave "23"; deleting at the end
        // leaves "12".
        QTest::newRow("the last character, not the one at the caret") << "123" << 1 << "12";
        QTest::newRow("empty input") << "" << 0 << "";
    }
    void backspace() {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, left);
        auto w = StartedWindow();
        Type(Input(*w), typed);
        CaretAt(Input(*w), caret);
        // Takes the focus out of the input first, so the final check also shows that "Bksp" brings
        // it back.
        QTest::mouseClick(Total(*w), Qt::LeftButton);
        Click(*w, "cmdBackspace");
        QCOMPARE(Input(*w)->text(), left);
        VerifyFocusAtEnd(*w);
    }

    void backspaceWholeCharacter_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("left");
        // This character takes two UTF-16 units, 0xD83D and 0xDE00, so it counts as 2 in a
        // QString. Removing a single unit would leave half a character in the input.
        const QString smile = QString::fromUtf8("\U0001F600");
        QTest::newRow("a character outside the BMP goes whole") << "1+" + smile << "1+";
        QTest::newRow("one of two such characters") << smile + smile << smile;
        // The last unit is the "1" and the pair stands before it. One unit goes and the pair must
        // stay whole.
        QTest::newRow("a character after one") << smile + "1" << smile;
        // A first half at the very end has no partner, so it goes alone.
        QTest::newRow("a lone first half") << "1" + QString(QChar(0xD83D)) << "1";
        // The unit before this second half is "1", not a first half. Code that removed two units
        // for any second half would take the "1" with it and leave nothing.
        QTest::newRow("a lone second half") << "1" + QString(QChar(0xDE00)) << "1";
    }
    // One click removes one character, both units of a surrogate pair, and only a pair.
    void backspaceWholeCharacter() {
        QFETCH(QString, pasted);
        QFETCH(QString, left);
        auto w = StartedWindow();
        Paste(Input(*w), pasted);
        // Makes sure the box kept the lone halves as pasted. If it had changed them, the check
        // after the click would be about some other text.
        QCOMPARE(Input(*w)->text(), pasted);
        Click(*w, "cmdBackspace");
        QCOMPARE(Input(*w)->text(), left);
        VerifyFocusAtEnd(*w);
    }

    // The keyboard's Backspace key edits at the caret, unlike "Bksp".
    void backspaceKey() {
        auto w = StartedWindow();
        Type(Input(*w), "123");
        // With the caret after the "1", the key removes that "1" and leaves "23" with the caret at
        // 0, where "Bksp" would have left "12".
        CaretAt(Input(*w), 1);
        QTest::keyClick(Input(*w), Qt::Key_Backspace);
        QCOMPARE(Input(*w)->text(), QString("23"));
        QCOMPARE(Input(*w)->cursorPosition(), 0);
    }

    void clear_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    // Everything but the decimals option and its pattern is emptied; "ans" is 0 afterwards.
    void clear() {
        QFETCH(bool, ticked);
        auto w = StartedWindow();
        auto* check = Find<QCheckBox>(*w, "Check1");
        // The option is ticked at start, so one click unticks it and the ticked row needs none.
        if (!ticked) {
            QTest::mouseClick(check, Qt::LeftButton);
        }
        // An evaluation, a press of "GT" and a fresh "7" give "Clear" something to remove. The
        // pattern is read after that, just before the click, so that it can be compared with what
        // "Clear" leaves.
        Type(Input(*w), "2+3");
        Click(*w, "cmdEquals");
        Click(*w, "Command3");
        Type(Input(*w), "7");
        const QString pattern = Find<QLineEdit>(*w, "txtdec")->text();
        QCOMPARE(pattern, ticked ? QString("0.00") : QString());
        Click(*w, "cmdClear");
        QVERIFY(Input(*w)->text().isEmpty());
        QVERIFY(Output(*w)->text().isEmpty());
        QVERIFY(Total(*w)->text().isEmpty());
        QVERIFY(History(*w).isEmpty());
        QCOMPARE(Find<QLabel>(*w, "lblDRG")->text(), QString("DEG"));
        QCOMPARE(check->isChecked(), ticked);
        QCOMPARE(Find<QLineEdit>(*w, "txtdec")->text(), pattern);
        VerifyFocusAtEnd(*w);
        // The earlier evaluation gave 5, so a kept answer would show here as 5. The 0 comes out as
        // "0.00" with the pattern and as "0" without it, which also shows that the option still
        // works.
        Type(Input(*w), "ans");
        Click(*w, "cmdEquals");
        QCOMPARE(Output(*w)->text(), ticked ? QString("0.00") : QString("0"));
    }

    // The box changes its tick by itself; the focus goes back without moving the caret.
    void decimalsOption() {
        auto w = StartedWindow();
        auto* check = Find<QCheckBox>(*w, "Check1");
        Type(Input(*w), "123");
        CaretAt(Input(*w), 1);
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QVERIFY(Input(*w)->hasFocus());
        // Caret position 1 is neither the start nor the end of "123", so code that put the caret
        // at either end would be caught.
        QCOMPARE(Input(*w)->cursorPosition(), 1);
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(check->isChecked());
    }

    void focusOnlyKeepsTheSelection_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("total");
        // Both directions are needed because they select the same "34" with the caret at opposite
        // ends: 3 when selected leftwards, 5 when selected rightwards. Code that restored just the
        // start and the length would pass one of them and fail the other.
        for (const char* control : {"Check1", "Command3", "Command1"}) {
            QTest::addRow("%s, selected leftwards", control) << control << true << "";
            QTest::addRow("%s, selected rightwards", control) << control << false << "";
        }
        // With a total in its box "GT" also writes to the history, and the selection has to
        // survive that as well.
        QTest::newRow("Command3 with a running total") << "Command3" << true << "5";
    }
    // "2 decimals", "GT" and "Print" only give the input the focus back: the selection and the
    // caret stand as they were, so that typing replaces the selection.
    void focusOnlyKeepsTheSelection() {
        QFETCH(QString, control);
        QFETCH(bool, backwards);
        QFETCH(QString, total);
        auto w = StartedWindow();
        // Done before the input is touched, because typing into the total box moves the focus and
        // would disturb the selection made below.
        if (!total.isEmpty()) {
            Type(Total(*w), total);
        }
        QLineEdit* input = Input(*w);
        Type(input, "12+34");
        if (backwards) {
            QTest::keyClick(input, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(input, Qt::Key_Left, Qt::ShiftModifier);
        } else {
            CaretAt(input, 3);
            QTest::keyClick(input, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(input, Qt::Key_Right, Qt::ShiftModifier);
        }
        QCOMPARE(input->selectedText(), QString("34"));
        Click(*w, control.toLatin1());
        QVERIFY(input->hasFocus());
        QCOMPARE(input->selectedText(), QString("34"));
        QCOMPARE(input->cursorPosition(), backwards ? 3 : 5);
        // Typing shows that the selection is live and not just reported: "Z" takes the place of
        // "34", giving "12+Z" with the caret at 4.
        QTest::keyClicks(input, "Z");
        QCOMPARE(input->text(), QString("12+Z"));
        QCOMPARE(input->cursorPosition(), 4);
        if (!total.isEmpty()) {
            QCOMPARE(History(*w), GrandTotalEntry(total));
        }
    }

    void endCommandsDropAKeptSelection_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("left");
        QTest::newRow("keypad") << "cmdNum5"
                                << "12+345";
        // "Bksp" takes the last character, not the selected "34", so "12+3" remains and not "12+".
        QTest::newRow("Bksp") << "cmdBackspace"
                              << "12+3";
        QTest::newRow("Clear") << "cmdClear"
                               << "";
        // "=" evaluates the input and empties it, so nothing is left to select.
        QTest::newRow("=") << "cmdEquals"
                           << "";
    }
    // After "2 decimals" has given the selection back, the keypad, "Bksp", "Clear" and "=" still
    // leave the caret at the end with nothing selected.
    void endCommandsDropAKeptSelection() {
        QFETCH(QString, button);
        QFETCH(QString, left);
        auto w = StartedWindow();
        Type(Input(*w), "12+34");
        QTest::keyClick(Input(*w), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(Input(*w), Qt::Key_Left, Qt::ShiftModifier);
        // This click hands the selection back to the input, so the button under test starts with
        // "34" selected and the focus in the box.
        Click(*w, "Check1");
        QCOMPARE(Input(*w)->selectedText(), QString("34"));
        Click(*w, button.toLatin1());
        QCOMPARE(Input(*w)->text(), left);
        VerifyFocusAtEnd(*w);
    }

    void enter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("history");
        QTest::newRow("empty input: nothing") << "" << Qt::Key_Return << "";
        // The results read "5.00" because "2 decimals" is ticked when the window starts.
        QTest::newRow("Return evaluates") << "2+3" << Qt::Key_Return << HistoryEntry("2+3", "5.00");
        QTest::newRow("keypad Enter evaluates")
            << "2+3" << Qt::Key_Enter << HistoryEntry("2+3", "5.00");
        // Emptiness is judged on the text as it stands, without trimming: a single blank counts as
        // input, is evaluated and leaves an "Error" entry.
        QTest::newRow("a blank is evaluated")
            << " " << Qt::Key_Return << HistoryEntry(" ", "Error");
    }
    // Enter never reaches the box: it evaluates a non-empty input and inserts nothing.
    void enter() {
        QFETCH(QString, typed);
        QFETCH(Qt::Key, key);
        QFETCH(QString, history);
        auto w = StartedWindow();
        Type(Input(*w), typed);
        QTest::keyClick(Input(*w), key);
        QCOMPARE(History(*w), history);
        QVERIFY(Input(*w)->text().isEmpty());
        VerifyFocusAtEnd(*w);
    }

    // Other keys edit at the caret as the box does by itself.
    void typingAtTheCaret() {
        auto w = StartedWindow();
        Type(Input(*w), "13");
        // The caret stands between "1" and "3", so the typed "2" gives "123" with the caret at 2.
        // The keypad's "2" would go to the end and give "132".
        CaretAt(Input(*w), 1);
        QTest::keyClicks(Input(*w), "2");
        QCOMPARE(Input(*w)->text(), QString("123"));
        QCOMPARE(Input(*w)->cursorPosition(), 2);
    }

    void insertedTextKeepsItsFirstLine_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Insertion>("how");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("no line break") << "txtInput" << Insertion::CtrlV << "56"
                                       << "12+5634" << 5;
        QTest::newRow("LF") << "txtInput" << Insertion::CtrlV << "5\n6"
                            << "12+534" << 4;
        QTest::newRow("CR LF") << "txtInput" << Insertion::CtrlV << "5\r\n6"
                               << "12+534" << 4;
        // The first break of any kind ends the text. The carriage return comes before the line
        // feed, so "5" is kept and both "6" and "7" are dropped.
        QTest::newRow("CR") << "txtInput" << Insertion::CtrlV << "5\r6\n7"
                            << "12+534" << 4;
        // The first line is empty here, so nothing is inserted: the text stays "12+34" and the
        // caret stays at 3.
        QTest::newRow("a break first") << "txtInput" << Insertion::CtrlV << "\n56"
                                       << "12+34" << 3;
        // Two boxes by six ways make twelve rows with the same result: "5" goes in after "12+",
        // giving "12+534" with the caret at 4. The cut must not depend on how the text arrives.
        for (const char* box : {"txtInput", "Text1"}) {
            for (const auto& [name, how] : Insertions) {
                QTest::addRow("%s, %s", box, name) << box << how << "5\r\n6"
                                                   << "12+534" << 4;
            }
        }
    }
    // A single-line box takes an inserted text up to its first line break and nothing after it.
    void insertedTextKeepsItsFirstLine() {
        QFETCH(QString, box);
        QFETCH(Insertion, how);
        QFETCH(QString, inserted);
        QFETCH(QString, text);
        QFETCH(int, caret);
        // QSKIP ends this row alone and reports it as skipped, before a window is opened.
        if (!Available(how)) {
            QSKIP("the platform keeps no selection to paste");
        }
        auto w = StartedWindow();
        auto* target = Find<QLineEdit>(*w, box.toLatin1());
        Type(target, "12+34");
        CaretAt(target, 3);
        Insert(target, how, inserted);
        QCOMPARE(target->text(), text);
        QCOMPARE(target->cursorPosition(), caret);
        // Undone at once, as any insertion is; an insertion that took nothing is no step of its
        // own.
        if (text != "12+34") {
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(target->text(), QString("12+34"));
            QCOMPARE(target->cursorPosition(), 3);
        }
    }

    void undoAfterACutInsertion_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Insertion>("how");
        QTest::addColumn<bool>("overSelection");
        for (const char* box : {"txtInput", "Text1"}) {
            for (const auto& [name, how] : Insertions) {
                QTest::addRow("%s, %s", box, name) << box << how << false;
                QTest::addRow("%s, %s over a selection", box, name) << box << how << true;
            }
        }
    }
    // Typed text, a text cut at its line break and more typing are undone step by step as a line
    // edit undoes them with the text inserted without its break.
    void undoAfterACutInsertion() {
        QFETCH(QString, box);
        QFETCH(Insertion, how);
        QFETCH(bool, overSelection);
        if (!Available(how)) {
            QSKIP("the platform keeps no selection to paste");
        }
        // Both boxes go through the same steps. With Ctrl+V and no selection, "1+1" becomes "1+12"
        // and then "1+123"; with the last "1" selected it becomes "1+2" and then "1+23".
        const auto session = [&](QLineEdit* target, const QString& inserted) {
            Type(target, "1+1");
            if (overSelection) {
                QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
            }
            Insert(target, how, inserted);
            QTest::keyClicks(target, "3");
            return Undone(target, 4);
        };
        auto w = StartedWindow();
        const QStringList texts = session(Find<QLineEdit>(*w, box.toLatin1()), "2\r\n4");
        QWidget window;
        // A plain QLineEdit gives the expected list, so Qt's own grouping of undo steps is the
        // measure and isn't written down here. It gets "2" while the window's box gets "2\r\n4".
        // The parent widget owns it and deletes it.
        auto* oracle = new QLineEdit(&window);
        window.show();
        // The box must be on screen before it is sent keys and asked for its caret's place.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(texts, session(oracle, "2"));
    }

    void lockedBoxTakesNoInsertion_data() {
        QTest::addColumn<Insertion>("how");
        for (const auto& [name, how] : Insertions) {
            // Insert checks that it finds a Paste entry, so this row would fail inside the helper
            // without telling anything about the box.
            if (how != Insertion::MenuPaste) {  // its menu has no Paste
                QTest::newRow(name) << how;
            }
        }
    }
    // The result box can be selected and copied from but takes no text.
    void lockedBoxTakesNoInsertion() {
        QFETCH(Insertion, how);
        if (!Available(how)) {
            QSKIP("the platform keeps no selection to paste");
        }
        auto w = StartedWindow();
        Type(Input(*w), "1+1");
        QTest::keyClick(Input(*w), Qt::Key_Return);
        QCOMPARE(Output(*w)->text(), QString("2.00"));
        if (how == Insertion::InputMethod) {  // input methods never reach it
            // Insert sends its event straight to the box, past the point where this attribute
            // counts. The row therefore checks the attribute and stops here.
            QVERIFY(!Output(*w)->testAttribute(Qt::WA_InputMethodEnabled));
            return;
        }
        Insert(Output(*w), how, "5\r\n6");
        QCOMPARE(Output(*w)->text(), QString("2.00"));
    }

    // Typing 1+1, then pasting 2 and a line break: Ctrl+Z takes the paste back.
    void undoAfterPastingALineBreak() {
        auto w = StartedWindow();
        Type(Input(*w), "1+1");
        Paste(Input(*w), "2\r\n");
        QCOMPARE(Input(*w)->text(), QString("1+12"));
        // The paste must be an undo step apart from the typing before it: one Ctrl+Z takes away
        // the "2" and leaves the typed "1+1".
        QTest::keyClick(Input(*w), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Input(*w)->text(), QString("1+1"));
    }

    // A pasted expression of several lines evaluates its first; the history keeps its shape.
    void pastedLinesEvaluateTheFirst() {
        auto w = StartedWindow();
        // The text is cut when it is pasted, so the evaluation and the history entry both see
        // "2+3" alone.
        Paste(Input(*w), "2+3\r\n4");
        QTest::keyClick(Input(*w), Qt::Key_Return);
        QCOMPARE(Output(*w)->text(), QString("5.00"));
        QCOMPARE(History(*w), HistoryEntry("2+3", "5.00"));
    }

    void insertOperations_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("appended");
        // The position in this list is the link to the test, which looks up the method at the same
        // index in its own table. Entry 10, "^(1/(", belongs to InsertRoot. Change the two lists
        // and the count of 16 together.
        const char* texts[] = {"Acs(", "Asn(", "Atn(",  "Cos(", "Exp(", "Sin(", "Tan(", "^(",
                               "^2",   "^-1",  "^(1/(", "Ans",  "E+",   "E-",   "!",    " Mod "};
        for (int i = 0; i < 16; ++i) {
            QTest::newRow(texts[i]) << i << texts[i];
        }
    }
    void insertOperations() {
        QFETCH(int, operation);
        QFETCH(QString, appended);
        using Operation = void (frmMain::*)();
        // Must keep the order of the texts above. The lookup uses at(), which throws on an index
        // past the end instead of reading beyond the table.
        static const std::array<Operation, 16> operations{
            &frmMain::InsertAcs,          &frmMain::InsertAsn,
            &frmMain::InsertAtn,          &frmMain::InsertCos,
            &frmMain::InsertExp,          &frmMain::InsertSin,
            &frmMain::InsertTan,          &frmMain::InsertPowerOf,
            &frmMain::InsertSquare,       &frmMain::InsertReciprocalPower,
            &frmMain::InsertRoot,         &frmMain::InsertAns,
            &frmMain::InsertExponentPlus, &frmMain::InsertExponentMinus,
            &frmMain::InsertFactorial,    &frmMain::InsertMod,
        };
        auto w = StartedWindow();
        Type(Input(*w), "2");
        // The caret is moved away from the end first, so a method that inserted at the caret would
        // put its text before the "2".
        CaretAt(Input(*w), 0);
        (w.get()->*operations.at(operation))();
        QCOMPARE(Input(*w)->text(), "2" + appended);
        VerifyFocusAtEnd(*w);
    }

    void cycleAngleMode_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("DEG") << "DEG"
                             << "RAD";
        QTest::newRow("RAD") << "RAD"
                             << "GRAD";
        QTest::newRow("GRAD") << "GRAD"
                              << "DEG";
        // The three names are matched exactly: "deg" isn't taken for "DEG", and a text that
        // matches none of them stays as it is.
        QTest::newRow("other letter case") << "deg"
                                           << "deg";
        QTest::newRow("other text") << "x"
                                    << "x";
    }
    void cycleAngleMode() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        auto w = StartedWindow();
        auto* angleMode = Find<QLabel>(*w, "lblDRG");
        // The label's text is itself the current mode, so setting it is enough to choose where the
        // cycle starts.
        angleMode->setText(before);
        Type(Input(*w), "12");
        CaretAt(Input(*w), 0);
        w->CycleAngleMode();
        // Even when the mode stays the same, as with "x", the focus goes to the input and the
        // caret moves from 0 to the end.
        QCOMPARE(angleMode->text(), after);
        VerifyFocusAtEnd(*w);
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(KeypadTest)
#include "tst_Keypad.moc"
