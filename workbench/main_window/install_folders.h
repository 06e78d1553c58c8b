#pragma once
#include <QString>

namespace ondrakite {

// The install root's folders, derived at start-up from the program's own path; each is empty
// until then, and none ends in a separator.
struct InstallFolders {
    QString bin_folder;
    QString sound_folder;
    QString video_folder;
    QString config_folder;
    QString project_folder;
    QString data_folder;
    QString help_file;  // root/help/zelko.hlp
};

InstallFolders install_folders_of(const QString& root);

}  // namespace ondrakite
