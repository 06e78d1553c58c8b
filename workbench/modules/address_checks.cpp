/*
 * Builds the labelled pair of address fields and turns their text into a range of RAM. Parsing
 * comes first, and the range tests run only when both fields parsed. Those tests do not stop at
 * the first refusal, so one call can show several boxes before it answers std::nullopt.
 */
#include "workbench/modules/address_checks.h"

#include "common/hex_field.h"
#include "engine/core/machine.h"
#include "platform/message_box.h"

#include <QFormLayout>
#include <QLineEdit>

namespace ondrakite {

QFormLayout* address_rows(QLineEdit* start_field, QLineEdit* end_field) {
    auto* rows = new QFormLayout;
    rows->addRow("Start Address  $", start_field);
    rows->addRow("End Address  $", end_field);
    return rows;
}

std::optional<AddressRange> checked_ram_range(const QLineEdit& start_field, const QLineEdit& end_field,
                                              const QString& title, const QString& rom_area_text) {
    const std::optional<uint32_t> start = read_hex_address_field(start_field.text().toStdString());
    const std::optional<uint32_t> end = read_hex_address_field(end_field.text().toStdString());
    if (!start || !end) {
        message_box("An address has at most 8 hexadecimal digits.", mb::information, title);
        return std::nullopt;
    }
    bool refused = false;
    auto refuse = [&](const QString& text) {
        message_box(text, mb::information, title);
        refused = true;
    };
    // Still compared as unsigned: an end of FFFFFFFF stays 4294967295 and is refused as past the
    // last cell, where a signed copy would be -1. Equal addresses pass and name one cell.
    if (*end < *start) refuse("The Start Address must be lower than the End Address");
    if (*start < static_cast<uint32_t>(ram_start)) refuse(rom_area_text);
    if (*end > static_cast<uint32_t>(last_cell_address))
        refuse("The End Address can not be above $10000, the last address of memory.");
    if (refused) return std::nullopt;
    return AddressRange{static_cast<int32_t>(*start), static_cast<int32_t>(*end)};
}

}  // namespace ondrakite
