#include "engine/panels/message_window.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "engine/core/narration_text.h"
#include "engine/panels/message_pictures.h"
#include "engine/panels/panel_context.h"
#include "platform/input_box.h"
#include "platform/profile.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

constexpr int narration_buffer_size = 128;
constexpr int one_inch = 1440;

QFont log_font() {
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(false);
    return font;
}

// The log is plain text: CR LF ends a line.
QString plain_lines(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

QTextBlockFormat empty_last_line() {
    QTextBlockFormat format;
    format.setLineHeight(0, QTextBlockFormat::FixedHeight);
    return format;
}

}  // namespace

MessageWindow::MessageWindow(PanelContext& context)
    : EngineForm("message", "Message Window", 5000, 3600), context_(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setFixedHeight(twips_to_pixels(630));
    struct Button {
        const char* key;
        const char* tooltip;
    };
    const Button buttons[] = {
        {"Print", "Print the Message Table"},
        {"Clear", "Clear the Window"},
        {"Find", "Find a string"},
    };
    for (const Button& button : buttons) {
        QAction* action = toolbar_->addAction(QIcon(message_toolbar_picture(button.key)), button.key);
        action->setObjectName(button.key);
        action->setToolTip(button.tooltip);
        const QString key = button.key;
        connect(action, &QAction::triggered, this, [this, key] { toolbar_button_clicked(key); });
    }
    layout->addWidget(toolbar_);

    message_table_ = new QTextEdit(this);
    message_table_->setObjectName("message_table");
    message_table_->setAcceptRichText(false);
    message_table_->setFont(log_font());
    message_table_->document()->setDefaultFont(log_font());
    layout->addWidget(message_table_, 1);
    // The document is laid out later than it grows: the end is kept in view as the range
    // grows, until the learner scrolls.
    QScrollBar* bar = message_table_->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_end_ && !bar->isSliderDown()) bar->setValue(maximum);
    });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { following_end_ = false; });

    status_bar_ = new QStatusBar(this);
    status_bar_->setObjectName("StatusBar1");
    status_bar_->setFixedHeight(twips_to_pixels(300));
    layout->addWidget(status_bar_);
}

MessageWindow::~MessageWindow() { unload_if_open(); }

std::string MessageWindow::message_text(const ProfileSnapshot& texts, int number) {
    return texts.get_string("Message Section", QString("Message_Field_%1").arg(number), QString(),
                            narration_buffer_size)
        .toStdString();
}

void MessageWindow::post_step_message(int16_t title, int16_t detail, int16_t comment,
                                      int32_t address) {
    if (!context_.machine.message_window_open()) return;
    // One reading of the settings file for the message's texts. The profile functions find
    // the file without regard to case; the spelling is the shell's, so that both read the
    // same file even where two spellings exist.
    const ProfileSnapshot texts = ProfileSnapshot::read(context_.config_folder + "/ZELKO.INI");
    const auto pieces = compose_step_message([&texts](int number) { return message_text(texts, number); },
                                             title, detail, comment, context_.machine.cpu, address);
    for (const NarrationPiece& piece : pieces) {
        // Always at the end, whatever the user selected.
        QTextCursor cursor(message_table_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.setBlockFormat(QTextBlockFormat());
        QTextCharFormat format;
        format.setFont(log_font());
        format.setForeground(color_from_number(static_cast<std::uint32_t>(piece.colour)));
        cursor.insertText(plain_lines(piece.text), format);
        // The empty line that the last line end opens takes no room: at the end of the log
        // the view shows one more line of narration.
        cursor.setBlockFormat(empty_last_line());
    }
    show_log_end();
}

// The newest narration is what the learner reads next, so the insertion point and the view
// follow the end of the log, unless the scroll bar is held to read an earlier part.
void MessageWindow::show_log_end() {
    QScrollBar* bar = message_table_->verticalScrollBar();
    if (bar->isSliderDown()) return;
    message_table_->moveCursor(QTextCursor::End);
    following_end_ = true;
    bar->setValue(bar->maximum());
}

void MessageWindow::toolbar_button_clicked(const QString& key) {
    if (key == "Clear") {
        message_table_->clear();
        message_table_->moveCursor(QTextCursor::Start);
    } else if (key == "Find") {
        find_in_log();
    } else if (key == "Print") {
        Print_File();
    }
}

// Searches the whole log for the first match, without regard to case; a match is selected
// and nothing is said when there is none.
void MessageWindow::find_in_log() {
    QPointer<MessageWindow> self(this);
    const QString wanted = input_box("Find what?");
    if (!self || closed() || wanted.isEmpty()) return;
    const QTextCursor found = message_table_->document()->find(wanted);
    if (!found.isNull()) message_table_->setTextCursor(found);
}

void MessageWindow::Print_File() {
    QPointer<MessageWindow> self(this);
    context_.hooks.let_events_run();
    if (!self || !context_.print_rich_text) return;
    context_.print_rich_text(*message_table_, one_inch, one_inch, one_inch, one_inch);
}

void MessageWindow::unload() {
    context_.machine.windows.message_window_open = 0;
    if (context_.hooks.message_window() == this) context_.hooks.set_message_window(nullptr);
}

MessageWindow* open_message_window(PanelContext& context) {
    if (MessageWindow* open = context.hooks.message_window(); open && !open->closed()) return open;
    auto* window = new MessageWindow(context);
    context.hooks.set_message_window(window);
    context.machine.windows.message_window_open = -1;
    window->show_in(context.mdi_area, 0, 0, false);
    return window;
}

}  // namespace ondrakite
