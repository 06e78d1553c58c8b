#pragma once
// The component's one creatable class, registered as "splash.screen". Callers bind its
// members late, by name; the windows it shows are the process's one splash_form and ABOUT.

#include <QObject>
#include <QString>

namespace ondrakite {

class screen : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the splash modally; returns when it has unloaded (its timer, 7 s after loading).
    Q_INVOKABLE void Load_splash_Screen();
    Q_INVOKABLE void unload_splash_Screen();
    // Shows the about box of the program keyed by `tool` modally; returns when it is closed.
    Q_INVOKABLE void Load_help_about(const QString& tool, const QString& App_name, const QString& app_version);
};

}  // namespace ondrakite
