/*
 * Builds the harness window and drives the splash component from it purely by name, through
 * create_object and call_method, without including the component's class. The component is created
 * before the controls, so a failure leaves the constructor before any button exists. Each click
 * then makes one call on that same object, and the call comes back when the window it showed has
 * closed.
 */
#include "splash/rigout_form.h"

#include "platform/component_registry.h"
#include "splash/form_layout.h"

#include <QLabel>
#include <QPushButton>

namespace ondrakite {

namespace {

// The design gives captions a position but no size, so the label is fitted to its text. It is a
// child of the form, which deletes it.
QLabel* add_caption(QWidget& form, const QString& name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, &form);
    label->setObjectName(name);
    label->move(twips_to_pixels(left), twips_to_pixels(top));
    label->adjustSize();
    return label;
}

QPushButton* add_button(QWidget& form, const QString& name, const QString& caption, int left, int top, int width,
                        int height) {
    auto* button = new QPushButton(caption, &form);
    button->setObjectName(name);
    place_twips(*button, left, top, width, height);
    return button;
}

}  // namespace

// The name's spelling differs in case from the registered "splash.screen"; create_object looks
// names up without regard to case.
RigoutForm::RigoutForm(const QString& install_root, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      component_(create_object("splash.Screen", install_root)) {
    setObjectName("harness");
    setWindowTitle("Test harness for splash.dll");
    setFixedSize(twips_to_pixels(4440), twips_to_pixels(2040));
    use_design_font(*this);

    add_caption(*this, "Label1", "About Boxes", 330, 120);
    struct AboutButton {
        const char* name;
        const char* caption;
        const char* tool;
        int left;
        int width;
    };
    // The tool strings must equal the keys of the about box exactly, unlike the captions, which
    // are free: "Char Edt" opens the box of "Glyfora".
    constexpr AboutButton about_buttons[] = {
        {"Command1", "Ondrakite", "ondrakite", 270, 975},
        {"Command2", "Assembler", "Assembler", 1290, 945},
        {"Command3", "Char Edt", "Glyfora", 2310, 885},
        {"Command4", "WEB", "WEBbrowser", 3330, 915},
    };
    for (const AboutButton& about : about_buttons) {
        QPushButton* button = add_button(*this, about.name, about.caption, about.left, 540, about.width, 465);
        // The lambda holds its own copy of the key, because the loop variable is gone when the
        // button is clicked.
        const QString tool = about.tool;
        connect(button, &QPushButton::clicked, this, [this, tool] { show_about(tool); });
    }
    add_horizontal_line(*this, "Line1", 120, 4350, 1110);
    add_caption(*this, "Label2", "Splash Screen", 330, 1170);
    QPushButton* splash = add_button(*this, "Command5", "Splash", 330, 1500, 945, 435);
    connect(splash, &QPushButton::clicked, this, &RigoutForm::show_splash);
}

RigoutForm::~RigoutForm() = default;

// The arguments are matched by position with Load_help_about: key, name, version. The version is
// passed as text, so revision 0 becomes "0".
void RigoutForm::show_about(const QString& tool) {
    call_method(*component_, "Load_help_about", {tool, QString(rigout_product_name), QString::number(rigout_revision)});
}

void RigoutForm::show_splash() {
    call_method(*component_, "Load_splash_Screen");
}

}  // namespace ondrakite
