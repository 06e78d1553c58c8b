#pragma once
// Every dialog of the programs goes through one provider: the Qt dialogs in a real run, a
// scripted one in tests, so that nothing blocks a headless run.
#include <QString>
#include <optional>

class QPrinter;

namespace ondrakite {

struct MessageBoxRequest {
    QString text;
    QString title;  // already resolved: the program's title when the caller named none
    int style = 0;  // Windows message box style number (message_box.h)
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString default_text;
};

enum class FileDialogKind { open, save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::open;
    QString title;
    QString filter;           // "Desc(*.x)|*.x|All files|*.*"
    int filter_index = 1;     // 1 = the first pair of the filter
    int flags = 0;            // file_dialog_flags (file_dialog.h)
    QString initial_name;     // a name of blanks only counts as none
    QString initial_folder;   // empty: the current folder
};

// The font dialog's values: what it proposes and what the user chose.
struct FontChoice {
    QString name;
    double size = 0;  // points
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    bool operator==(const FontChoice&) const = default;
};

struct FontDialogRequest {
    FontChoice initial;
    int flags = 0;  // font_dialog_flags (font_dialog.h)
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    // Returns a MessageBoxResult value (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
    virtual int message_box(const MessageBoxRequest& request) = 0;
    // std::nullopt when the user cancelled.
    virtual std::optional<QString> input_box(const InputBoxRequest& request) = 0;
    // The chosen full path, std::nullopt when the user cancelled.
    virtual std::optional<QString> file_dialog(const FileDialogRequest& request) = 0;
    // Lets the user choose and set up the printer; true on OK.
    virtual bool printer_dialog(QPrinter& printer) = 0;
    // The chosen font, std::nullopt when the user cancelled.
    virtual std::optional<FontChoice> font_dialog(const FontDialogRequest& request) = 0;
};

// The provider in use (the Qt dialogs unless a test installed its own).
DialogProvider& dialog_provider();
// Installs a provider (nullptr: the Qt dialogs again) and returns the one installed before.
DialogProvider* set_dialog_provider(DialogProvider* provider);

}  // namespace ondrakite
