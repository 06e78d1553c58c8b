#pragma once
#include <QString>

namespace ondrakite {

// The title that message and input boxes show when the caller names none.
// Until set, the application name.
QString program_title();
void set_program_title(const QString& title);

}  // namespace ondrakite
