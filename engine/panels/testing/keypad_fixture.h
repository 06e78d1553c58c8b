#pragma once
// The panel fixture with the keypad open: keys pressed by their captions, the read-out read
// back as text.
#include <QPushButton>
#include <QStringList>
#include <string>

#include "engine/panels/hex_keypad.h"
#include "engine/panels/testing/panel_fixture.h"
#include "platform/keypad_glyph_strip.h"

namespace ondrakite {

class KeypadTest : public PanelTest {
protected:
    KeypadTest() { keypad = open_hex_keypad(context); }

    QPushButton* key(const char* name) { return control<QPushButton>(keypad, name); }
    int colour_of(const char* name) { return key(name)->property("caption_colour").toInt(); }

    // Clicks the keys whose captions are given, separated by blanks ("ON Ad 4 0 0 0").
    void press(const QString& captions) {
        for (const QString& caption : captions.split(' ', Qt::SkipEmptyParts)) {
            QPushButton* found = nullptr;
            for (QPushButton* push : keypad->findChildren<QPushButton*>())
                if (push->text() == caption) found = push;
            ASSERT_NE(found, nullptr) << caption.toStdString();
            found->click();
        }
    }

    // Num1 to Num6 as characters: the digit shown, "-" the dash, "o" the dark digit and
    // "." a digit still plain black.
    std::string readout() const {
        std::string text;
        for (int number = 1; number <= 6; ++number) {
            const int column = keypad->readout().digit(number).column();
            if (column == 0)
                text += '.';
            else if (column == keypad_dash_column)
                text += '-';
            else if (column == keypad_dark_column)
                text += 'o';
            else
                text += "0123456789ABCDEF"[column - 1];
        }
        return text;
    }

    // The address and data digit texts joined ("12**", "A5").
    std::string address_texts() const {
        const KeypadEntry& e = keypad->readout().entry();
        return e.address_digits[0] + e.address_digits[1] + e.address_digits[2] + e.address_digits[3];
    }
    std::string data_texts() const {
        const KeypadEntry& e = keypad->readout().entry();
        return e.data_digits[0] + e.data_digits[1];
    }

    // Keys bytes from an address on, as a learner would.
    void key_bytes(int32_t address, std::initializer_list<int32_t> bytes) {
        press("Ad " + QString("%1").arg(address, 4, 16, QChar('0')).toUpper().split("").join(" ") + " Da");
        for (int32_t byte : bytes) {
            press(QString("%1").arg(byte, 2, 16, QChar('0')).toUpper().split("").join(" ") + " Ent");
            press("Da");
        }
    }

    HexKeyPad* keypad = nullptr;
};

}  // namespace ondrakite
