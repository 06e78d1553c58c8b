#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace ondrakite {
namespace {

// The entry of `folder` of the given kinds whose name equals `name` without regard to case
// (an exact match first), or folder + "/" + name.
QString find_entry_no_case(const QString& folder, const QString& name, QDir::Filters kinds) {
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    // Sorted, so that two spellings in one folder always resolve to the same entry.
    const QStringList entries = dir.entryList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

// The folder path with each of its folders matched in its parent; a part that has no match
// stays as given, and so does every part after it.
QString resolve_folder_no_case(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || info.isDir() || info.fileName().isEmpty() || info.path() == folder)
        return folder;
    return find_entry_no_case(resolve_folder_no_case(info.path()), info.fileName(), QDir::Dirs);
}

}  // namespace

QString find_file_no_case(const QString& folder, const QString& name) {
    return find_entry_no_case(folder, name, QDir::Files);
}

QString resolve_path_no_case(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    return find_file_no_case(resolve_folder_no_case(info.path()), info.fileName());
}

}  // namespace ondrakite
