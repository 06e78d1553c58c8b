#pragma once
// Glyfora's one window: the edit area, the preview, the character chooser, the toolbar and
// menus, every one of them sending its command word to run_char_editor_command.
#include "accessories/glyfora/glyph_editor.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;

namespace ondrakite {

class GlyphEditArea;
class GlyphPreview;

inline constexpr char char_editor_caption[] = "Character Editor";
inline constexpr char char_editor_title[] = "Glyfora";
inline constexpr char char_editor_version[] = "1.0";
inline constexpr char jedec_filter[] = "JEDEC file(*.jed)|*.jed";

class CharEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The about box's component comes from the components of `install_root`.
    explicit CharEditorWindow(const QString& install_root, QWidget* parent = nullptr);
    ~CharEditorWindow() override;

    // Words are compared exactly; an unknown word does nothing.
    void run_char_editor_command(const QString& word);
    void get_help_about();

    const GlyphEditor& editor() const { return editor_; }
    // The file the set belongs to; empty when it has none.
    const QString& jedec_path() const { return jedec_path_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menus_and_toolbar();
    void choose_character(int code);
    void paint_cell(int column, int row, PaintButtons buttons);
    void redraw();

    void new_jedec_file();
    void open_jedec_file();
    bool save_jedec_file();
    bool save_jedec_file_as();
    bool write_set(const QString& path);
    void exit_program();
    // Exit's question about unsaved work; false when the program must stay.
    bool may_end();
    // Asks whether to save unsaved work; false when the user wanted it saved and it was not.
    bool offer_to_save(const QString& question, const QString& title);

    QString install_root_;
    GlyphEditor editor_;
    QString jedec_path_;
    bool ending_ = false;
    GlyphEditArea* edit_area_ = nullptr;
    GlyphPreview* preview_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QAction* paste_action_ = nullptr;
};

}  // namespace ondrakite
