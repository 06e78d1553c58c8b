#pragma once
#include <QString>

namespace ondrakite {

// Full path of the running program; empty when it cannot be read.
QString module_file_name();

// The install root for a program path: the parent of the folder that holds the program
// (root/bin/zelko -> root). Empty for an empty path.
QString install_root_of(const QString& program_path);

// install_root_of(module_file_name()).
QString install_root();

}  // namespace ondrakite
