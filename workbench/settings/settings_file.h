#pragma once
// The workbench's settings file in the config folder and its multimedia setting.
#include <QString>
#include <optional>

namespace ondrakite {

inline const QString settings_file_name = QStringLiteral("ZELKO.INI");
// The value that marks a setting or a recent-file slot as empty.
inline const QString not_used_text = QStringLiteral("Not Used");

// The settings file of `config_folder`, its name matched without regard to case
// (ZELKO.INI and zelko.ini are one file).
QString settings_file_path(const QString& config_folder);

struct MultimediaSetting {
    QString multimedia_drive;  // the media root without its closing separator ("D:" for D:\)
    QString theatre_folder;    // multimedia_drive + "/Theatre/"
    bool operator==(const MultimediaSetting&) const = default;
};

// The media root from [multimedia] cd_drive; std::nullopt when it is "Not Used" (also
// for a missing file, section or key), and then the workbench keeps what it had.
std::optional<MultimediaSetting> read_multimedia_setting(const QString& settings_path);

}  // namespace ondrakite
