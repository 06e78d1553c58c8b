/*
 * Keeps a fixed set of menu actions that are made once and afterwards only relabelled, shown or
 * hidden. The path items stay hidden until the first refresh(), which reads the settings file
 * anew. A click goes through choose() to the opener and ends in another refresh(), so the menu
 * follows a list the opener has changed.
 */
#include "workbench/projects/recent_files_menu.h"

#include "workbench/projects/recent_files.h"
#include <QAction>
#include <QMenu>

namespace ondrakite {

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before, QString settings_path,
                                 Opener open_recent_file, QObject* parent)
    : QObject(parent), settings_path_(std::move(settings_path)),
      open_recent_file_(std::move(open_recent_file)) {
    items_[0] = new QAction(menu);
    items_[0]->setSeparator(true);
    for (int index = 1; index <= recent_file_slots; ++index) {
        QAction* action = new QAction(recent_file_key(index), menu);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, index] { choose(index); });
        items_[static_cast<std::size_t>(index)] = action;
    }
    // Inserting each item before the same action keeps them in index order, the separator first.
    for (std::size_t index = 0; index < items_.size(); ++index) {
        items_[index]->setObjectName(QStringLiteral("mnrecentfile%1").arg(index));
        menu->insertAction(before, items_[index]);
    }
}

void RecentFilesMenu::refresh() {
    const QStringList entries = recent_files_menu_entries(settings_path_);
    for (int index = 1; index <= recent_file_slots; ++index) {
        const auto i = static_cast<std::size_t>(index);
        const bool filled = index <= entries.size();
        // Item 1 takes entries[0], and so on; an item left over loses its old path as well as its
        // place.
        paths_[i] = filled ? entries[index - 1] : QString();
        // "&" in a path is shown, not taken as a shortcut mark.
        items_[i]->setText(QString(paths_[i]).replace(u'&', QStringLiteral("&&")));
        items_[i]->setVisible(filled);
        items_[i]->setEnabled(filled);
    }
}

QString RecentFilesMenu::path_of(int index) const { return paths_[static_cast<std::size_t>(index)]; }

void RecentFilesMenu::choose(int index) {
    // A copy, so a refresh() made from inside the opener cannot change the path in use.
    const QString path = path_of(index);
    if (open_recent_file_)
        open_recent_file_(path);
    refresh();
}

}  // namespace ondrakite
