// rigout: the developer's harness for the splash component.

#include "platform/component_registry.h"
#include "platform/program_icon.h"
#include "splash/rigout_form.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ondrakite::rigout_product_name);
    QApplication::setApplicationVersion(QString::number(ondrakite::rigout_revision));
    QApplication::setWindowIcon(ondrakite::program_icon());
    try {
        ondrakite::RigoutForm form(ondrakite::program_install_root());
        form.show();
        return QApplication::exec();
    } catch (const ondrakite::ComponentError& error) {
        // The component is the harness's whole purpose: without it the program ends.
        QMessageBox::critical(nullptr, ondrakite::rigout_product_name, error.message());
        return 1;
    }
}
