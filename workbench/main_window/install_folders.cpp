/*
 * Fills InstallFolders by position from one root path, so the entries must keep its field order.
 */
#include "workbench/main_window/install_folders.h"

namespace ondrakite {

InstallFolders install_folders_of(const QString& root) {
    return {root + "/bin",    root + "/sound", root + "/video",         root + "/config",
            root + "/project", root + "/data", root + "/help/zelko.hlp"};
}

}  // namespace ondrakite
