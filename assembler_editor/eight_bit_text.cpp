/*
 * Lists the places where a text goes beyond one byte a character, and builds on that one scan both
 * the text a save writes and the question asked before it. Positions and lengths count UTF-16
 * units, so a list fits only the very text it was made from.
 */
#include "assembler_editor/eight_bit_text.h"

namespace ondrakite {

namespace {

constexpr char32_t last_8_bit_code = 0xFF;

QString code_name(char32_t code) {
    // Four digits at least, more where the code needs them: 0x20AC gives U+20AC and 0x1F600 gives
    // U+1F600.
    return "U+" + QString("%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper();
}

}  // namespace

std::vector<WideCharacter> characters_beyond_8_bits(const QString& text) {
    std::vector<WideCharacter> wide;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (unit.unicode() <= last_8_bit_code) continue;
        // The bound is tested first, so a high surrogate that ends the text falls to the lone case
        // below.
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            wide.push_back({at, 2, QChar::surrogateToUcs4(unit, text[at + 1])});
            ++at;
        } else {
            wide.push_back({at, 1, unit.unicode()});
        }
    }
    return wide;
}

QString with_question_marks(const QString& text) {
    QString written = text;
    const std::vector<WideCharacter> wide = characters_beyond_8_bits(text);
    // From the end, so that the places not yet replaced stay where they were.
    for (auto each = wide.rbegin(); each != wide.rend(); ++each) written.replace(each->position, each->length, u'?');
    return written;
}

QString beyond_8_bits_question(const QString& text, const std::vector<WideCharacter>& wide) {
    const WideCharacter& first = wide.front();
    const QString character = QString::fromUcs4(&first.code, 1);
    const QString line = QString::number(text.left(first.position).count(u'\n') + 1);
    const QString named = "\"" + character + "\" (" + code_name(first.code) + ")";
    const bool one = wide.size() == 1;
    const QString found =
        one ? "Line " + line + " holds " + named + ", a character that does not fit in 8 bits."
            : "Your text holds " + QString::number(wide.size()) +
                  " characters that do not fit in 8 bits; the first is " + named + " on line " + line + ".";
    return found + " A source file has one byte for each character, so I can only save " + (one ? "it" : "them") +
           " as \"?\".\n\nClick OK to save with \"?\" in " + (one ? "its" : "their") +
           " place, or Cancel to save nothing.";
}

}  // namespace ondrakite
