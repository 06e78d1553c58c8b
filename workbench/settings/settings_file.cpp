#include "workbench/settings/settings_file.h"

#include "platform/file_names.h"
#include "platform/profile.h"

namespace ondrakite {

QString settings_file_path(const QString& config_folder) {
    return find_file_no_case(config_folder, settings_file_name);
}

std::optional<MultimediaSetting> read_multimedia_setting(const QString& settings_path) {
    const QString media_root = file_name_of_profile_value(get_private_profile_string(
        QStringLiteral("multimedia"), QStringLiteral("cd_drive"), not_used_text,
        whole_value_buffer, settings_path));
    if (media_root == not_used_text)
        return std::nullopt;
    // A drive root "D:\" gives "D:" as before; on Linux the root is a folder, which is
    // kept whole instead of being cut to its first character ("/" gives "").
    QString drive = media_root;
    while (drive.endsWith(u'/') || drive.endsWith(u'\\'))
        drive.chop(1);
    return MultimediaSetting{drive, drive + QStringLiteral("/Theatre/")};
}

}  // namespace ondrakite
