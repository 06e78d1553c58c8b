#pragma once
// The keypad's six-digit read-out (Num1 to Num4 the address, Num5 and Num6 the byte), the
// glyph strip Master it copies its digits from, and the digit entry behind it.
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ondrakite {

struct PanelContext;
class PictureBox;

// The leading run of hex digits of a text (either case) as a number; 0 when it does not
// begin with one. The keypad joins its digit texts, so "*" ends the number.
int32_t hex_text_to_address(std::string_view text);

// One digit: a 13 by 23 picture box that keeps what was copied into it; plain black until
// the first copy.
class ReadoutDigit : public QWidget {
    Q_OBJECT
public:
    explicit ReadoutDigit(QWidget* parent);

    // Copies the strip's cell of a column and repaints at once. A column without a cell
    // copies the dash.
    void blit(int column);
    // The column last copied, 0 while plain black.
    int column() const { return column_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    int column_ = 0;
};

// What has been keyed. Texts are one character each ("*" = not entered, empty before the
// first power on), entered from the first of their group on.
struct KeypadEntry {
    std::array<std::string, 4> address_digits;  // index 0 most significant
    std::array<std::string, 2> data_digits;     // index 0 the high digit
    int16_t address_digits_left = 0;
    int16_t data_digits_left = 0;
    int16_t address_entry_active = 0;  // -1 while digit keys go to the address
    int16_t data_entry_active = 0;     // -1 while digit keys go to the data

    int32_t typed_address() const;
    int32_t typed_byte() const;
};

// Every drawn digit lets pending events run, so a handler of the same window may run in
// the middle of a redraw; the digits are drawn from the entry as it stands at each one. The
// caller keeps the window alive across the calls (its sequences hold a close back).
class KeypadReadout {
public:
    KeypadReadout(QWidget& form, PanelContext& context);

    // One typed hex digit, its character.
    void enter_digit(const std::string& key_text);
    // The named read-out states; a word not known does nothing. "Init_Display" leaves the
    // keys' colours to the window.
    void display_status(std::string_view status);
    // The address and the byte at it; a value outside 0-255 shows dashes.
    void show_address_data(int32_t address, int32_t value);
    // Every text "*", every digit the dash; counters and entry flags stay.
    void clear();

    KeypadEntry& entry() { return entry_; }
    const KeypadEntry& entry() const { return entry_; }
    // Num1 to Num6 by number.
    const ReadoutDigit& digit(int number) const;

private:
    void blit(int number, int column);
    // Num first to Num last, each the same column.
    void blit_each(int first, int last, int column);
    void draw_address_digits();
    void draw_typed_address();
    void draw_data_digits();
    // The glyph column of Num `number`: the texts entered so far right-aligned in their
    // group, dashes before them ("--40" after Ad 4 0, "-5" after Da 5).
    int column_shown(int number) const;

    PanelContext& context_;
    std::array<ReadoutDigit*, 6> digits_{};
    PictureBox* master_ = nullptr;
    KeypadEntry entry_;
};

}  // namespace ondrakite
