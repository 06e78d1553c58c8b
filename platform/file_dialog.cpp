#include "platform/file_dialog.h"

namespace ondrakite {

QStringList qt_name_filters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ').trimmed();
        // Qt takes the patterns from the last parentheses of a filter; a description
        // that already ends with them is kept as it stands.
        if (description.endsWith(u'(' + patterns + u')'))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

std::optional<QString> show_file_dialog(const FileDialogRequest& request) {
    return dialog_provider().file_dialog(request);
}

namespace {
std::optional<QString> show_kind(FileDialogKind kind, const QString& title, const QString& filter,
                                 int flags, const QString& initial_name) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    request.flags = flags;
    request.initial_name = initial_name;
    return show_file_dialog(request);
}
}  // namespace

std::optional<QString> show_open_dialog(const QString& title, const QString& filter, int flags,
                                        const QString& initial_name) {
    return show_kind(FileDialogKind::open, title, filter, flags, initial_name);
}

std::optional<QString> show_save_dialog(const QString& title, const QString& filter, int flags,
                                        const QString& initial_name) {
    return show_kind(FileDialogKind::save, title, filter, flags, initial_name);
}

}  // namespace ondrakite
