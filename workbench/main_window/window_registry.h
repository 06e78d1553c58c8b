#pragma once
// The workbench's windows by form name, shared by the command dispatcher and the restore of
// a project: how each one is opened. A window is reached only through this table, so one
// that is not built yet is simply absent, and joining one is one entry. Open windows are
// MDI children of the main window, found in its MDI area by their form's objectName.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace ondrakite {

class WindowRegistry {
public:
    // Loads the window (its own Load runs and it shows itself in the MDI area) and returns
    // its form.
    using Opener = std::function<QWidget*()>;

    explicit WindowRegistry(QMdiArea& area) : area_(area) {}

    void add(const QString& form_name, Opener open);
    bool knows(const QString& form_name) const;
    QStringList form_names() const;

    // Loads the window when it is not open; an open one is left as it stands (not reloaded,
    // not raised). nullptr for a window that is not in the table.
    QWidget* open(const QString& form_name);
    bool is_open(const QString& form_name) const;
    // Its Unload runs at once; false when it was not open.
    bool close(const QString& form_name);

    // The open window's frame in the MDI area, nullptr when it is not open.
    QMdiSubWindow* frame(const QString& form_name) const;
    // Sizes the open window's frame, shows it and moves it (twips, in the MDI area).
    void place(const QString& form_name, const QRect& twips);

    QMdiArea& area() const { return area_; }

private:
    QMdiArea& area_;
    std::map<QString, Opener> openers_;
};

}  // namespace ondrakite
