/*
 * Joins the tape logic in tape_ to the screen, the dialogs and the engine's hooks. While open, the
 * window holds both the output port and the hooks' paper tape slot; unload() gives up both. A trap
 * enters through trap_paper_tape_calls() and passes to tape_, which was given this window as its
 * mechanism and calls back into it for file names, frames, pauses, sounds and messages.
 */
#include "devices/windows/paper_tape_window.h"

#include <QDir>
#include <QFrame>

#include "devices/windows/device_window_context.h"
#include "engine/core/hook_gates.h"
#include "engine/panels/picture_box.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace ondrakite {
namespace {

constexpr int picture_width_twips = 2175;
constexpr int picture_height_twips = 1515;
constexpr int panel_margin_twips = 90;
// The picture with a margin on both sides: 2175 + 2 * 90 = 2355 twips wide, and likewise 1515 +
// 180 = 1695 high.
constexpr int form_width_twips = picture_width_twips + 2 * panel_margin_twips;
constexpr int form_height_twips = picture_height_twips + 2 * panel_margin_twips;
constexpr int first_frame = 400;  // the punch, waiting

constexpr const char* tape_filter = "Paper Tape(*.pta)|*.pta";

QString qt_text(std::string_view text) {
    // A string_view need not end in a null, so its length goes along with the pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PaperTapeWindow::PaperTapeWindow(DeviceWindowContext& context)
    : DeviceWindow("PaperT", "Paper Tape", form_width_twips, form_height_twips),
      context_(context),
      tape_(context.machine, *this) {
    QFrame* panel = add_panel(*this, QFrame::Raised, 0, 0, form_width_twips, form_height_twips);
    picture1_ = new PictureBox(panel);
    picture1_->setObjectName("Picture1");
    picture1_->set_background(Qt::white);
    picture1_->set_picture(first_frame);
    place_twips(*picture1_, panel_margin_twips, panel_margin_twips, picture_width_twips, picture_height_twips);

    // Load.
    context_.output_ports.plug(paper_tape_port, *this);
    context_.hooks.paper_tape.set(this, this);
    tape_.clear_label();
}

// The call belongs in this destructor: once the base class's destructor runs, a virtual call no
// longer reaches this unload().
PaperTapeWindow::~PaperTapeWindow() { unload_if_open(); }

void PaperTapeWindow::unload() {
    context_.output_ports.unplug(paper_tape_port, *this);
    context_.hooks.paper_tape.clear(this);
}

int PaperTapeWindow::frame() const { return picture1_->picture_id(); }

void PaperTapeWindow::trap_paper_tape_calls() {
    if (closed()) return;
    // A close asked for during the operation waits for its end.
    const Sequence sequence(*this);
    // The guard above is a named object, so it lasts until this call has returned.
    tape_.trap_paper_tape_calls();
}

std::optional<std::string> PaperTapeWindow::choose_tape(bool to_punch) {
    const QString& data_folder = context_.folders.data_folder;
    // This changes the directory of the whole process, and it stays changed after the dialog
    // closes, even on a cancel.
    if (!data_folder.isEmpty()) QDir::setCurrent(data_folder);
    FileDialogRequest request;
    request.kind = to_punch ? FileDialogKind::save : FileDialogKind::open;
    request.title = to_punch ? " Set the Paper Tape Label Name" : " Select the Paper Tape to Load";
    request.filter = tape_filter;
    request.flags = to_punch ? ofn::overwrite_prompt | ofn::hide_read_only | ofn::path_must_exist
                             : ofn::hide_read_only;
    request.initial_folder = data_folder;
    const std::optional<QString> chosen = show_file_dialog(request);
    // An empty answer is a cancel: on this platform a blank is a real file name.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    return chosen->toStdString();
}

std::optional<std::string> PaperTapeWindow::choose_tape_to_punch() { return choose_tape(true); }
std::optional<std::string> PaperTapeWindow::choose_tape_to_read() { return choose_tape(false); }

void PaperTapeWindow::show_frame(int picture_id) {
    picture1_->set_picture(picture_id);
}

// The tape's pauses block the machine as a plain wait would: user input waits, while paints,
// timers and a quit still run.
void PaperTapeWindow::pause(int milliseconds) {
    // Multiplying before dividing keeps the fraction: 250 ms at 50 per cent gives 12500 / 100 =
    // 125, while 50 / 100 first would give 0.
    context_.hooks.pause_with_events(milliseconds * context_.tape_pause_percent / 100,
                                     QtEngineHooks::PauseInput::held);
}

void PaperTapeWindow::play_tape_sound() { context_.hooks.play_tape_sound(); }

void PaperTapeWindow::show_message(std::string_view text, std::string_view title) {
    message_box(qt_text(text), mb::information, qt_text(title));
}

void PaperTapeWindow::refresh_memory_views() { refresh_memory_views_if_open(context_.machine, context_.hooks); }

}  // namespace ondrakite
