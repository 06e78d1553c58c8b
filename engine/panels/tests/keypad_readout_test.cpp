// The keypad's read-out: the digit texts, the named states, the address and byte shown
// and the digit entry, read back from the real digits.
#include "engine/panels/testing/keypad_fixture.h"
#include "platform/resource_pictures.h"

namespace ondrakite {
namespace {

TEST(HexTextToAddress, ReadsTheLeadingHexDigits) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"12**", 0x12}, {"A5", 0xA5},      {"****", 0},  {"FFFF", 65535}, {"8000", 32768},
        {"", 0},        {"ab", 0xAB},      {"G1", 0},    {"0*12", 0},     {"00F0", 0xF0},
    };
    for (const auto& c : cases) EXPECT_EQ(hex_text_to_address(c.text), c.value) << c.text;
}

using KeypadReadoutTest = KeypadTest;

TEST_F(KeypadReadoutTest, OpensPlainBlackAndEveryDigitCopiesItsCellOfTheStrip) {
    EXPECT_EQ(readout(), "......");
    QWidget* num1 = keypad->findChild<QWidget*>("Num1");
    ASSERT_NE(num1, nullptr);
    EXPECT_EQ(num1->grab().toImage().pixelColor(6, 12), QColor(Qt::black));

    press("ON Ad");
    const QImage strip = resource_picture(picture_keypad_glyph_strip).toImage();
    for (int column = 1; column <= 16; ++column) {
        keypad->show_address_data(0x1230 + column - 1, 0);
        const QImage expected = strip.copy((column - 1) * 13, 0, 13, 23);
        EXPECT_EQ(keypad->readout().digit(4).image(), expected) << column;
    }
    // What the learner sees is that copy, pixel for pixel.
    QWidget* num4 = keypad->findChild<QWidget*>("Num4");
    EXPECT_EQ(num4->grab().toImage().convertToFormat(QImage::Format_RGB32),
              keypad->readout().digit(4).image().convertToFormat(QImage::Format_RGB32));
    // The digits stand where the design puts them, the byte apart from the address.
    EXPECT_EQ(num1->geometry(), QRect(28, 22, 13, 23));
    EXPECT_EQ(keypad->findChild<QWidget*>("Num5")->geometry(), QRect(88, 22, 13, 23));
    const QWidget* master = keypad->findChild<QWidget*>("Master");
    ASSERT_NE(master, nullptr);
    EXPECT_GE(master->x(), keypad->width());
}

TEST_F(KeypadReadoutTest, TheNamedStatesSetTextsCountersAndDigits) {
    struct Case {
        const char* status;
        const char* readout;
        const char* address_texts;
        const char* data_texts;
        int16_t address_left, data_left, data_active;
    };
    // Each case starts from Ad 1 2 Da 5 on a cell holding $77: two address digits typed,
    // data entry with one digit typed, "0012-5".
    const Case cases[] = {
        {"Init_Display_Start", "oooooo", "****", "**", 4, 2, -1},
        {"Init_Display", "------", "****", "**", 2, 1, 0},
        {"Display_Idle", "------", "0012", "5*", 2, 1, -1},
        {"Init_Address", "-----5", "****", "5*", 4, 1, -1},
        {"Init_Data", "0012--", "0012", "**", 2, 2, -1},
        {"init_data", "0012-5", "0012", "5*", 2, 1, -1},  // words are exact
        {"Init_Data ", "0012-5", "0012", "5*", 2, 1, -1},
    };
    for (const Case& c : cases) {
        press("ON");
        machine.memory_cells[0x12].cell_value = 0x77;
        press("Ad 1 2 Da 5");
        ASSERT_EQ(readout(), "0012-5");
        keypad->display_status(c.status);
        const KeypadEntry& e = keypad->readout().entry();
        EXPECT_EQ(readout(), c.readout) << c.status;
        EXPECT_EQ(address_texts(), c.address_texts) << c.status;
        EXPECT_EQ(data_texts(), c.data_texts) << c.status;
        EXPECT_EQ(e.address_digits_left, c.address_left) << c.status;
        EXPECT_EQ(e.data_digits_left, c.data_left) << c.status;
        EXPECT_EQ(e.data_entry_active, c.data_active) << c.status;
        EXPECT_EQ(e.address_entry_active, 0) << c.status;
        press("ON");  // off again for the next case
    }
}

TEST_F(KeypadReadoutTest, InitDisplayGivesTheAddressAndDataKeysTheirIdleColour) {
    press("ON Ad");
    ASSERT_EQ(colour_of("Address_switch"), 255);
    keypad->display_status("Init_Display");
    EXPECT_EQ(colour_of("Address_switch"), 600);
    EXPECT_EQ(colour_of("Data_Switch"), 600);
}

TEST_F(KeypadReadoutTest, ShowsAnAddressAndItsByte) {
    struct Case {
        int32_t address, value;
        const char* readout;
        const char* address_texts;
        const char* data_texts;
    };
    // Each case starts from Ad 1 2 3 4 Da on a cell holding $5A: "12345A".
    const Case cases[] = {
        {0x12, 7, "001207", "0012", "07"},
        {0xBEEF, 0xC3, "BEEFC3", "BEEF", "C3"},
        {0, 0, "000000", "0000", "00"},
        {0x4000, ram_unset_value, "4000--", "4000", "5A"},    // a marker: the texts stay
        {0x4000, rom_empty_value, "4000--", "4000", "5A"},
        {0x4000, 512, "4000--", "4000", "5A"},                // a shifted marker
        {0x4000, -1, "4000--", "4000", "5A"},
        {0x10000, 0x41, "123441", "1234", "41"},              // five digits: the texts stay
        {-1, 0x41, "123441", "1234", "41"},
    };
    for (const Case& c : cases) {
        press("ON");
        machine.memory_cells[0x1234].cell_value = 0x5A;
        press("Ad 1 2 3 4 Da");
        ASSERT_EQ(readout(), "12345A");
        keypad->show_address_data(c.address, c.value);
        EXPECT_EQ(readout(), c.readout) << c.address << " " << c.value;
        EXPECT_EQ(address_texts(), c.address_texts) << c.address << " " << c.value;
        EXPECT_EQ(data_texts(), c.data_texts) << c.address << " " << c.value;
        EXPECT_EQ(keypad->readout().entry().data_digits_left, 2);  // counters untouched
        press("ON");
    }
}

TEST_F(KeypadReadoutTest, TextsWithoutAGlyphShowTheDash) {
    press("ON");  // every text "*"
    keypad->show_address_data(0x10000, 0x41);
    EXPECT_EQ(readout(), "----41");
    EXPECT_EQ(address_texts(), "****");
}

TEST_F(KeypadReadoutTest, AddressDigitsComeInAtTheRight) {
    press("ON Ad 1");
    EXPECT_EQ(readout(), "---1--");
    press("2");
    EXPECT_EQ(readout(), "--12--");
    EXPECT_EQ(address_texts(), "12**");
    EXPECT_EQ(keypad->readout().entry().typed_address(), 0x12);
    press("F 0");
    EXPECT_EQ(readout(), "12F0--");
    EXPECT_EQ(keypad->readout().entry().address_digits_left, 0);
    EXPECT_EQ(beeps, 0);
    press("7");  // a fifth digit
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(readout(), "12F0--");
    EXPECT_EQ(address_texts(), "12F0");
}

TEST_F(KeypadReadoutTest, DataDigitsStartANewByte) {
    press("ON");
    machine.memory_cells[0x4000].cell_value = 0x3E;
    press("Ad 4 0 0 0 Da");
    EXPECT_EQ(readout(), "40003E");
    EXPECT_EQ(data_texts(), "3E");
    press("A");  // the byte shown is the digit alone
    EXPECT_EQ(readout(), "4000-A");
    EXPECT_EQ(data_texts(), "A*");
    EXPECT_EQ(keypad->readout().entry().typed_byte(), 0x0A);
    press("5");
    EXPECT_EQ(readout(), "4000A5");
    EXPECT_EQ(data_texts(), "A5");
    press("C");  // a third digit
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(readout(), "4000A5");
    EXPECT_EQ(data_texts(), "A5");
}

TEST_F(KeypadReadoutTest, DataDigitsWantAnAddressDigitFirst) {
    const char* const message = " You hust have a valid address before you can enter data !";
    // Data with no address digit typed since the address was cleared: address 0000.
    for (const char* keys : {"ON Da 5", "ON Ad Da 5"}) {
        dialogs.message_boxes.clear();
        press(keys);
        ASSERT_EQ(dialogs.message_boxes.size(), 1u) << keys;
        EXPECT_EQ(dialogs.message_boxes[0].text, message);
        EXPECT_EQ(dialogs.message_boxes[0].style, 0);
        EXPECT_EQ(readout(), "000000") << keys;  // cell 0 holds 0
        EXPECT_EQ(keypad->readout().entry().data_digits_left, 2);
        press("ON");
    }
    // Neither entry active.
    dialogs.message_boxes.clear();
    press("ON Ad 1 Da");
    keypad->display_status("Init_Display");
    press("5");
    EXPECT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(readout(), "------");
}

}  // namespace
}  // namespace ondrakite
