/*
 * Reads a lab's section of mmc.cfg into a LabVideoConfig and builds the path of a clip inside the
 * lab's Theatre folder. The clip names come back as written; they are checked only when
 * lab_clip_path() is called on them.
 */
#include "accessories/cinebox/lab_video_config.h"

#include "common/text_numbers.h"
#include "platform/file_names.h"
#include "platform/profile.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace ondrakite {

namespace {

// Stands in for a missing key. It has no leading number, so a count or pause reads as 0, while a
// missing Video key yields a clip of this very name.
const QString not_used = QStringLiteral("Not Used");
constexpr int value_buffer = 128;

int leading_whole_number(const QString& text) { return leading_number(text.toStdString()).value_or(0); }

int pause_seconds(const QString& section, const char* key, const QString& mmc_path) {
    const QString text = get_private_profile_string(section, key, not_used, value_buffer, mmc_path);
    return std::clamp(leading_whole_number(text), 0, max_pause_seconds);
}

}  // namespace

LabVideoConfig read_lab_video_config(const QString& lab_name, const QString& mmc_path) {
    const QString section = profile_value_of_file_name(lab_name);
    LabVideoConfig config;
    const QString number = get_private_profile_string(section, "number", not_used, value_buffer, mmc_path);
    // An empty number ends the reading before the pauses; a missing one gives 0 and goes on to
    // them.
    if (number.isEmpty()) return config;
    config.number = leading_whole_number(number);
    // Out of range, the count is kept but no names are read: number=4 gives 4 and an empty list.
    if (config.number >= 1 && config.number <= max_lab_clips) {
        for (int k = 1; k <= config.number; ++k) {
            const QString video =
                get_private_profile_string(section, QString("Video%1").arg(k), not_used, value_buffer, mmc_path);
            if (!video.isEmpty()) config.videos << file_name_of_profile_value(video);
        }
    }
    config.sleep_begin = pause_seconds(section, "SLEEP_BEGIN", mmc_path);
    config.sleep_end = pause_seconds(section, "SLEEP_END", mmc_path);
    return config;
}

bool is_plain_lab_name(const QString& lab_name) {
    return !lab_name.isEmpty() && lab_name != "." && lab_name != ".." && !lab_name.contains(u'/') &&
           !lab_name.contains(u'\\') && !lab_name.contains(u':');
}

std::optional<QString> lab_clip_path(const QString& theatre_folder, const QString& lab_name, const QString& clip) {
    if (!is_plain_lab_name(lab_name) || clip.isEmpty() || clip.startsWith(u'/') || clip.startsWith(u'\\') ||
        clip.contains(u':'))
        return std::nullopt;
    // Both separators split, so part\intro.avi becomes part/intro.avi, and a ".." is caught as a
    // whole part wherever it stands.
    const QStringList parts = clip.split(QRegularExpression(R"([/\\])"), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(".."))
        return std::nullopt;
    return resolve_path_no_case(QDir::cleanPath(theatre_folder + u'/' + lab_name + u'/' + parts.join(u'/')));
}

}  // namespace ondrakite
