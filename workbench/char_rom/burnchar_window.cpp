/*
 * Lets the user choose a JEDEC glyph file and burns its glyphs into a character ROM image.
 * open_burnchar puts the window into an MDI frame, shows it and runs load(), which fills the glyph
 * table and the output path; the Burn button then draws the sheet and saves it. An empty output
 * path marks a refused file and stops burn(), while a cancelled dialog still leaves a path to burn
 * to.
 */
#include "workbench/char_rom/burnchar_window.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "workbench/char_rom/char_rom_burner.h"
#include "workbench/char_rom/char_rom_tools.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondrakite {

// The state is kept by reference and has to outlive the window. The widgets are created without a
// parent; the layout hands them to this window, which then deletes them.
BurnCharWindow::BurnCharWindow(const WorkbenchState& state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      progress_(new QProgressBar),
      burn_button_(new QPushButton("&Burn")),
      cancel_button_(new QPushButton("&Cancel")) {
    setObjectName("burnchar");
    setWindowTitle("Burn a Character ROM...");
    progress_->setObjectName("progress");
    progress_->setRange(0, 100);
    burn_button_->setObjectName("burn_button");
    cancel_button_->setObjectName("cancel_button");

    auto* title = new QLabel("Character ROM");
    QFont title_font = title->font();
    title_font.setPointSize(title_font.pointSize() + 6);
    title_font.setBold(true);
    title->setFont(title_font);
    title->setAlignment(Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(burn_button_);
    buttons->addWidget(cancel_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(burn_button_, &QPushButton::clicked, this, [this] { burn(); });
    connect(cancel_button_, &QPushButton::clicked, this, [this] { close_window(); });
}

void BurnCharWindow::load() {
    progress_->setValue(0);
    load_jedec_file();
}

void BurnCharWindow::load_jedec_file() {
    const QString path = show_open_dialog(" Load JEDEC file from disc", "JEDEC file(*.jed)|*.jed",
                                          ofn::hide_read_only, " ")
                             .value_or(" ");
    // A cancelled dialog arrives here as a single space. That has no dot, so the path becomes
    // data_folder/cro, and the return below leaves the table as it was: Burn stays possible and,
    // in a new window, writes a blank sheet.
    output_path_ = char_rom_output_path(state_.folders.data_folder, path);
    if (path == " ") return;
    const GlyphFileStatus status = load_glyph_file(path.toStdString(), glyphs_);
    if (status == GlyphFileStatus::loaded) return;
    // Burning what the table held under the refused file's name would pass blank glyphs off
    // as that file's.
    const QString reason = status == GlyphFileStatus::cut_short
                               ? " is cut short: it holds fewer glyph rows than the 512 glyphs need."
                               : " is not a JEDEC glyph file that can be read.";
    message_box("The file " + path + reason + " No character ROM was burned.", mb::exclamation, windowTitle());
    // The closed window is deleted only later, by the event loop. Until then burn() can still be
    // called, and the empty path makes it return false.
    output_path_.clear();
    close_window();
}

bool BurnCharWindow::burn() {
    if (output_path_.isEmpty()) return false;  // the glyph file was refused
    progress_->setValue(0);
    // A second press while the sheet is drawn would start another burn on the same file.
    burn_button_->setEnabled(false);
    // Cancel would close the window in the middle of the drawing.
    cancel_button_->setEnabled(false);
    setCursor(Qt::WaitCursor);
    const CharRomImage sheet = burn_char_rom(glyphs_, [this](int percent) {
        progress_->setValue(percent);
        // Lets the progress bar repaint between sheet rows. It delivers mouse clicks as well,
        // which is why the buttons are disabled beforehand.
        QApplication::processEvents();
    });
    const bool written = save_char_rom(sheet, output_path_);
    // The controls are restored before the result is looked at, so after a failed save the window
    // is ready for another try with the same table and path.
    unsetCursor();
    progress_->setValue(0);
    burn_button_->setEnabled(true);
    cancel_button_->setEnabled(true);
    if (!written) {
        message_box("The character ROM could not be written to " + output_path_, mb::critical,
                    windowTitle());
        return false;
    }
    close_window();
    return true;
}

void BurnCharWindow::close_window() {
    // In an MDI area the parent is the frame, which carries WA_DeleteOnClose, so closing it
    // disposes of this window too. A window used on its own has no frame and closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    else close();
}

// The frame owns the returned window, so the pointer is good only until the frame is deleted. If
// load() refused the file, the window is already closed on return and its deletion is pending.
BurnCharWindow* open_burnchar(MainWindow& main_window, const WorkbenchState& state) {
    auto* window = new BurnCharWindow(state);
    QMdiSubWindow* frame = main_window.mdi_area()->addSubWindow(
        window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Taken after the window was added, since the size hint depends on the content.
    frame->setFixedSize(frame->sizeHint());
    frame->show();
    // Runs after show() because it may close the frame again; showing the frame afterwards would
    // bring a refused window back.
    window->load();
    return window;
}

}  // namespace ondrakite
