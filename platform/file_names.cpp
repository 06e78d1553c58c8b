#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace ondrakite {

QString find_file_no_case(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    // Sorted, so that two spellings in one folder always resolve to the same file.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

QString resolve_path_no_case(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    return find_file_no_case(info.path(), info.fileName());
}

}  // namespace ondrakite
