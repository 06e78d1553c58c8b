/*
 * Builds an about box in two steps: the constructor places the controls from twip measures and
 * names them, and fill() puts in what depends on the calling program. Until fill() runs the labels
 * are empty and the title is "Form1", so the caller fills the box before it runs the modal loop.
 * The tool key picks caption and icon from a fixed table; the name, version and notices are set
 * whatever the key is.
 */
#include "splash/about_form.h"

#include "platform/on_screen.h"
#include "splash/assets.h"
#include "splash/form_layout.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace ondrakite {

namespace {

struct ProgramKey {
    const char* tool;
    const char* caption;
    int icon_id;
};

// The ids must be ones that about_icon knows, as it answers an unknown id with an empty icon.
constexpr std::array<ProgramKey, 4> program_keys{{
    {"ondrakite", "About Ondrakite Computer Simulator", 101},
    {"Assembler", "About Ondrakite Computer Assembler Editor", 102},
    {"Glyfora", "About Ondrakite Character Editor", 103},
    {"WEBbrowser", "About Ondrakite Support WEB Browser", 104},
}};

constexpr char notice_line_text[] = "A simulated 8-bit computer for teaching and learning.";
constexpr char notice_block_text[] =
    "The Ondrakite workbench shows how a computer works: key a program in from the front panel or "
    "the keypad, step it with every phase explained, and watch it drive its devices.\n\n"
    "Use it freely for teaching and learning. It comes with no warranty.";

// The form becomes the label's parent and deletes it, so the members that keep these pointers own
// nothing.
QLabel* add_label(QWidget& form, const QString& name, int left, int top, int width, int height) {
    auto* label = new QLabel(&form);
    label->setObjectName(name);
    place_twips(*label, left, top, width, height);
    return label;
}

}  // namespace

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      icon_picture_(add_label(*this, "Icon_picture", 90, 60, 975, 885)),
      info_string1_(add_label(*this, "info_string1", 1140, 60, 3825, 300)),
      info_string2_(add_label(*this, "Info_string2", 1140, 420, 3825, 300)),
      notice_line_(add_label(*this, "notice_line", 90, 1020, 4875, 345)),
      notice_block_(add_label(*this, "notice_block", 120, 2430, 4875, 1395)) {
    setObjectName("ABOUT");
    setWindowTitle("Form1");
    setFixedSize(twips_to_pixels(5055), twips_to_pixels(4440));
    use_design_font(*this);
    move(twips_to_pixels(7605), twips_to_pixels(4305));
    keep_on_screen(*this);  // the design place lies partly off an 800 x 600 screen

    // A QLabel doesn't paint its Window colour by itself; the grey shows because auto-fill is
    // switched on below.
    QPalette grey = icon_picture_->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    icon_picture_->setPalette(grey);
    icon_picture_->setAutoFillBackground(true);
    notice_block_->setWordWrap(true);
    notice_block_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    add_horizontal_line(*this, "Line1", 90, 4980, 2310);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Command1");
    ok->setDefault(true);
    place_twips(*ok, 2010, 3960, 1200, 400);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutForm::fill(const QString& tool, const QString& app_name, const QString& app_version) {
    info_string1_->setText(app_name);
    info_string2_->setText("Version :" + app_version);
    notice_line_->setText(notice_line_text);
    notice_block_->setText(notice_block_text);
    // An unknown key passes through the loop without effect: the title stays "Form1" and the
    // picture stays empty, while the texts above are already set. The keys differ from each other,
    // so at most one entry applies.
    for (const ProgramKey& key : program_keys) {
        if (tool != key.tool) continue;  // keys match exactly, case included
        setWindowTitle(key.caption);
        const QIcon icon = about_icon(key.icon_id);
        icon_picture_->setPixmap(icon.pixmap(32, 32));
        // The designed box of 975 x 885 twips is 65 x 59 pixels, larger than the icon; without the
        // resize its grey ground would show around the picture.
        icon_picture_->resize(icon_picture_->pixmap().size());  // the picture box sizes itself to its picture
        setWindowIcon(icon);
    }
}

}  // namespace ondrakite
