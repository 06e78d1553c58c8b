#include "splash/screen.h"

#include "splash/about_form.h"
#include "splash/splash_form.h"

#include <QApplication>
#include <QPointer>

namespace ondrakite {

// Each window is loaded for one call and deleted at its end. QPointer: the window's parent
// may go while the modal loop runs.

void screen::Load_splash_Screen() {
    QPointer<SplashForm> form = new SplashForm;
    if (form) form->show_modal();
    delete form.data();
}

void screen::unload_splash_Screen() {
    if (SplashForm* form = SplashForm::loaded()) form->unload();
}

void screen::Load_help_about(const QString& tool, const QString& App_name, const QString& app_version) {
    // Owned by the caller's active window, the box stays above it and out of the task bar.
    QPointer<AboutForm> form = new AboutForm(QApplication::activeWindow());
    form->fill(tool, App_name, app_version);
    form->exec();
    delete form.data();
}

}  // namespace ondrakite
