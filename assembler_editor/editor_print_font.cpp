// Font, printing and the about box.
#include "assembler_editor/editor_window.h"

#include "platform/component_registry.h"
#include "platform/font_dialog.h"
#include "platform/program_title.h"
#include "workbench/help/rich_text_printing.h"

#include <QApplication>
#include <QTextCharFormat>
#include <QTextEdit>

namespace ondrakite {

namespace {
constexpr int print_margin_twips = 1440;
}  // namespace

void Form1::Set_Font() {
    // The values are applied whatever the user did: after a cancel they are the previous ones.
    show_font_dialog(dialog_font_, cf::screen_fonts | cf::printer_fonts | cf::effects);
    QTextCharFormat format;
    format.setFontFamilies({dialog_font_.name});
    if (dialog_font_.size > 0) format.setFontPointSize(dialog_font_.size);
    format.setFontWeight(dialog_font_.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(dialog_font_.italic);
    format.setFontStrikeOut(dialog_font_.strikethrough);
    format.setFontUnderline(dialog_font_.underline);
    // The font is the box's look, never part of the saved text.
    keeping_saved_state([&] { box_->mergeCurrentCharFormat(format); });
}

void Form1::Print_File() {
    set_status("Printing File :" + source_path_);
    QApplication::processEvents();
    print_rich_text(*box_, print_margin_twips, print_margin_twips, print_margin_twips, print_margin_twips);
    set_status(" ");
}

void Form1::Print_setup() { printer_setup(); }

void Form1::Help_About() {
    try {
        show_about_editor();
    } catch (...) {
        // The toolbar's About ignores every error.
    }
}

void Form1::show_about_editor() {
    try {
        const std::unique_ptr<QObject> about = create_object("splash.screen", setup_.install_root);
        call_method(*about, "Load_help_about",
                    {QString("Assembler"), program_title(),
                     QString::number(editor_major_version) + "." + QString::number(editor_minor_version)});
    } catch (const ComponentError&) {
        // Without the component the command does nothing.
    }
}

}  // namespace ondrakite
