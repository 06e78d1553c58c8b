#pragma once
// The message window: the step narration log with its Print, Clear and Find toolbar.
#include <QString>
#include <cstdint>
#include <functional>

#include "engine/panels/engine_form.h"

class QStatusBar;
class QTextEdit;
class QToolBar;

namespace ondrakite {

struct PanelContext;
class ProfileSnapshot;

// The shell's rich-text printing (box, left, top, right, bottom margins in twips); false
// when it failed.
using RichTextPrinter = std::function<bool(QTextEdit& box, int left, int top, int right, int bottom)>;

class MessageWindow : public EngineForm {
    Q_OBJECT
public:
    explicit MessageWindow(PanelContext& context);
    ~MessageWindow() override;

    // Appends the narration of one post at the end of the log (nothing while the window
    // is marked closed).
    void post_step_message(int16_t title, int16_t detail, int16_t comment, int32_t address);

    // Prints the log with one-inch margins; failures are ignored.
    void Print_File();

    // The toolbar's buttons by key: "Print", "Clear", "Find"; any other key does nothing.
    void toolbar_button_clicked(const QString& key);

    QTextEdit& log() { return *message_table_; }

protected:
    void unload() override;

private:
    static std::string message_text(const ProfileSnapshot& texts, int number);
    void find_in_log();
    void show_log_end();

    PanelContext& context_;
    QToolBar* toolbar_ = nullptr;
    QTextEdit* message_table_ = nullptr;
    QStatusBar* status_bar_ = nullptr;
    bool following_end_ = false;  // the view keeps the end of the log in sight
};

MessageWindow* open_message_window(PanelContext& context);

}  // namespace ondrakite
