/*
 * Builds the calculator's form and passes each click to the Calculator it owns, then copies that
 * object's display text into the label. The window keeps no numbers of its own. Key codes and
 * radio button ids are the very values the calculator expects, so clicks need no translation. A
 * radix change also refreshes the width buttons, whose state depends on it.
 */
#include "accessories/tallo/calculator_window.h"

#include "platform/message_box.h"
#include "platform/taskbarless_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ondrakite {

namespace {

// The code must match calc_key, as it goes to the calculator unchanged. Captions can't identify a
// key: "C" stands both for clear (29) and for the digit 12.
struct KeyCap {
    int code;
    const char* caption;
};

// Four rows of eight, as on the calculator's face.
constexpr KeyCap key_rows[4][8] = {
    {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {16, "/"}, {29, "C"}, {20, "AND"}, {25, "ROL"}},
    {{4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {17, "X"}, {30, "CE"}, {21, "OR"}, {26, "ROR"}},
    {{8, "8"}, {9, "9"}, {10, "A"}, {11, "B"}, {18, "_"}, {31, "+/-"}, {22, "XOR"}, {27, "SHL"}},
    {{12, "C"}, {13, "D"}, {14, "E"}, {15, "F"}, {19, "+"}, {32, "="}, {24, "NOT"}, {28, "SHR"}},
};

// The group must already have a layout, since the button is added to it. The id is what idClicked
// later hands to choose_radix or choose_width.
QRadioButton* add_option(QGroupBox& group, QButtonGroup& buttons, const char* caption, int id) {
    auto* option = new QRadioButton(caption, &group);
    option->setObjectName(caption);
    buttons.addButton(option, id);
    group.layout()->addWidget(option);
    return option;
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent, taskbarless_window_flags) {
    setObjectName("Calculator");
    setWindowTitle(calculator_caption);

    auto* layout = new QVBoxLayout(this);
    display_ = new QLabel(this);
    display_->setObjectName("DISPLAY");
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this the label would not paint its own background, and the palette's Window colour
    // set below would not show.
    display_->setAutoFillBackground(true);
    QPalette palette = display_->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    palette.setColor(QPalette::WindowText, Qt::black);
    display_->setPalette(palette);
    QFont face("Arial", 14, QFont::Bold);
    face.setStyleHint(QFont::SansSerif);
    display_->setFont(face);
    display_->setFrameShape(QFrame::Panel);
    display_->setFrameShadow(QFrame::Sunken);
    display_->setMinimumHeight(34);
    layout->addWidget(display_);

    auto* modes = new QHBoxLayout;
    auto* radix_group = new QGroupBox(this);
    radix_group->setLayout(new QHBoxLayout);
    auto* radix_buttons = new QButtonGroup(this);
    add_option(*radix_group, *radix_buttons, "Bin", 0);
    // setChecked doesn't emit idClicked, so no handler runs while the form is built; the checked
    // buttons have to agree with the calculator's starting radix and width by themselves.
    add_option(*radix_group, *radix_buttons, "Dec", 1)->setChecked(true);
    add_option(*radix_group, *radix_buttons, "Hex", 2);
    connect(radix_buttons, &QButtonGroup::idClicked, this, &CalculatorWindow::choose_radix);
    auto* width_group = new QGroupBox(this);
    width_group->setLayout(new QHBoxLayout);
    auto* width_buttons = new QButtonGroup(this);
    byte_button_ = add_option(*width_group, *width_buttons, "Byte", width_byte);
    two_bytes_button_ = add_option(*width_group, *width_buttons, "2Byte", width_two_bytes);
    two_bytes_button_->setChecked(true);
    connect(width_buttons, &QButtonGroup::idClicked, this, &CalculatorWindow::choose_width);
    modes->addWidget(radix_group);
    modes->addWidget(width_group);
    layout->addLayout(modes);

    auto* keys = new QGridLayout;
    keys->setSpacing(3);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 8; ++column) {
            const KeyCap& cap = key_rows[row][column];
            auto* key = new QPushButton(cap.caption, this);
            key->setObjectName(QString("key_%1").arg(cap.code));
            key->setFixedSize(44, 30);
            // Clicking a key doesn't take the keyboard focus.
            key->setFocusPolicy(Qt::NoFocus);
            // The lambda runs long after the loop has ended, so it captures its own copy of the
            // code.
            const int code = cap.code;
            connect(key, &QPushButton::clicked, this, [this, code] { press_key(code); });
            keys->addWidget(key, row, column);
        }
    }
    layout->addLayout(keys);
    // Holds the window at the layout's preferred size, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The calculator starts initialised, in Dec.
    show_width_buttons();
    show_display();
}

// The display is refreshed before any beep or message, so it is current when the message appears.
// A digit outside the radix gives both the beep and the message; the calculator's other refusals
// only beep.
void CalculatorWindow::press_key(int key) {
    const KeyOutcome outcome = calculator_.key_pressed(key);
    show_display();
    if (outcome == KeyOutcome::done) return;
    QApplication::beep();
    if (outcome == KeyOutcome::radix_message)
        message_box(radix_message_text, mb::exclamation | mb::ok_only, QString(calculator_message_title));
}

// The radix has to change first, because both refreshes read the calculator's new state.
void CalculatorWindow::choose_radix(int index) {
    calculator_.select_radix(index);
    show_width_buttons();
    show_display();
}

// In Dec the buttons are only greyed and their check marks left alone. The calculator keeps its
// width meanwhile, so going from Hex at Byte to Dec and back finds Byte checked.
void CalculatorWindow::show_width_buttons() {
    const bool enabled = calculator_.width_buttons_enabled();
    byte_button_->setEnabled(enabled);
    two_bytes_button_->setEnabled(enabled);
    if (enabled) (calculator_.width() == width_byte ? byte_button_ : two_bytes_button_)->setChecked(true);
}

// The click has already moved the check mark, so only the display needs refreshing.
void CalculatorWindow::choose_width(int width) {
    calculator_.select_width(width);
    show_display();
}

void CalculatorWindow::show_display() {
    display_->setText(QString::fromStdString(calculator_.display()));
}

}  // namespace ondrakite
