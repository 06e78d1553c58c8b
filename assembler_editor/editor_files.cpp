// New, Open, Save, Save As, Insert File and the two views.
#include "assembler_editor/editor_window.h"

#include "assembler_editor/asm/output_paths.h"
#include "assembler_editor/eight_bit_text.h"
#include "common/file_paths.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/save_question.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>

namespace ondrakite {

namespace {

// The listing beside a source, named for its stem.
QString listing_of(const QString& source) {
    return QFile::decodeName(assembler::listing_path_of(QFile::encodeName(source).toStdString()).c_str());
}

std::optional<QString> ask_open_file() {
    return show_open_dialog("Open", assembler_file_filter, ofn::file_must_exist | ofn::hide_read_only);
}

// The file's 8-bit text, each byte one character, with its line ends as the box keeps them.
// Only a regular file is opened: a FIFO would block the open until a writer came.
std::optional<QString> read_text(const QString& path) {
    if (!names_regular_file(QFile::encodeName(path).toStdString())) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    QString text = QString::fromLatin1(bytes);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

}  // namespace

bool Form1::exists(const QString& path) { return file_exists(QFile::encodeName(path).toStdString()) == -1; }

void Form1::Init_Editor() {
    lay_out();
    box_->setPlainText(QString());
    QFont font("Courier New", 12);
    font.setStyleHint(QFont::TypeWriter);
    box_->setCurrentFont(font);
    box_->document()->setModified(false);
    file_is_named_ = 0;
    source_path_.clear();
    listing_path_.clear();
    // A listing shown before belongs to no text now: the new one is untitled, not a listing.
    saved_source_path_.clear();
    set_status(" ");
}

void Form1::New_File() {
    if (!may_drop_text(new_file_question)) return;
    Init_Editor();
}

bool Form1::may_drop_text(const char* question) {
    if (!box_->document()->isModified()) return true;
    // Yes goes on only when the text was saved: a cancelled Save As leaves it changed.
    return ask_to_save_first(question, mb::yes_no_cancel | mb::question, std::nullopt,
                             [this] { return Save_File() && !box_->document()->isModified(); });
}

bool Form1::load_into_box(const QString& path) {
    const std::optional<QString> text = read_text(path);
    if (!text) return false;
    box_->setPlainText(*text);
    box_->document()->setModified(false);
    return true;
}

bool Form1::may_save_as_8_bits() {
    const QString text = box_text();
    const std::vector<WideCharacter> wide = characters_beyond_8_bits(text);
    if (wide.empty()) return true;
    return message_box(beyond_8_bits_question(text, wide), mb::ok_cancel | mb::exclamation | mb::default_button2,
                       QString(beyond_8_bits_title)) == id_ok;
}

// The box's text as plain text with CR LF line ends, each character one byte.
bool Form1::write_box_to(const QString& path) {
    QString text = with_question_marks(box_text());
    text.replace('\n', "\r\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toLatin1();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) return false;
    show_question_marks();
    box_->document()->setModified(false);
    return true;
}

// In place, one edit that Undo takes back: the caret and the view stay where they were.
void Form1::show_question_marks() {
    const std::vector<WideCharacter> wide = characters_beyond_8_bits(box_text());
    if (wide.empty()) return;
    QTextCursor edit(box_->document());
    edit.beginEditBlock();
    for (auto each = wide.rbegin(); each != wide.rend(); ++each) {
        edit.setPosition(static_cast<int>(each->position));
        edit.setPosition(static_cast<int>(each->position + each->length), QTextCursor::KeepAnchor);
        edit.insertText(QStringLiteral("?"));
    }
    edit.endEditBlock();
}

// The text as the user sees it: the document's own plain text would turn a no-break space
// ($A0) into a blank.
QString Form1::box_text() const {
    QString text = box_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace(QChar::LineSeparator, '\n');
    return text;
}

void Form1::report_unreadable(const QString& path) { message_box(" I can not open the file :" + path, mb::exclamation); }

void Form1::report_unwritable(const QString& path) { message_box(" I can not save the file :" + path, mb::exclamation); }

void Form1::Open_File() {
    if (!may_drop_text(new_file_question)) return;
    const std::optional<QString> chosen = ask_open_file();
    if (!chosen || chosen->isEmpty()) return;
    if (!load_into_box(*chosen)) {
        report_unreadable(*chosen);
        return;
    }
    source_path_ = *chosen;
    saved_source_path_.clear();
    file_is_named_ = 1;
    set_status("Open File:" + source_path_);
    box_->setFocus();
    box_->moveCursor(QTextCursor::Start);
    listing_path_ = listing_of(source_path_);
    // An old listing does not survive the opening of its source; the file opened always does.
    if (exists(listing_path_) && QFileInfo(listing_path_) != QFileInfo(source_path_)) QFile::remove(listing_path_);
}

bool Form1::Save_File() {
    bool saved = true;
    if (file_is_named_ == 1) {
        if (!may_save_as_8_bits()) {
            set_status(" ");
            return false;
        }
        saved = write_box_to(source_path_);
        if (!saved) report_unwritable(source_path_);
        set_status("Save open file to the disc");
        setup_.pause(1000);
    } else {
        saved = Save_File_As();
    }
    set_status(" ");
    return saved;
}

bool Form1::Save_File_As() {
    std::optional<QString> chosen = show_save_dialog("Save As", assembler_file_filter, ofn::overwrite_prompt);
    if (!chosen) return true;  // cancelled: nothing changes
    if (chosen->isEmpty()) return true;
    if (QFileInfo(*chosen).suffix().isEmpty()) *chosen += ".asm";  // the default extension
    if (!may_save_as_8_bits()) return false;
    if (!write_box_to(*chosen)) {
        report_unwritable(*chosen);
        return false;
    }
    source_path_ = *chosen;
    saved_source_path_.clear();
    file_is_named_ = 1;
    set_status("Save File As:" + source_path_);
    setup_.pause(1000);
    listing_path_ = listing_of(source_path_);
    return true;
}

void Form1::Insert_File() {
    const std::optional<QString> chosen = ask_open_file();
    if (!chosen || chosen->isEmpty()) return;
    std::optional<QString> text = read_text(*chosen);
    if (!text) {
        report_unreadable(*chosen);
        return;
    }
    // Every line, the last one too, goes in with its line break.
    if (!text->isEmpty() && !text->endsWith('\n')) *text += '\n';
    box_->textCursor().insertText(*text);
}

void Form1::View_List_File() {
    if (!exists(listing_path_)) {
        message_box(" Listing file does not exist. To create a listing file you first have to assemble the source "
                    "file.",
                    mb::ok_only);
        return;
    }
    // The listing replaces the box as Open does, and View Source reads the source back from disk.
    if (!may_drop_text(new_file_question)) return;
    if (!load_into_box(listing_path_)) {
        report_unreadable(listing_path_);
        return;
    }
    // Shown again while already shown, the source it belongs to stays the one kept.
    if (saved_source_path_.isEmpty()) saved_source_path_ = source_path_;
    source_path_ = listing_path_;
}

void Form1::View_source_file() {
    if (!exists(source_path_)) {
        message_box("You must first open the Source file using the Open command", mb::ok_only);
        return;
    }
    if (saved_source_path_.isEmpty()) return;  // the source is shown already
    if (!load_into_box(saved_source_path_)) {
        report_unreadable(saved_source_path_);
        return;
    }
    source_path_ = saved_source_path_;
    saved_source_path_.clear();
}

}  // namespace ondrakite
