#pragma once
// The recent-files items of the File menu: a separator (item 0, always shown) and one
// item per filled slot (items 1 to 4, named mnrecentfile0 to mnrecentfile4).
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace ondrakite {

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QString& path)>;

    // Inserts the items into `menu` in front of `before` (at the end when null). A click
    // hands the item's path to `open_recent_file` and then rebuilds the items.
    RecentFilesMenu(QMenu* menu, QAction* before, QString settings_path, Opener open_recent_file,
                    QObject* parent = nullptr);

    // Shows the filled slots of the settings file in items 1 onwards; hides the rest.
    void refresh();

    QAction* item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    // The path item `index` stands for (empty for a hidden item).
    QString path_of(int index) const;

private:
    void choose(int index);

    QString settings_path_;
    Opener open_recent_file_;
    std::array<QAction*, 5> items_{};
    std::array<QString, 5> paths_{};
};

}  // namespace ondrakite
