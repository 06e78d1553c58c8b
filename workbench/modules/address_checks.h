#pragma once
// The address fields of Save RAM and Purge RAM: read as hexadecimal of at most 8 digits,
// then checked against memory, each refusal in its box.
#include <QString>
#include <cstdint>
#include <optional>

class QFormLayout;
class QLineEdit;

namespace ondrakite {

struct AddressRange {
    int32_t start;
    int32_t end;  // inclusive
};

// The two fields under their labels "Start Address  $" and "End Address  $".
QFormLayout* address_rows(QLineEdit* start_field, QLineEdit* end_field);

// The range of RAM that the fields name, or std::nullopt after the boxes (titled `title`)
// that refuse it: the order box and the ROM-area box (`rom_area_text`) can both appear,
// and an end past the last cell of memory is refused too. A field of more than 8 digits
// is refused before any other test.
std::optional<AddressRange> checked_ram_range(const QLineEdit& start_field, const QLineEdit& end_field,
                                              const QString& title, const QString& rom_area_text);

}  // namespace ondrakite
