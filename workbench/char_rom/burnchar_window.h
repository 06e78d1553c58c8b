#pragma once
#include "common/jedec_file.h"

#include <QString>
#include <QWidget>

class QProgressBar;
class QPushButton;

namespace ondrakite {

class MainWindow;
struct WorkbenchState;

// "Burn a Character ROM...": reads a glyph file chosen in its Open dialog and burns it into a
// character ROM image in the data folder. Controls: "progress", "burn_button", "cancel_button".
class BurnCharWindow : public QWidget {
    Q_OBJECT
public:
    BurnCharWindow(const WorkbenchState& state, QWidget* parent = nullptr);

    // The window's Load: progress 0, then the file dialog and the reading of the file.
    void load();
    // A file that is no glyph file, or is cut short, is refused with a message and the
    // window closes: nothing is burned for it.
    void load_jedec_file();
    // Burns the table to the output path and closes the window; a file that cannot be
    // written is reported and the window stays open. True when the image was written.
    bool burn();

    const GlyphTable& glyphs() const { return glyphs_; }
    const QString& output_path() const { return output_path_; }

private:
    void close_window();

    const WorkbenchState& state_;
    GlyphTable glyphs_{};
    QString output_path_;
    QProgressBar* progress_;
    QPushButton* burn_button_;
    QPushButton* cancel_button_;
};

// Opens the burner as a fixed-frame child window of the main window and runs its Load.
BurnCharWindow* open_burnchar(MainWindow& main_window, const WorkbenchState& state);

}  // namespace ondrakite
