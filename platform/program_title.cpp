/*
 * Holds one optional title for the whole process; an empty string that was set still counts, and
 * only an unset title yields the application name.
 */
#include "platform/program_title.h"

#include <QCoreApplication>
#include <optional>

namespace ondrakite {

namespace {
std::optional<QString>& stored_title() {
    static std::optional<QString> title;
    return title;
}
}  // namespace

QString program_title() {
    if (stored_title())
        return *stored_title();
    return QCoreApplication::applicationName();
}

void set_program_title(const QString& title) { stored_title() = title; }

}  // namespace ondrakite
