/*
 * Looks up the file name that a card's configuration lists for a value.
 */
#include "devices/windows/media_card_config.h"

#include "devices/core/media_cards.h"
#include "platform/profile.h"

namespace ondrakite {
namespace {
constexpr int entry_buffer_size = 128;
}

std::optional<std::string> media_card_entry(const MediaCardConfig& config, const QString& config_folder,
                                            int32_t value) {
    // Without this test an empty folder would give a path at the root, such as "/sound.cfg".
    if (config_folder.isEmpty()) return std::nullopt;
    const QString name = file_name_of_profile_value(get_private_profile_string(
        config.section, QString::fromStdString(media_entry_key(value)), QString(), entry_buffer_size,
        config_folder + "/" + config.file_name));
    // Trimming serves the test alone; outer blanks stay in the returned name.
    if (name.trimmed().isEmpty()) return std::nullopt;
    return name.toStdString();
}

}  // namespace ondrakite
