#pragma once
#include <QString>

namespace ondrakite {

// The path of the file in `folder` whose name equals `name` without regard to case (an
// exact match first), or folder + "/" + name when there is none, so that a writer
// creates it under the given name.
QString find_file_no_case(const QString& folder, const QString& name);

// The same for a whole path: each folder on it is matched in its parent folder, and its last
// part, a file, in its folder. Parts from the first folder that has no match on stay as given.
QString resolve_path_no_case(const QString& path);

}  // namespace ondrakite
