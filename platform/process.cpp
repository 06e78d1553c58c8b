/*
 * Reads the running program's path from the kernel's link and derives the install root from it; a
 * link that cannot be read gives an empty root too.
 */
#include "platform/process.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace ondrakite {

QString module_file_name() {
    // /proc/self/exe answers before (and without) a QCoreApplication.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return QString::fromStdString(path.string());
}

QString install_root_of(const QString& program_path) {
    if (program_path.isEmpty())
        return {};
    // Path text alone counts: /opt/app/bin/zelko gives /opt/app/bin, then /opt/app.
    const QString program_folder = QFileInfo(program_path).absolutePath();
    return QDir::cleanPath(QFileInfo(program_folder).absolutePath());
}

QString install_root() { return install_root_of(module_file_name()); }

}  // namespace ondrakite
