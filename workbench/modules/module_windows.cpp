/*
 * Supplies the widgets, layouts, frame and file dialogs that the tool windows are put together
 * from. Buttons are created without a parent; lay_out_form places them under the body and so gives
 * them to the form, and show_module_window then puts the form into an MDI frame that deletes it on
 * close. Folder lists work in two steps: list_folder_files fills a list, and
 * choose_highlighted_file reports its highlight to the window. Both file dialogs go through
 * choose_file and chosen, which turn a blank name into a cancel.
 */
#include "workbench/modules/module_windows.h"

#include "common/image_lines.h"
#include "engine/panels/engine_form.h"
#include "platform/file_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace ondrakite {

namespace {

// A chip of the ROM tools: a black package with its legs and a notch.
QPixmap chip_pixmap() {
    QPixmap pixmap(72, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 2));
    // Seven legs a side, at x = 12, 20 and so on to 60. They are drawn before the body, which runs
    // from y = 9 to 39 and so covers their inner ends at 10 and 38.
    for (int x = 12; x <= 60; x += 8) {
        painter.drawLine(x, 2, x, 10);
        painter.drawLine(x, 38, x, 46);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRoundedRect(QRectF(4, 9, 64, 30), 3, 3);
    painter.setBrush(QColor(90, 90, 90));
    painter.drawEllipse(QPointF(4, 24), 5, 5);
    painter.setBrush(QColor(110, 130, 200));
    painter.drawRect(QRectF(28, 17, 16, 14));  // the window of an erasable chip
    return pixmap;
}

}  // namespace

QPushButton* command_button(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QAbstractButton* chip_picture(const char* name, const QString& label) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(label);
    button->setIcon(QIcon(chip_pixmap()));
    button->setIconSize(QSize(72, 48));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(120);
    return button;
}

QPushButton* cancel_button(EngineForm& form) {
    QPushButton* cancel = command_button("Cancel_Command", "&Cancel");
    // The form is the context of the connection, so the connection ends with the form and the
    // captured reference is not used after it.
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.close_form(); });
    return cancel;
}

QLineEdit* text_field(const char* name, const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    return field;
}

namespace {

QString one_line(const QString& text) {
    return QString::fromStdString(line_breaks_as_blanks(text.toStdString()));
}

// Every change of the field's text passes here, a paste among them; the cursor stays where
// it was in the text, less the CR LF pairs before it that became one blank each.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const QString kept = one_line(input);
        if (kept != input) {
            // Measured on the old text, so it has to come before input is replaced. With "ab", CR
            // LF, "cd" and the cursor at 4, the first 4 characters shrink to 3 and the cursor
            // moves to 3, still just before "cd".
            pos -= static_cast<int>(input.left(pos).size() - one_line(input.left(pos)).size());
            input = kept;
        }
        // Never a refusal: the text is repaired in place, so typing is not blocked.
        return Acceptable;
    }
};

}  // namespace

void keep_on_one_line(QLineEdit& field) { field.setValidator(new OneLineValidator(&field)); }

namespace {

QHBoxLayout* button_row(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the buttons to the right.
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

}  // namespace

void lay_out_form(QWidget& form, QLayout* body, std::initializer_list<QPushButton*> buttons) {
    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(body, 1);
    layout->addLayout(button_row(buttons));
}

void lay_out_form(QWidget& form, QWidget* body, std::initializer_list<QPushButton*> buttons) {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(body, 1);
    layout->addLayout(button_row(buttons));
}

void lay_out_chooser(QWidget& form, QAbstractButton* first, QAbstractButton* second, QPushButton* cancel) {
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(first);
    pictures->addWidget(second);
    lay_out_form(form, pictures, {cancel});
}

QMdiSubWindow* show_module_window(QMdiArea& area, EngineForm& form, bool minimise_button) {
    // CustomizeWindowHint drops the default title bar buttons, so just the ones named here appear;
    // there is no maximise button.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise_button) flags |= Qt::WindowMinimizeButtonHint;
    QMdiSubWindow* frame = area.addSubWindow(&form, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    // The layout settles the size when the frame is shown, so the size is frozen only after
    // show().
    frame->setFixedSize(frame->size());
    return frame;
}

void list_folder_files(QListWidget& list, const QString& folder, const QString& pattern) {
    list.clear();
    QDir files(folder);
    // Name filters ignore case by default, so "*.ram" also lists GAME.RAM. A folder that does not
    // exist gives an empty list.
    files.setNameFilters({pattern});
    files.setFilter(QDir::Files | QDir::Readable);
    files.setSorting(QDir::Name | QDir::IgnoreCase);
    list.addItems(files.entryList());
}

void choose_highlighted_file(QListWidget& list, QObject& receiver, std::function<void(const QString&)> choose) {
    // The list can be captured by reference because it sends the signal itself: the connection
    // ends with the list or with the receiver.
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &receiver, [&list, choose = std::move(choose)] {
        const QList<QListWidgetItem*> highlighted = list.selectedItems();
        choose(highlighted.isEmpty() ? QString() : highlighted.first()->text());
    });
}

namespace {

// An answer whose name is blank (a save dialog may have given it the filter's extension) is a
// cancel.
std::optional<QString> chosen(std::optional<QString> path) {
    if (!path) return path;
    // For "/data/.ram" the name is ".ram" and nothing stands before its dot, so the answer is a
    // cancel; "/data/boot.ram" leaves "boot" and passes. With no slash, lastIndexOf gives -1 and
    // the whole path is the name.
    const QString name = path->mid(path->lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if ((dot < 0 ? name : name.left(dot)).trimmed().isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> choose_file(FileDialogKind kind, const QString& title, const QString& filter, int flags,
                                   const QString& folder) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    request.flags = ofn::hide_read_only | flags;
    request.initial_folder = folder;
    return chosen(show_file_dialog(request));
}

}  // namespace

std::optional<QString> choose_file_to_open(const QString& title, const QString& filter, const QString& folder) {
    return choose_file(FileDialogKind::open, title, filter, ofn::file_must_exist, folder);
}

std::optional<QString> choose_file_to_save(const QString& title, const QString& filter, const QString& folder) {
    return choose_file(FileDialogKind::save, title, filter, ofn::overwrite_prompt, folder);
}

}  // namespace ondrakite
