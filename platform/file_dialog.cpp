/*
 * Runs open and save dialogs through the dialog provider and translates "|"-separated filter
 * strings. The open and save entry points fill one request and hand it to show_file_dialog, which
 * alone calls the provider. On the way back a save path may gain an extension, worked out from the
 * same filter string and the request's filter index, while an open path is returned as chosen.
 */
#include "platform/file_dialog.h"

namespace ondrakite {

QStringList qt_name_filters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts come in pairs, and a last description without patterns is dropped: "A|*.a|B" has three
    // parts and gives one filter. An empty string splits into one empty part and gives none.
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

QString single_filter_extension(const QString& filter, int filter_index) {
    const QStringList parts = filter.split(u'|');
    // The patterns of pair 1 are part 1, those of pair 2 part 3. An index of 0 gives -1 here,
    // which the next line turns away before it is used.
    const qsizetype at = 2 * (qsizetype(filter_index) - 1) + 1;
    if (filter_index < 1 || at >= parts.size()) return {};
    const QStringList patterns = parts[at].split(u';', Qt::SkipEmptyParts);
    if (patterns.size() != 1) return {};
    const QString pattern = patterns[0].trimmed();
    if (!pattern.startsWith(QStringLiteral("*."))) return {};
    const QString extension = pattern.mid(2);
    // "*.*" leaves "*" and is refused, since a wildcard cannot end a file name; "*.tar.gz" gives
    // "tar.gz".
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?')) return {};
    return extension;
}

QString with_filter_extension(const QString& path, const QString& filter, int filter_index) {
    const QString extension = single_filter_extension(filter, filter_index);
    // Only the last path part is searched for a dot, so "/a.b/lesson" still gets an extension.
    // Without a slash lastIndexOf gives -1 and the whole path is the name.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (extension.isEmpty() || name.isEmpty() || name.contains(u'.')) return path;
    return path + u'.' + extension;
}

std::optional<QString> show_file_dialog(const FileDialogRequest& request) {
    std::optional<QString> chosen = dialog_provider().file_dialog(request);
    if (chosen && request.kind == FileDialogKind::save)
        chosen = with_filter_extension(*chosen, request.filter, request.filter_index);
    return chosen;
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
