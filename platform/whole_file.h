#pragma once
#include <QByteArray>
#include <QString>

namespace ondrakite {

// Replaces `path` with `bytes` in one step (a temporary file renamed over it): the old file
// stays whole when the write fails.
bool write_file_whole(const QString& path, const QByteArray& bytes);

}  // namespace ondrakite
