/*
 * Writes through QSaveFile, so the target path is replaced by the commit after a complete write.
 */
#include "platform/whole_file.h"

#include <QSaveFile>

namespace ondrakite {

bool write_file_whole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    return file.commit();
}

}  // namespace ondrakite
