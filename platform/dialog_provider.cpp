/*
 * Keeps the installed provider as a bare pointer without owning it, so whoever installs one must
 * replace it before destroying it.
 */
#include "platform/dialog_provider.h"

#include "platform/qt_dialog_provider.h"

namespace ondrakite {

namespace {
DialogProvider*& installed() {
    static DialogProvider* provider = nullptr;
    return provider;
}
}  // namespace

DialogProvider& dialog_provider() {
    if (installed())
        return *installed();
    // Built on first need, not while another provider is installed.
    static QtDialogProvider qt_dialogs;
    return qt_dialogs;
}

DialogProvider* set_dialog_provider(DialogProvider* provider) {
    DialogProvider* previous = installed();
    installed() = provider;
    return previous;
}

}  // namespace ondrakite
