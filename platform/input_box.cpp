/*
 * Asks the dialog provider for a line of text; a title given as an empty string is passed on, not
 * replaced.
 */
#include "platform/input_box.h"

#include "platform/dialog_provider.h"
#include "platform/program_title.h"

namespace ondrakite {

QString input_box(const QString& prompt, const std::optional<QString>& title,
                  const QString& default_text) {
    return dialog_provider()
        .input_box({prompt, title.value_or(program_title()), default_text})
        .value_or(QString());
}

}  // namespace ondrakite
