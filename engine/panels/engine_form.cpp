/*
 * Gives the engine's windows a common size, placement and close protocol. A close request, from
 * close_form or from the window frame, ends in closeEvent, which either runs unload once or, while
 * a Sequence is held, refuses and remembers the request. The last Sequence to end then closes the
 * form.
 */
#include "engine/panels/engine_form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/units.h"

namespace ondrakite {

EngineForm::EngineForm(const QString& form_name, const QString& caption, int width_twips,
                       int height_twips, QWidget* parent)
    : QWidget(parent),
      design_size_(twips_to_pixels(width_twips), twips_to_pixels(height_twips)) {
    setObjectName(form_name);
    setWindowTitle(caption);
    resize(design_size_);
}

QSize EngineForm::sizeHint() const { return design_size_; }

QMdiSubWindow* EngineForm::show_in(QMdiArea& mdi_area, int left_twips, int top_twips,
                                   bool fixed_size) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (!fixed_size) flags |= Qt::WindowMaximizeButtonHint;
    if (fixed_size) setFixedSize(size());
    QMdiSubWindow* window = mdi_area.addSubWindow(this, flags);
    // Closing deletes the MDI window and the form inside it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->move(twips_to_pixels(left_twips), twips_to_pixels(top_twips));
    window->show();
    return window;
}

void EngineForm::close_form() {
    if (closed_) return;
    // The MDI window asks its inner widget to close first, so a refusal in closeEvent keeps both
    // open.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

void EngineForm::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (sequences_ > 0) {
        close_pending_ = true;
        event->ignore();
        return;
    }
    // Set before unload, so that a close_form call made from unload returns at once.
    closed_ = true;
    unload();
    event->accept();
}

void EngineForm::unload_if_open() {
    if (closed_) return;
    closed_ = true;
    unload();
}

EngineForm::Sequence::Sequence(EngineForm& form) : form_(&form) { ++form.sequences_; }

// Sequences nest: with two held, the inner one's end leaves the count at 1 and the close still
// waits. The guarded pointer covers a form deleted meanwhile.
EngineForm::Sequence::~Sequence() {
    if (!form_) return;
    if (--form_->sequences_ == 0 && form_->close_pending_) {
        form_->close_pending_ = false;
        form_->close_form();
    }
}

void place_twips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                        twips_to_pixels(height));
}

}  // namespace ondrakite
