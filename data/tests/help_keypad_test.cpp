// The keypad topic's way of keying in the first program, pressed on the real keypad, stores
// the first program's bytes.
#include "data/tests/help_content.h"

#include "engine/panels/testing/keypad_fixture.h"

#include <QRegularExpression>

using namespace ondrakite;
using namespace ondrakite::help_content;

namespace {

const QStringList command_keys = {"ON", "Ad", "Da", "Clr", "Ent", "Rst", "Stp", "Ru"};

// "Ad 4000 Da 90 Ent" as the captions clicked: digits one key at a time.
QString captions_of(const QString& keys) {
    QStringList captions;
    for (const QString& token : keys.split(' ', Qt::SkipEmptyParts)) {
        if (command_keys.contains(token)) {
            captions << token;
        } else {
            for (QChar digit : token) captions << QString(digit);
        }
    }
    return captions.join(' ');
}

}  // namespace

TEST_F(KeypadTest, TheKeypadTopicsKeysStoreTheFirstProgram) {
    static const QRegularExpression sentence(R"(So the first program is ([A-Za-z0-9 ]+) in fresh RAM)");
    const QRegularExpressionMatch match = sentence.match(flat_text(help_topic("The hexadecimal keypad")));
    ASSERT_TRUE(match.hasMatch());
    press("ON " + captions_of(match.captured(1)));
    const std::vector<int> program = program_bytes(help_topic("Your first program"));
    ASSERT_EQ(program.size(), 8u);
    for (std::size_t k = 0; k < program.size(); ++k)
        EXPECT_EQ(machine.memory_cells[0x4000 + static_cast<int32_t>(k)].cell_value, program[k]) << k;
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(address_texts(), "4008");  // Ent moved on after the last byte
}
