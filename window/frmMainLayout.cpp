// The main window's frame and its 42 controls, built from one table in tab order.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <limits>
#include <variant>

#include "Assets.h"
#include "RichTextBox.h"
#include "TextBox.h"
#include "Twips.h"
#include "frmMain.h"

namespace {

// Builds the calculator window in code, without a layout manager. The constructor sets up title,
// icon, flags, size and font, then has CreateControls walk a table whose rows name a member
// pointer, a caption and a position. For each row the template Create makes a control of the
// member's own type, and the loop stores it in that member and places it. Looks that differ from
// the window's are applied after the loop, through the colour and font helpers. Handlers are
// connected last, since they need the finished controls.
const QColor LightGrey(192, 192, 192);

// The families are tried in order, so the later two serve systems that lack the first. The size is
// a double because 8.25 and 9.75 points would not fit Qt's integer setter.
QFont WindowFont(double points, bool bold) {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Changes one role in a copy of the control's palette and sets the copy back, so a second call for
// another role keeps the first colour, as Text1 needs.
void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// The window, the labels and the check box are drawn on a background of their own. Each control
// fills it with the colour of its background role: the window colour for the window and labels,
// the button colour for the check box, which the style also puts behind its caption.
void FillBackground(QWidget* control, const QColor& colour) {
    SetColour(control, control->backgroundRole(), colour);
    control->setAutoFillBackground(true);
}

template <class Control>
Control* Create(QWidget* window, const char* caption) {
    auto* control = new Control(window);
    // Text boxes and the rich-text box start empty; buttons and labels show their caption.
    if constexpr (std::is_base_of_v<QAbstractButton, Control> || std::is_same_v<Control, QLabel>) {
        control->setText(QString::fromUtf8(caption));
    }
    if constexpr (std::is_same_v<Control, QLabel>) {
        control->setFocusPolicy(Qt::NoFocus);
    }
    if constexpr (std::is_same_v<Control, TextBox>) {
        // A text box holds a text of any length; a keypad click never drops what it appends.
        control->setMaxLength(std::numeric_limits<int>::max());
    }
    return control;
}

}  // namespace

// Start, not this constructor, runs Form_Load, centres the window and shows it.
frmMain::frmMain(frmMainServices services) : services_(std::move(services)) {
    InitAssets();
    setWindowTitle("Quorvane");
    QIcon icon(":/assets/quorvane_icon32.bmp");
    // A second size in the same icon lets Qt choose the closer bitmap instead of scaling one.
    icon.addFile(":/assets/quorvane_icon16.bmp");
    setWindowIcon(icon);
    // CustomizeWindowHint turns off the default title bar set, leaving just the hints listed, so
    // there is no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The controls sit at absolute positions and would not follow a resize.
    setFixedSize(Pixels(8310), Pixels(4620));
    FillBackground(this, LightGrey);
    setFont(WindowFont(8.25, false));
    CreateControls();
    ConnectHandlers();
}

void frmMain::CreateControls() {
    using Member = std::variant<QLabel * frmMain::*, TextBox * frmMain::*, QPushButton * frmMain::*,
                                QCheckBox * frmMain::*, RichTextBox * frmMain::*>;
    struct ControlDesign {
        Member member;
        const char* name;
        const char* caption;
        int left, top, width, height;  // twips
        bool visible = true;
    };
    // In tab order, 0 to 41.
    static const std::array<ControlDesign, 42> controls{{
        {&frmMain::lblInput, "lblInput", "Input:", 120, 120, 495, 255},
        {&frmMain::txtInput, "txtInput", "", 120, 360, 4935, 285},
        {&frmMain::lblOutput, "lblOutput", "Output:", 120, 840, 615, 255},
        {&frmMain::txtOutput, "txtOutput", "", 120, 1080, 1600, 285},
        {&frmMain::cmdRecip, "cmdRecip", "1 / x", 960, 1560, 735, 375},
        {&frmMain::cmdLog, "cmdLog", "Log", 1800, 1560, 735, 375},
        {&frmMain::cmdLn, "cmdLn", "Ln", 2640, 1560, 735, 375},
        {&frmMain::cmdSqr, "cmdSqr", "Sqr", 120, 1560, 735, 375},
        {&frmMain::cmdBackspace, "cmdBackspace", "Bksp", 4320, 1560, 735, 375},
        {&frmMain::cmdToFraction, "cmdToFraction", "> Frac", 4200, 4200, 495, 255, false},
        {&frmMain::cmdNum7, "cmdNum7", "7", 960, 2040, 735, 375},
        {&frmMain::cmdNum8, "cmdNum8", "8", 1800, 2040, 735, 375},
        {&frmMain::cmdNum9, "cmdNum9", "9", 2640, 2040, 735, 375},
        {&frmMain::cmdMinusOrNeg, "cmdMinusOrNeg", "-", 3480, 2040, 735, 375},
        {&frmMain::cmdTimes, "cmdTimes", "\u00d7", 4320, 2040, 735, 375},
        {&frmMain::cmdOpenPar, "cmdOpenPar", "(", 120, 2040, 735, 375},
        {&frmMain::cmdNum4, "cmdNum4", "4", 960, 2520, 735, 375},
        {&frmMain::cmdNum5, "cmdNum5", "5", 1800, 2520, 735, 375},
        {&frmMain::cmdNum6, "cmdNum6", "6", 2640, 2520, 735, 375},
        {&frmMain::cmdPlus, "cmdPlus", "+", 3480, 2520, 735, 375},
        {&frmMain::cmdDividedBy, "cmdDividedBy", "\u00f7", 4320, 2520, 735, 375},
        {&frmMain::cmdClosedPar, "cmdClosedPar", ")", 120, 2520, 735, 375},
        {&frmMain::cmdNum1, "cmdNum1", "1", 960, 3000, 735, 375},
        {&frmMain::cmdNum2, "cmdNum2", "2", 1800, 3000, 735, 375},
        {&frmMain::cmdNum3, "cmdNum3", "3", 2640, 3000, 735, 375},
        {&frmMain::cmdPercent, "cmdPercent", "%", 3480, 3000, 735, 375},
        {&frmMain::cmdEquals, "cmdEquals", "=", 4320, 3000, 735, 855},
        {&frmMain::cmdInt, "cmdInt", "Int", 120, 3000, 735, 375},
        {&frmMain::cmdNum0, "cmdNum0", "0", 960, 3480, 735, 375},
        {&frmMain::cmdDecPoint, "cmdDecPoint", ".", 1800, 3480, 735, 375},
        {&frmMain::cmdRound, "cmdRound", "Round", 2640, 3480, 735, 375},
        {&frmMain::cmdPi, "cmdPi", "Pi", 3480, 3480, 735, 375},
        {&frmMain::Command1, "Command1", "Print", 1680, 4060, 1815, 320},
        {&frmMain::lblDRG, "lblDRG", "DEG", 4920, 5760, 495, 255, false},
        {&frmMain::cmdClear, "cmdClear", "Clear", 3480, 1560, 735, 375},
        {&frmMain::Command2, "Command2", "Exit", 120, 3480, 735, 375},
        {&frmMain::Text1, "Text1", "", 3300, 1080, 1725, 300},
        {&frmMain::Command3, "Command3", "GT", 2600, 1090, 615, 290},
        {&frmMain::list1, "list1", "", 5280, 360, 2895, 4000},
        {&frmMain::Command4, "Command4", "Command4", 4920, 4080, 75, 195, false},
        {&frmMain::txtdec, "txtdec", "", 3720, 4080, 150, 285, false},
        {&frmMain::Check1, "Check1", "2 decimals", 160, 4080, 1225, 195},
    }};

    QWidget* previous = nullptr;
    for (const ControlDesign& design : controls) {
        QWidget* control = std::visit(
            [&](auto member) -> QWidget* {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                return this->*member = Create<Control>(this, design.caption);
            },
            design.member);
        control->setObjectName(design.name);
        control->setGeometry(Pixels(design.left), Pixels(design.top), Pixels(design.width),
                             Pixels(design.height));
        if (!design.visible) {
            // Hidden controls serve as stores of the window: never drawn, never reachable.
            control->setFocusPolicy(Qt::NoFocus);
            control->hide();
        }
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }

    FillBackground(lblInput, LightGrey);
    FillBackground(lblOutput, LightGrey);
    txtOutput->setReadOnly(true);
    cmdRound->setToolTip(">RoundTo([how many decimal places?])");
    lblDRG->setAlignment(Qt::AlignCenter);
    FillBackground(lblDRG, QApplication::palette().color(QPalette::Base));
    Command2->setFont(WindowFont(8.25, true));
    SetColour(Text1, QPalette::Base, Qt::black);
    SetColour(Text1, QPalette::Text, QColor(128, 255, 128));
    Text1->setFont(WindowFont(8.25, true));
    list1->setFont(WindowFont(9.75, false));
    Check1->setChecked(true);
    FillBackground(Check1, LightGrey);
    Check1->setFont(WindowFont(8.25, true));
}
