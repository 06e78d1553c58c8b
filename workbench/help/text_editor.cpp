/*
 * Searches for a program to open plain text with and returns its absolute path, or an empty
 * string. The environment's values go through find_text_editor, which tries the user's two choices
 * and then the common editors, each by way of find_on_path. Passing the values as arguments keeps
 * the search itself independent of the process environment.
 */
#include "workbench/help/text_editor.h"

#include <QDir>
#include <QFileInfo>

namespace ondrakite {

namespace {

// Editors that only run inside a terminal: started from the workbench they would show nothing.
const QStringList terminal_editors = {"vi",  "vim", "nvim", "nano",  "pico", "ed", "ex",  "joe", "jed",
                                      "micro", "mcedit", "ne", "mg", "elvis", "vis", "kak", "hx", "emacs-nox"};

// Folders usually carry the execute bit too, so isFile() is needed to keep them out.
bool runnable(const QFileInfo& file) { return file.isFile() && file.isExecutable(); }

// Drops the arguments: "my-editor --wait" gives "my-editor". Blank text gives an empty string.
QString first_word(const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

}  // namespace

QStringList common_text_editors() {
    return {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma",
            "xed", "featherpad", "leafpad", "l3afpad", "geany", "xedit"};
}

QString find_on_path(const QString& name, const QString& path_variable) {
    if (name.isEmpty()) return {};
    // A name with a slash is a path of its own, so the folders of path_variable are not searched
    // for it.
    if (name.contains(u'/')) {
        const QFileInfo file(name);
        return file.isAbsolute() && runnable(file) ? file.absoluteFilePath() : QString();
    }
    for (const QString& folder : path_variable.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder)) continue;
        const QFileInfo file(QDir(folder).filePath(name));
        if (runnable(file)) return file.absoluteFilePath();
    }
    return {};
}

QString find_text_editor(const QString& visual, const QString& editor, const QString& path_variable) {
    for (const QString& chosen : {visual, editor}) {
        const QString program = first_word(chosen.trimmed());
        // Only the file name is compared, so "/usr/bin/vim" is passed over just like "vim".
        if (program.isEmpty() || terminal_editors.contains(QFileInfo(program).fileName())) continue;
        // A choice that isn't found doesn't end the search: the next one gets its turn.
        if (const QString found = find_on_path(program, path_variable); !found.isEmpty()) return found;
    }
    for (const QString& name : common_text_editors())
        if (const QString found = find_on_path(name, path_variable); !found.isEmpty()) return found;
    return {};
}

QString find_text_editor() {
    return find_text_editor(qEnvironmentVariable("VISUAL"), qEnvironmentVariable("EDITOR"),
                            qEnvironmentVariable("PATH"));
}

}  // namespace ondrakite
