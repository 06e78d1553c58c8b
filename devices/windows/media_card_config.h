#pragma once
// The entries of the cards' configuration files in the config folder: sound.cfg's
// [Wave_files] and video.cfg's [video_files], keyed by the value written in decimal.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace ondrakite {

struct MediaCardConfig {
    const char* file_name;  // matched without regard to case
    const char* section;
};

inline constexpr MediaCardConfig sound_card_config{"sound.cfg", "Wave_files"};
inline constexpr MediaCardConfig video_card_config{"video.cfg", "video_files"};

// The entry for the value (at most 127 characters of it), a file name stored in the file
// system's bytes, in UTF-8; nullopt for a missing file, section or key and for an empty entry.
std::optional<std::string> media_card_entry(const MediaCardConfig& config, const QString& config_folder,
                                            int32_t value);

}  // namespace ondrakite
