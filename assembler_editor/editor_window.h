#pragma once
// Form1, the assembler editor's one window: a text box for assembly source with the file,
// edit, insert, window and help commands, and the Assemble command over the assembler library.
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "assembler_editor/assembler_library.h"
#include "platform/dialog_provider.h"

class QAction;
class QLabel;
class QStatusBar;
class QTextEdit;
class QToolBar;

namespace ondrakite {

class StatusLine;

inline constexpr char editor_caption[] = "Ondrakite Assembler Editor";
inline constexpr char assembler_file_filter[] = "Assembler Files|*.asm|All files|*.*";
inline constexpr int editor_major_version = 1;
inline constexpr int editor_minor_version = 0;
inline constexpr char new_file_question[] =
    "I am about to open a new file. Do you want to save your source file first?";
inline constexpr char exit_question[] = "Do you want to save your source file before you exit?";

// What the window needs from outside; tests replace the waits and the beep.
struct EditorSetup {
    QString program_folder;  // where the assembler library lies
    QString install_root;    // where the splash component lies
    std::function<void(int milliseconds)> pause;
    std::function<void()> beep;
};
// The running program's folders, a real wait and the system beep.
EditorSetup default_editor_setup();

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(EditorSetup setup = default_editor_setup(), QWidget* parent = nullptr);
    ~Form1() override;

    // The window's methods, by their design names.
    void Open_File();
    void Print_File();
    void Set_Font();
    bool Save_File();
    bool Save_File_As();
    void Find_string();
    void Find_Next();
    void Insert_File();
    void Init_Editor();
    void New_File();
    void Help_About();
    void Assemble();
    void getstring(int16_t index);
    void View_List_File();
    void View_source_file();
    void goto_line();
    int goto_error(int32_t& char_offset, int32_t& line_no, int32_t& startselect, int32_t& endselect,
                   int32_t& Error);
    void Print_setup();
    void fixup_end();

    QString sFind;
    QString instruction;

    // The toolbar's handler: runs the command of a button key.
    void toolbar_clicked(const QString& key);
    void show_about_editor();

    // The file state, for the tests.
    QString source_path() const { return source_path_; }
    QString listing_path() const { return listing_path_; }
    int16_t file_is_named() const { return file_is_named_; }
    QString saved_source_path() const { return saved_source_path_; }
    QString status_text() const;
    QTextEdit& text_box() const { return *box_; }
    QAction& view_listing_item() const { return *view_listing_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    void build_toolbar();
    void build_status_bar();
    void lay_out();
    void set_status(const QString& text);
    void refresh_indicators();

    // Files.
    // A regular file by that name (in the file system's encoding).
    static bool exists(const QString& path);
    bool load_into_box(const QString& path);
    QString box_text() const;
    // Asks whether to save a text changed since it was last opened, saved or cleared; false
    // when the command must stop (Cancel, or a save that did not happen).
    bool may_drop_text(const char* question);
    // Runs an edit of the box's look or of the editor's own that leaves the text's saved
    // state as it was.
    void keeping_saved_state(const std::function<void()>& edit);
    // Where the text holds characters beyond 8 bits, asks whether a save may put "?" in their
    // place; false on Cancel.
    bool may_save_as_8_bits();
    // Writes the text as 8-bit characters; the box then shows what was written.
    bool write_box_to(const QString& path);
    void show_question_marks();
    void report_unreadable(const QString& path);
    void report_unwritable(const QString& path);

    // Search and lines.
    bool find_in_box(const QString& text, int start, int end);
    void line_walk(int line);

    // Assembling.
    void run_parse_and_report(const char* success_text);
    void report_assembler_error(ParseOutputs& outputs);

    void send_keystroke(int key);

    EditorSetup setup_;
    QToolBar* toolbar_ = nullptr;
    QTextEdit* box_ = nullptr;
    QStatusBar* status_bar_ = nullptr;
    StatusLine* status_line_ = nullptr;
    QLabel* caps_panel_ = nullptr;
    QLabel* clock_panel_ = nullptr;
    QAction* view_listing_ = nullptr;
    FontChoice dialog_font_;  // the common dialog's font values, which a cancel keeps
    std::unique_ptr<AssemblerLibrary> library_;

    QString source_path_;
    QString listing_path_;
    int16_t file_is_named_ = 0;
    QString saved_source_path_;
};

}  // namespace ondrakite
