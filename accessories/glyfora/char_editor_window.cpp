/*
 * The window for drawing a set of characters cell by cell and keeping it in a JEDEC file. The
 * state lies in editor_: the table of characters, the grid being drawn, the current code and the
 * modified flag. Menu and toolbar actions arrive as command words in run_char_editor_command(),
 * while the chooser and the mouse call the editor through their own methods, and redraw() then
 * brings the widgets into line. Commands that would lose the set go through offer_to_save() first.
 */
#include "accessories/glyfora/char_editor_window.h"

#include "accessories/glyfora/glyph_views.h"
#include "common/hex_format.h"
#include "platform/component_registry.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/save_question.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QSaveFile>
#include <QStyle>
#include <QToolBar>
#include <sstream>

namespace ondrakite {

CharEditorWindow::CharEditorWindow(const QString& install_root, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      install_root_(install_root) {
    setObjectName("CharEditor");
    setWindowTitle(char_editor_caption);
    // Comes first among the parts because it sets paste_action_, which redraw() uses at the end of
    // this constructor along with the views and the chooser.
    build_menus_and_toolbar();

    auto* face = new QWidget(this);
    face->setAutoFillBackground(true);
    QPalette grey = face->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    face->setPalette(grey);
    // Both views are given the grid once, here and at the preview; later changes reach the screen
    // through update() alone. The area reports a painted cell by the callback and leaves the
    // change to the editor.
    edit_area_ = new GlyphEditArea(
        editor_.grid(), [this](int column, int row, PaintButtons buttons) { paint_cell(column, row, buttons); }, face);
    edit_area_->move(12, 12);
    // The grid lines run along the top and left of the cells only: a frame closes the last
    // column and row, which would otherwise look cut off.
    auto* edit_frame = new QFrame(face);
    edit_frame->setFrameShape(QFrame::Box);
    // One pixel larger on each side than the area. It is lowered behind the area so that it does
    // not cover the cells or take their mouse clicks.
    edit_frame->setGeometry(edit_area_->geometry().adjusted(-1, -1, 1, 1));
    edit_frame->lower();
    auto* preview_frame = new QLabel(face);
    preview_frame->setFrameShape(QFrame::Box);
    // Room for a picture of 10 by 15 pixels with a margin of 4 on each side, 18 by 23 in all,
    // which is why the preview is moved to 4, 4.
    preview_frame->setGeometry(edit_area_->geometry().right() + 24, 12, 10 + 8, 15 + 8);
    preview_ = new GlyphPreview(editor_.grid(), preview_frame);
    preview_->move(4, 4);
    auto* label = new QLabel("Character Index", face);
    label->move(preview_frame->x(), preview_frame->geometry().bottom() + 16);
    label->adjustSize();
    chooser_ = new QComboBox(face);
    chooser_->setObjectName("Combo1");
    // Lists the first half of the set only. An item's index is its character code, and both
    // choose_character() and redraw() rely on that, so items must not be sorted or put in between.
    for (int code = 0; code < glyph_count / 2; ++code) chooser_->addItem("  " + QString::fromStdString(hex2(code)));
    chooser_->move(label->x(), label->geometry().bottom() + 4);
    chooser_->adjustSize();
    // activated comes only from the user's choice, not from setCurrentIndex(), so redraw() can set
    // the index without coming back here.
    connect(chooser_, &QComboBox::activated, this, &CharEditorWindow::choose_character);
    face->setFixedSize(std::max(label->geometry().right(), chooser_->geometry().right()) + 16,
                       edit_area_->geometry().bottom() + 13);
    setCentralWidget(face);
    // Holds the window to the size its contents ask for, so the face's fixed size above decides
    // the window's size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The editor starts with the set empty, at $00, with no file and nothing to save.
    redraw();
}

CharEditorWindow::~CharEditorWindow() = default;

void CharEditorWindow::build_menus_and_toolbar() {
    // The word serves twice, as the tail of the action's object name and as the command. It is
    // captured by value because the lambda outlives this call.
    const auto add = [this](QMenu* menu, const QString& caption, const QString& word,
                            const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName("menu_" + word);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, word] { run_char_editor_command(word); });
        return action;
    };
    QMenu* file = menuBar()->addMenu("&File");
    add(file, "&New", "NEW");
    add(file, "&Open", "OPEN");
    add(file, "&Save", "SAVE");
    add(file, "Save &As", "SAVE_AS");
    add(file, "&Exit", "EXIT");
    QMenu* edit = menuBar()->addMenu("&Edit");
    add(edit, "&Copy", "COPY", QKeySequence("Ctrl+C"));
    // Kept in a member because redraw() enables and disables it. The word PAST must be spelled as
    // in run_char_editor_command(), which compares the text exactly.
    paste_action_ = add(edit, "&Paste", "PAST", QKeySequence("Ctrl+V"));
    add(edit, "C&lear", "CLEAR", QKeySequence("Ctrl+D"));
    add(edit, "&Invert", "INVERT", QKeySequence("Ctrl+I"));
    QMenu* help = menuBar()->addMenu("&Help");
    add(help, "&Context", "HELP_CONTEXT");
    add(help, "&About", "HELP_ABOUT");

    struct ToolButton {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap picture;
    };
    const ToolButton buttons[] = {
        {"OPEN", "Open a JEDEC File", QStyle::SP_DialogOpenButton},
        {"SAVE", "Save as a JEDEC File", QStyle::SP_DialogSaveButton},
        {"EXIT", "Exit Application", QStyle::SP_DialogCloseButton},
        {"CLEAR", "Clear current character", QStyle::SP_DialogResetButton},
        {"HELP", "Help", QStyle::SP_DialogHelpButton},
    };
    QToolBar* toolbar = addToolBar("Toolbar1");
    toolbar->setObjectName("Toolbar1");
    toolbar->setMovable(false);
    // The keys double as object names and command words, so a button runs the same branch as the
    // menu entry with that word.
    for (const ToolButton& button : buttons) {
        QAction* action = toolbar->addAction(style()->standardIcon(button.picture), button.tip);
        action->setObjectName(button.key);
        action->setToolTip(button.tip);
        const QString word = button.key;
        connect(action, &QAction::triggered, this, [this, word] { run_char_editor_command(word); });
    }
}

// The one place where a word becomes an action. A new command needs its word both here and where
// its action is added.
void CharEditorWindow::run_char_editor_command(const QString& word) {
    if (word == "NEW") {
        new_jedec_file();
    } else if (word == "OPEN") {
        open_jedec_file();
    } else if (word == "SAVE") {
        save_jedec_file();
    } else if (word == "SAVE_AS") {
        save_jedec_file_as();
    } else if (word == "EXIT") {
        exit_program();
    } else if (word == "COPY") {
        editor_.copy();
    } else if (word == "PAST") {
        editor_.paste();
    } else if (word == "CLEAR") {
        editor_.clear_grid();
    } else if (word == "INVERT") {
        editor_.invert();
    } else if (word == "HELP_ABOUT") {
        get_help_about();
    }
    // Follows every command, since copying can change whether Paste is enabled and loading or
    // clearing changes the grid.
    redraw();
}

void CharEditorWindow::get_help_about() {
    // Creating the splash object and calling its method can both throw ComponentError; caught
    // here, it costs the user the About picture but not the editor.
    try {
        const std::unique_ptr<QObject> splash = create_object("splash.screen", install_root_);
        call_method(*splash, "Load_help_about",
                    {QString("Glyfora"), QString(char_editor_title), QString(char_editor_version)});
    } catch (const ComponentError& error) {
        message_box(error.message(), mb::critical, QString(char_editor_caption));
    }
}

void CharEditorWindow::choose_character(int code) {
    editor_.choose_character(code);
    redraw();
}

void CharEditorWindow::paint_cell(int column, int row, PaintButtons buttons) {
    // Repaints only when the editor reports a change, so dragging within a cell that is already
    // set costs nothing.
    if (editor_.paint_cell(column, row, buttons)) redraw();
}

void CharEditorWindow::redraw() {
    edit_area_->update();
    preview_->update();
    paste_action_->setEnabled(editor_.paste_enabled());
    // Lets the chooser follow the editor when something other than the chooser has changed the
    // current code.
    if (chooser_->currentIndex() != editor_.current_code()) chooser_->setCurrentIndex(editor_.current_code());
}

// True means the caller may go on. An unmodified set passes without a question. The second button,
// No, is the default, so pressing Enter does not save. If the user does save, the outcome of
// save_jedec_file() is handed to the question's helper.
bool CharEditorWindow::offer_to_save(const QString& question, const QString& title) {
    if (!editor_.modified()) return true;
    return ask_to_save_first(question, mb::yes_no | mb::critical | mb::default_button2, title,
                             [this] { return save_jedec_file(); });
}

void CharEditorWindow::new_jedec_file() {
    if (!offer_to_save("I am about to open a new file. Do you want to save any existing data?", char_editor_caption))
        return;
    editor_.clear_set();
    // With no path, the next Save asks for a name instead of writing the empty set over the old
    // file.
    jedec_path_.clear();
}

void CharEditorWindow::open_jedec_file() {
    if (!offer_to_save("I am about to open a new file. Do you want to save any existing data?", char_editor_caption))
        return;
    const std::optional<QString> chosen =
        show_open_dialog(" Load JEDEC file from disc", jedec_filter, ofn::hide_read_only | ofn::file_must_exist);
    // A cancelled dialog keeps the characters but drops the file's name, so the next Save asks for
    // one.
    if (!chosen || chosen->trimmed().isEmpty()) {
        jedec_path_.clear();
        return;
    }
    // The strict reading: a file that is no whole glyph file changes nothing.
    GlyphTable read{};
    const GlyphFileStatus status = load_glyph_file(chosen->toStdString(), read);
    if (status != GlyphFileStatus::loaded) {
        const QString why = status == GlyphFileStatus::not_a_glyph_file ? *chosen + " is not a JEDEC file."
                            : status == GlyphFileStatus::cut_short
                                ? *chosen + " ends before its last character: it is damaged."
                                : "I can not read " + *chosen + ".";
        message_box(why + " Nothing was loaded, and the characters you have stay as they were.", mb::exclamation,
                    QString(char_editor_caption));
        return;
    }
    editor_.replace_table(read);
    // The set now equals the file, so no question is asked until something is changed.
    editor_.set_modified(false);
    jedec_path_ = *chosen;
}

// False when the dialog was cancelled or the write failed, which offer_to_save() needs to know.
bool CharEditorWindow::save_jedec_file() {
    // write_set() writes the table, not the grid, so the character being drawn has to be put back
    // first. Save As does the same because the menu also reaches it directly.
    editor_.store_grid_in_character();
    if (jedec_path_.isEmpty()) return save_jedec_file_as();
    return write_set(jedec_path_);
}

bool CharEditorWindow::save_jedec_file_as() {
    editor_.store_grid_in_character();
    const std::optional<QString> chosen =
        show_save_dialog(" Save As JEDEC file to disc", jedec_filter, ofn::hide_read_only | ofn::overwrite_prompt);
    if (!chosen || chosen->trimmed().isEmpty()) {
        jedec_path_.clear();
        return false;
    }
    if (!write_set(*chosen)) return false;
    // Taken over only after a successful write: if writing to a new name fails, Save goes on using
    // the earlier file.
    jedec_path_ = *chosen;
    return true;
}

// Builds the whole text in memory so that the number of bytes written can be checked against its
// length. Both save commands end here.
bool CharEditorWindow::write_set(const QString& path) {
    std::ostringstream text;
    write_jedec(text, editor_.table());
    const std::string bytes = text.str();
    // Written beside the file and renamed over it: a failed write leaves the old file whole.
    QSaveFile file(path);
    // The order matters: commit() is reached only when the file opened and every byte was
    // accepted. Otherwise the QSaveFile is destroyed uncommitted and drops its temporary file.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written) {
        message_box("I could not save the characters to " + path + ". Your work is not saved yet.", mb::critical,
                    QString(char_editor_caption));
        return false;
    }
    // Cleared only after the commit, so that a failed save still brings up the question on New,
    // Open and Exit.
    editor_.set_modified(false);
    return true;
}

bool CharEditorWindow::may_end() {
    return offer_to_save("Do you want to save your data before you exit.", "ROM Character Generator");
}

void CharEditorWindow::exit_program() {
    if (!may_end()) return;
    // Set before close(), which calls closeEvent() straight away; without it the user would be
    // asked the same question twice.
    ending_ = true;
    close();
}

void CharEditorWindow::closeEvent(QCloseEvent* event) {
    // The close box goes through Exit's question, which keeps the window for a failed save.
    if (ending_ || may_end())
        event->accept();
    else
        event->ignore();
}

}  // namespace ondrakite
