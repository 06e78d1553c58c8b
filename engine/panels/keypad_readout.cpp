#include "engine/panels/keypad_readout.h"

#include <QLabel>
#include <QPainter>

#include "common/hex_field.h"
#include "common/hex_format.h"
#include "engine/panels/engine_form.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/picture_box.h"
#include "platform/keypad_glyph_strip.h"
#include "platform/resource_pictures.h"

namespace ondrakite {
namespace {

constexpr int digit_top = 330;
// Twips, 180 apart within a group with a wider step before the data digits. Each cell is 195 wide,
// so neighbours overlap by 15 twips and the digit created later lies on top.
constexpr std::array<int, 6> digit_left = {420, 600, 780, 960, 1320, 1500};
constexpr const char* not_entered = "*";
const char* const no_address_message =
    " You hust have a valid address before you can enter data !";

// Converted once, on the first copy rather than at program start, because a pixmap needs the
// application object to exist.
const QImage& glyph_strip() {
    static const QImage strip = resource_picture(picture_keypad_glyph_strip).toImage();
    return strip;
}

// The column that shows a digit text; a text without a glyph shows the dash.
int column_of_text(const std::string& text) {
    // "0" gives column 1 and "F" gives 16. The size test comes first so that an empty text, as
    // before the first power on, is not indexed.
    const int value = text.size() == 1 ? hex_digit_value(text[0]) : -1;
    return value < 0 ? keypad_dash_column : value + 1;
}

// How many of a group's digit texts are entered, counted from the first.
template <std::size_t N>
std::size_t entered_count(const std::array<std::string, N>& texts) {
    std::size_t entered = 0;
    while (entered < N && texts[entered] != not_entered) ++entered;
    return entered;
}

void add_caption(QWidget& form, const char* text, int left, int width) {
    auto* label = new QLabel(text, &form);
    label->setAlignment(Qt::AlignCenter);
    place_twips(*label, left, 750, width, 210);
}

}  // namespace

// A partial entry counts from the right: "12**" gives 0x12, not 0x1200, which matches a read-out
// that shifts typed digits towards Num4.
int32_t hex_text_to_address(std::string_view text) {
    int32_t value = 0;
    for (char c : text) {
        const int digit = hex_digit_value(c);
        if (digit < 0) break;
        // The value is at most 0xFFFF when a round begins, so this product cannot overflow however
        // long the text is.
        value = value * 16 + digit;
        if (value > 0xFFFF) return 0xFFFF;  // never from four digit texts
    }
    return value;
}

int32_t KeypadEntry::typed_address() const {
    return hex_text_to_address(address_digits[0] + address_digits[1] + address_digits[2] +
                               address_digits[3]);
}

// With only the first digit keyed the texts are "7" and "*", giving 0x07; after "A" they give
// 0x7A.
int32_t KeypadEntry::typed_byte() const {
    return hex_text_to_address(data_digits[0] + data_digits[1]);
}

ReadoutDigit::ReadoutDigit(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, which is why paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReadoutDigit::blit(int column) {
    // The dash column is also what column() reports afterwards, not the number passed in.
    if (column < 1 || column > keypad_glyph_columns) column = keypad_dash_column;
    column_ = column;
    image_ = glyph_strip().copy((column - 1) * keypad_glyph_width, 0, keypad_glyph_width,
                                keypad_glyph_height);
    repaint();
}

void ReadoutDigit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

KeypadReadout::KeypadReadout(QWidget& form, PanelContext& context) : context_(context) {
    // Created before the digits, because later siblings stack above earlier ones and this would
    // otherwise cover them.
    auto* backing = new QWidget(&form);  // the black behind the digits and between the groups
    backing->setAutoFillBackground(true);
    QPalette black = backing->palette();
    black.setColor(QPalette::Window, Qt::black);
    backing->setPalette(black);
    place_twips(*backing, 330, 255, 1440, 495);

    for (int n = 0; n < 6; ++n) {
        auto* digit = new ReadoutDigit(&form);
        digit->setObjectName(QString("Num%1").arg(n + 1));
        place_twips(*digit, digit_left[static_cast<std::size_t>(n)], digit_top, 195, 345);
        digits_[static_cast<std::size_t>(n)] = digit;
    }
    add_caption(form, "Address", 420, 735);
    add_caption(form, "Data", 1245, 525);

    // Only the source of the digits: it lies beyond the window's right edge.
    master_ = new PictureBox(&form);
    master_->setObjectName("Master");
    master_->set_picture(picture_keypad_glyph_strip);
    master_->setEnabled(false);
    place_twips(*master_, 2400, 0, keypad_strip_width * 15, keypad_glyph_height * 15);
}

const ReadoutDigit& KeypadReadout::digit(int number) const {
    return *digits_[static_cast<std::size_t>(number - 1)];
}

// Number must be 1 to 6; the index is not checked.
void KeypadReadout::blit(int number, int column) {
    digits_[static_cast<std::size_t>(number - 1)]->blit(column);
    context_.hooks.let_events_run();
}

void KeypadReadout::blit_each(int first, int last, int column) {
    for (int n = first; n <= last; ++n) blit(n, column);
}

void KeypadReadout::draw_address_digits() {
    for (int n = 1; n <= 4; ++n) blit(n, column_shown(n));
}

// From Num4 leftwards as far as digits are typed; the columns before them keep their dashes.
void KeypadReadout::draw_typed_address() {
    const int typed = static_cast<int>(entered_count(entry_.address_digits));
    for (int n = 4; n > 4 - typed; --n) blit(n, column_shown(n));
}

void KeypadReadout::draw_data_digits() {
    blit(5, column_shown(5));
    blit(6, column_shown(6));
}

// Each column is taken when its digit is drawn, so a key handled at the pump of an earlier
// digit is drawn as the entry now stands.
int KeypadReadout::column_shown(int number) const {
    const auto shown = [](const auto& texts, std::size_t position) {
        const std::size_t before = texts.size() - entered_count(texts);  // the dashes
        return position < before ? keypad_dash_column : column_of_text(texts[position - before]);
    };
    return number <= 4 ? shown(entry_.address_digits, static_cast<std::size_t>(number - 1))
                       : shown(entry_.data_digits, static_cast<std::size_t>(number - 5));
}

void KeypadReadout::enter_digit(const std::string& key_text) {
    KeypadEntry& e = entry_;
    // The entry changes before it is drawn: a digit keyed at a pump of the drawing changes it
    // again and draws it, and this drawing goes on from what it then holds, so the read-out
    // ends showing the texts that Data and Enter take.
    if (e.address_entry_active == -1) {
        const int left = e.address_digits_left;
        if (left < 1 || left > 4) {
            context_.hooks.system_beep();
            return;
        }
        e.address_digits[static_cast<std::size_t>(4 - left)] = key_text;
        --e.address_digits_left;
        draw_typed_address();
        return;
    }
    if (e.data_entry_active != -1 || e.address_digits_left > 3) {
        context_.hooks.show_message_box(no_address_message, 0, "");
        return;
    }
    switch (e.data_digits_left) {
        case 2:
            // A new byte: its low digit not keyed yet, so the byte is the digit itself.
            e.data_digits = {key_text, not_entered};
            break;
        case 1:
            e.data_digits[1] = key_text;
            break;
        default:
            context_.hooks.system_beep();
            return;
    }
    --e.data_digits_left;
    draw_data_digits();
}

void KeypadReadout::display_status(std::string_view status) {
    KeypadEntry& e = entry_;
    const auto clear_address = [&e] { e.address_digits.fill(not_entered); };
    const auto clear_data = [&e] { e.data_digits.fill(not_entered); };
    if (status == "Init_Display_Start") {
        clear_address();
        clear_data();
        e.address_digits_left = 4;
        e.data_digits_left = 2;
        blit_each(1, 6, keypad_dark_column);
    } else if (status == "Init_Display") {
        e.address_entry_active = 0;
        e.data_entry_active = 0;
        clear();
    } else if (status == "Display_Idle") {
        blit_each(1, 6, keypad_dash_column);
    } else if (status == "Init_Address") {
        clear_address();
        e.address_digits_left = 4;
        blit_each(1, 4, keypad_dash_column);
    } else if (status == "Init_Data") {
        clear_data();
        e.data_digits_left = 2;
        draw_data_digits();
    }
}

void KeypadReadout::show_address_data(int32_t address, int32_t value) {
    const std::string address_text = hex_text(address);
    // 0x1F becomes "001F". A longer text leaves the stored address digits alone, and those are
    // drawn again.
    if (address_text.size() <= 4) {
        const std::string padded = std::string(4 - address_text.size(), '0') + address_text;
        for (std::size_t n = 0; n < 4; ++n) entry_.address_digits[n] = padded.substr(n, 1);
    }
    draw_address_digits();
    // The memory markers and any other value that is no byte show no digits.
    if (value < 0 || value > 0xFF) {
        // Only the cells change; data_digits keep their earlier texts, so typed_byte still returns
        // the earlier byte.
        blit_each(5, 6, keypad_dash_column);
        return;
    }
    const std::string byte_text = hex_text(value);
    // 5 is stored as "0" and "5", 0xA3 as "A" and "3". The counters and entered columns are
    // untouched, so showing a cell does not count as typing.
    entry_.data_digits = byte_text.size() == 1
                             ? std::array<std::string, 2>{"0", byte_text}
                             : std::array<std::string, 2>{byte_text.substr(0, 1), byte_text.substr(1, 1)};
    draw_data_digits();
}

void KeypadReadout::clear() {
    entry_.address_digits.fill(not_entered);
    entry_.data_digits.fill(not_entered);
    draw_address_digits();
    draw_data_digits();
}

}  // namespace ondrakite
