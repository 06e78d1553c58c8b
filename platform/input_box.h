#pragma once
#include <QString>
#include <optional>

namespace ondrakite {

// Asks for one line of text; with no title the program's title. Cancel gives "",
// the same as OK on an empty line.
QString input_box(const QString& prompt, const std::optional<QString>& title = std::nullopt,
                  const QString& default_text = {});

}  // namespace ondrakite
