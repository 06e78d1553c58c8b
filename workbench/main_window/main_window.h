#pragma once
#include <QMainWindow>
#include <QString>

class QMdiArea;
class QToolBar;

namespace ondrakite {

class StatusLine;

inline constexpr const char* main_window_caption = "Ondrakite Computer";

// The workbench's multiple-document main window "MDI": every other window of the workbench
// opens in its MDI area. The menus go on menuBar(), the buttons on toolbar() ("Toolbar1");
// the status bar "statusBar" has three panels, the first keyed "message", the third
// "mode_status" (objectNames of their labels); a text longer than its panel is cut there.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* mdi_area() const { return mdi_area_; }
    // The toolbar, made when first asked for, so an empty one takes no room.
    QToolBar* toolbar();

    // The text of a keyed status bar panel; unknown keys do nothing and read empty.
    void set_status_text(const QString& panel_key, const QString& text);
    QString status_text(const QString& panel_key) const;

    // Enables the Setup, Display, Memory and Tools menus when flag is 0.
    void enable_main_menus(const int16_t& flag);

protected:
    // Closing the window unloads every other window of the program, most recent first,
    // without a question, and ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    StatusLine* panel(const QString& key) const;

    QMdiArea* mdi_area_;
    QToolBar* toolbar_ = nullptr;
    StatusLine* message_panel_;
    StatusLine* middle_panel_;
    StatusLine* mode_panel_;
};

}  // namespace ondrakite
