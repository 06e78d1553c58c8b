#pragma once
// What the multimedia viewer plays for a lab: the lab's entry in config/mmc.cfg and the
// clip files it names under the Theatre folder.
#include <QString>
#include <QStringList>
#include <optional>

namespace ondrakite {

inline constexpr char mmc_file_name[] = "mmc.cfg";
inline constexpr int max_lab_clips = 3;
// Pauses are whole seconds in 0..32.
inline constexpr int max_pause_seconds = 32;

struct LabVideoConfig {
    int number = 0;         // clips the lab has; only 1..3 play
    QStringList videos;     // Video1..Video<number>, the names that were not empty
    int sleep_begin = 0;    // seconds before the first clip
    int sleep_end = 0;      // seconds before each later clip
};

// The lab's section of the mmc.cfg file (section and key names without regard to case). The
// section is named by the lab's folder, and the clips are file names, in the file system's bytes.
LabVideoConfig read_lab_video_config(const QString& lab_name, const QString& mmc_path);

// A lab name is one plain folder name: no separator, not "." or "..", not empty.
bool is_plain_lab_name(const QString& lab_name);

// The clip's file inside the lab's folder of the Theatre folder, names matched without
// regard to case; std::nullopt for a clip name that would leave the lab's folder (an
// absolute name, a drive, "..").
std::optional<QString> lab_clip_path(const QString& theatre_folder, const QString& lab_name, const QString& clip);

}  // namespace ondrakite
