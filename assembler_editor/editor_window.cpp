/*
 * Builds the editor's main window and routes user input to the commands. Menu entries call the
 * command methods directly, while toolbar buttons send a text key that toolbar_clicked looks up in
 * its own table. Both ways end in the same methods, which share the text box, the status line and
 * the box's modified flag. The constructor has to create the box and the bars before Init_Editor
 * runs, because that lays out the box and writes the status. Closing the window first passes the
 * question about unsaved text, and a timer keeps the Caps Lock and clock panels current.
 */
#include "assembler_editor/editor_window.h"

#include "assembler_editor/editor_strings.h"
#include "platform/input_held_wait.h"
#include "platform/keyboard_state.h"
#include "platform/process.h"
#include "platform/status_line.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace ondrakite {

namespace {

constexpr int indicator_period_ms = 1000;

// One entry of the toolbar table. The key is also the word toolbar_clicked compares, so a key
// changed here must change there too, or the button does nothing. SP_CustomBase stands for no
// standard picture and makes build_toolbar draw the letter icon.
struct ToolbarButton {
    const char* key;  // nullptr for a separator
    const char* tooltip;
    QStyle::StandardPixmap picture;
};

const ToolbarButton toolbar_buttons[] = {
    {"New", "Open a New File", QStyle::SP_FileIcon},
    {"Open", "Open a file to edit", QStyle::SP_DialogOpenButton},
    {"Save", "Save the current File", QStyle::SP_DialogSaveButton},
    {"Assemble", "Assemble the current file", QStyle::SP_MediaPlay},
    {"Print", "Print to default printer", QStyle::SP_FileDialogDetailedView},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Source", "View Source File", QStyle::SP_FileDialogContentsView},
    {"List", "View List FIle", QStyle::SP_FileDialogListView},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"GO", "Goto Line", QStyle::SP_ArrowRight},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Font", "Change Font", QStyle::SP_CustomBase},
    {"Help", "Help", QStyle::SP_DialogHelpButton},
};

// The Font button's picture: a letter, as no standard picture shows a font.
QIcon font_picture() {
    QPixmap picture(16, 16);
    // A new pixmap has undefined content, so it is cleared before the letter is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font("Serif");
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "A");
    return QIcon(picture);
}

}  // namespace

// The wait and the beep are handed over as functions, so a caller can build a Form1 with others in
// their place, for instance one that does not really wait.
EditorSetup default_editor_setup() {
    return {QFileInfo(module_file_name()).absolutePath(), install_root(), [](int ms) { wait_with_input_held(ms); },
            [] { QApplication::beep(); }};
}

Form1::Form1(EditorSetup setup, QWidget* parent)
    : QMainWindow(parent), setup_(std::move(setup)), dialog_font_{"Courier New", 12} {
    setObjectName("Form1");
    setWindowTitle(editor_caption);
    // The window is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent calls lay_out, which needs box_ and status_bar_, and neither
    // exists yet.
    setGeometry(twips_to_pixels(2970), twips_to_pixels(2100), twips_to_pixels(6540), twips_to_pixels(5580));

    // The central widget gets no layout manager; lay_out sizes the box inside it by hand.
    setCentralWidget(new QWidget(this));
    box_ = new QTextEdit(centralWidget());
    box_->setObjectName("RichTextBox1");
    // Pasted text comes in without its formatting, in keeping with the plain text that is saved.
    box_->setAcceptRichText(false);
    QFont courier("Courier New", 12);
    courier.setStyleHint(QFont::TypeWriter);
    box_->setFont(courier);
    box_->installEventFilter(this);

    build_menus();
    build_toolbar();
    build_status_bar();
    library_ = std::make_unique<AssemblerLibrary>(setup_.program_folder);
    // Last, because it calls lay_out, which reads the status bar's height, and set_status, which
    // writes to status_line_.
    Init_Editor();
}

Form1::~Form1() = default;

void Form1::build_menus() {
    // Adds one entry and returns its action, for a caller that must change it later. An empty key
    // sequence means no shortcut. With the form as the connection's context, the handler is
    // dropped when the form is destroyed.
    const auto item = [this](QMenu* menu, const QString& caption, const QKeySequence& keys, auto command) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    QMenu* file = menuBar()->addMenu("&File");
    item(file, "&New", QKeySequence("Ctrl+N"), [this] { New_File(); });
    item(file, "&Open", QKeySequence("Ctrl+O"), [this] { Open_File(); });
    item(file, "&Save", QKeySequence("Ctrl+S"), [this] { Save_File(); });
    item(file, "&Save &As", {}, [this] { Save_File_As(); });
    file->addSeparator();
    // The text box has its own use for Ctrl+A; eventFilter keeps it from claiming the key first.
    item(file, "A&ssemble", QKeySequence("Ctrl+A"), [this] { Assemble(); });
    file->addSeparator();
    item(file, "&Font", {}, [this] { Set_Font(); });
    file->addSeparator();
    item(file, "Printer Setup", {}, [this] { Print_setup(); });
    item(file, "&Print", QKeySequence("Ctrl+P"), [this] { Print_File(); });
    file->addSeparator();
    item(file, "E&xit", {}, [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    item(edit, "&Cut", QKeySequence("Ctrl+X"), [this] { send_keystroke(Qt::Key_X); });
    item(edit, "Cop&y", QKeySequence("Ctrl+C"), [this] { send_keystroke(Qt::Key_C); });
    item(edit, "&Paste", QKeySequence("Ctrl+V"), [this] { send_keystroke(Qt::Key_V); });
    item(edit, "&Find", QKeySequence("Ctrl+F"), [this] { Find_string(); });
    item(edit, "Find &Next", QKeySequence(Qt::Key_F3), [this] { Find_Next(); });
    item(edit, "&Goto Line", QKeySequence("Ctrl+G"), [this] { goto_line(); });

    QMenu* insert = menuBar()->addMenu("&Insert");
    QMenu* directives = insert->addMenu("Directive");
    // Each handler copies the template's number, as the loop's reference is gone by the time the
    // entry is chosen. getstring then looks the text up by that number.
    for (const TemplateItem& t : directive_templates())
        item(directives, t.mnemonic, {}, [this, n = t.number] { getstring(static_cast<int16_t>(n)); });
    QMenu* instructions = insert->addMenu("Instruction");
    for (const TemplateBlock& block : instruction_templates()) {
        QMenu* mode = instructions->addMenu(block.caption);
        for (const TemplateItem& t : block.items) {
            if (!t.in_menu) continue;
            item(mode, t.mnemonic, {}, [this, n = t.number] { getstring(static_cast<int16_t>(n)); });
        }
    }
    item(insert, "Insert &File", QKeySequence("Ctrl+I"), [this] { Insert_File(); });

    QMenu* window = menuBar()->addMenu("&Window");
    item(window, "View Source File", {}, [this] { View_source_file(); });
    view_listing_ = item(window, "View Listing File", {}, [this] { View_List_File(); });
    // Disabled until run_parse_and_report finds a listing on disk after an assembly. The toolbar's
    // List button is not tied to this action, so View_List_File checks for the listing itself.
    view_listing_->setEnabled(false);

    QMenu* help = menuBar()->addMenu("&Help");
    // Calls show_about_editor directly, which handles only ComponentError; the toolbar goes
    // through Help_About, which swallows every exception.
    item(help, "H&elp About", {}, [this] { show_about_editor(); });
}

void Form1::build_toolbar() {
    toolbar_ = addToolBar("Toolbar1");
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    for (const ToolbarButton& button : toolbar_buttons) {
        if (button.key == nullptr) {
            toolbar_->addSeparator();
            continue;
        }
        const QIcon icon =
            button.picture == QStyle::SP_CustomBase ? font_picture() : style()->standardIcon(button.picture);
        QAction* action = toolbar_->addAction(icon, QString());
        action->setObjectName(QString("button_") + button.key);
        action->setToolTip(button.tooltip);
        action->setData(QString(button.key));
        // The GO button is created but stays hidden; Goto Line is reached from the Edit menu or
        // with Ctrl+G.
        action->setVisible(QString(button.key) != "GO");
        connect(action, &QAction::triggered, this, [this, key = QString(button.key)] { toolbar_clicked(key); });
    }
}

void Form1::build_status_bar() {
    status_bar_ = new QStatusBar(this);
    status_bar_->setObjectName("StatusBar1");
    status_bar_->setSizeGripEnabled(false);
    setStatusBar(status_bar_);
    status_line_ = new StatusLine(status_bar_);
    status_line_->setObjectName("status_text");
    caps_panel_ = new QLabel("CAPS", status_bar_);
    caps_panel_->setObjectName("caps_lock");
    clock_panel_ = new QLabel(status_bar_);
    clock_panel_->setObjectName("clock");
    // The stretch of 1 gives the status text all the width that the two permanent panels on the
    // right leave over.
    status_bar_->addWidget(status_line_, 1);
    status_bar_->addPermanentWidget(caps_panel_);
    status_bar_->addPermanentWidget(clock_panel_);
    auto* timer = new QTimer(this);
    // Caps Lock is polled, so its panel can trail the key by about one period.
    connect(timer, &QTimer::timeout, this, &Form1::refresh_indicators);
    timer->start(indicator_period_ms);
    // Fills the panels at once, since the timer first fires only after a full period.
    refresh_indicators();
}

void Form1::refresh_indicators() {
    // An unknown Caps Lock state counts as off. The label stays in place and is only greyed, so
    // the bar does not shift.
    caps_panel_->setEnabled(caps_lock_on().value_or(false));
    clock_panel_->setText(QTime::currentTime().toString("HH:mm"));
}

void Form1::set_status(const QString& text) { status_line_->set_text(text); }

QString Form1::status_text() const { return status_line_->text(); }

// The box: top under the toolbar (here the central area begins there), the window's width
// less 100 twips, its height less 1200 twips and the status bar.
void Form1::lay_out() {
    const QRect outer = frameGeometry();
    // Both sizes stop at zero when the window is smaller than what is taken off. If a pixel is 15
    // twips, 1200 twips are 80 pixels, so a frame 400 high with a status bar of 20 leaves a box
    // 300 high.
    const int width = std::max(0, outer.width() - twips_to_pixels(100));
    const int height = std::max(0, outer.height() - twips_to_pixels(1200) - status_bar_->sizeHint().height());
    box_->setGeometry(box_->x(), 0, width, height);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    lay_out();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Exit comes here too: one question about a changed text, then the program ends.
    if (!may_drop_text(exit_question)) {
        // An ignored close event keeps the window open, with the text untouched.
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

// Runs an edit that must not count as the user's, then puts the modified flag back as it was.
// After a save the flag is false, the inserted line break turns it true, and it returns to false;
// a text with unsaved changes stays marked. The edit runs before this returns, so its lambda may
// capture locals by reference.
void Form1::keeping_saved_state(const std::function<void()>& edit) {
    const bool modified = box_->document()->isModified();
    edit();
    box_->document()->setModified(modified);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+A is Assemble: the box may not take it as Select All.
    if (watched == box_ && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt sends ShortcutOverride before it tries the shortcuts, and a widget that accepts it
        // gets the key as ordinary input. Returning true hides the event from the box, and
        // ignoring it tells Qt that nobody claimed the key, so both are needed for the menu
        // shortcut to fire.
        if (key->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::toolbar_clicked(const QString& key) {
    // The table also holds words without a button, such as Cut and Find Next. A word that is not
    // in it does nothing.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New", [this] { New_File(); }},  // Init_Editor after the save question
        {"Open", [this] { Open_File(); }},
        {"Save", [this] { Save_File(); }},
        {"Assemble", [this] { Assemble(); }},
        {"Cut", [this] { send_keystroke(Qt::Key_X); }},
        {"Find", [this] { Find_string(); }},
        {"Find Next", [this] { Find_Next(); }},
        {"Source", [this] { View_source_file(); }},
        {"List", [this] { View_List_File(); }},
        {"GO", [this] { goto_line(); }},
        {"Paste", [this] { send_keystroke(Qt::Key_V); }},
        {"Print_Setup", [this] { Print_setup(); }},
        {"Print", [this] { Print_File(); }},
        {"Font", [this] { Set_Font(); }},
        {"Help", [this] { Help_About(); }},
    };
    for (const auto& [word, command] : commands) {
        if (key == word) {  // exact, case included
            command();
            return;
        }
    }
}

// Cut, Copy and Paste go to the focused control as its own keystrokes.
void Form1::send_keystroke(int key) {
    QWidget* target = QApplication::focusWidget();
    // Without a focused widget in this program there is nothing to send to, and the command does
    // nothing.
    if (target == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    // sendEvent delivers straight to the widget, past Qt's shortcut handling, so the Ctrl+X sent
    // for Cut does not set off the Cut entry again. It returns only after delivery, which is why
    // the events can live on the stack.
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

}  // namespace ondrakite
