// The window's menus and toolbar, the search and line commands, templates, font, print, about.
#include "assembler_editor/tests/editor_fixture.h"

#include "assembler_editor/editor_strings.h"
#include "platform/component_registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace ondrakite {
namespace {

using Commands = testing::EditorTest;

// Matches the caption exactly, and skips plain items so that an item with the same caption as a
// submenu is not taken for it. Gives null when there is none; the tests dereference the result
// directly, so a renamed menu ends the run there.
QMenu* submenu(QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions())
        if (action->menu() != nullptr && action->text() == caption) return action->menu();
    return nullptr;
}

// The caption includes its "&", since QAction::text() keeps the mnemonic mark.
QMenu* top_menu(QMainWindow& window, const QString& caption) {
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == caption) return action->menu();
    return nullptr;
}

// A separator becomes "-", so one list comparison checks the order, the captions and the grouping
// together.
QStringList captions(QMenu& menu) {
    QStringList list;
    for (QAction* action : menu.actions()) list << (action->isSeparator() ? "-" : action->text());
    return list;
}

QAction* item(QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions())
        if (action->text() == caption) return action;
    return nullptr;
}

TEST_F(Commands, WindowMenusAndToolbar) {
    EXPECT_EQ(window->objectName(), "Form1");
    EXPECT_EQ(window->windowTitle(), "Ondrakite Assembler Editor");
    QStringList tops;
    for (QAction* action : window->menuBar()->actions()) tops << action->text();
    EXPECT_EQ(tops, (QStringList{"&File", "&Edit", "&Insert", "&Window", "&Help"}));
    QMenu& file = *top_menu(*window, "&File");
    EXPECT_EQ(captions(file), (QStringList{"&New", "&Open", "&Save", "&Save &As", "-", "A&ssemble", "-", "&Font", "-",
                                           "Printer Setup", "&Print", "-", "E&xit"}));
    // Ctrl+A is normally Select All in a text box; CtrlAIsAssembleNotSelectAll presses the key
    // itself.
    EXPECT_EQ(item(file, "A&ssemble")->shortcut(), QKeySequence("Ctrl+A"));
    QMenu& edit = *top_menu(*window, "&Edit");
    EXPECT_EQ(captions(edit), (QStringList{"&Cut", "Cop&y", "&Paste", "&Find", "Find &Next", "&Goto Line"}));
    EXPECT_EQ(item(edit, "Find &Next")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(captions(*top_menu(*window, "&Insert")), (QStringList{"Directive", "Instruction", "Insert &File"}));
    EXPECT_EQ(captions(*top_menu(*window, "&Window")), (QStringList{"View Source File", "View Listing File"}));
    // Greyed until an assembly has written a listing.
    EXPECT_FALSE(window->view_listing_item().isEnabled());

    auto* toolbar = window->findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    QStringList keys;
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator()) {
            keys << "-";
            continue;
        }
        keys << action->data().toString() + "=" + action->toolTip();
        // GO is the one button that is built but hidden. QAction::isVisible() is the action's own
        // flag, so this works though the window has not been shown.
        EXPECT_EQ(action->isVisible(), action->data().toString() != "GO");
    }
    EXPECT_EQ(keys, (QStringList{"New=Open a New File", "Open=Open a file to edit", "Save=Save the current File",
                                 "Assemble=Assemble the current file", "Print=Print to default printer", "-",
                                 "Source=View Source File", "List=View List FIle", "-", "GO=Goto Line", "-",
                                 "Font=Change Font", "Help=Help"}));
}

TEST_F(Commands, EveryTemplateItemInsertsItsLine) {
    QMenu& insert = *top_menu(*window, "&Insert");
    EXPECT_EQ(captions(*submenu(insert, "Directive")), (QStringList{".ORG", ".BYTE", ".2BYTE", ".4BYTE", ".EQU", ".END"}));
    QMenu& instructions = *submenu(insert, "Instruction");
    EXPECT_EQ(captions(instructions), (QStringList{"Implied", "Immediate", "Big Immediate", "Absolute", "Indexed",
                                                   "Indirect", "Preindexed", "Indirect Postindexed"}));
    int items = 0;
    // Triggers the real menu item and compares the box with the template's string plus one break,
    // which ties menu, number and text together. The box is emptied first, so that nothing of the
    // previous template is left in the comparison.
    const auto check = [&](QMenu& menu, const TemplateItem& t) {
        // Names the template's number in a failure, as the same lines run for every item.
        SCOPED_TRACE(t.number);
        box().clear();
        item(menu, t.mnemonic)->trigger();
        EXPECT_EQ(text(), *editor_string(t.number) + "\n");
        EXPECT_EQ(window->instruction, *editor_string(t.number));
        ++items;
    };
    for (const TemplateItem& t : directive_templates()) check(*submenu(insert, "Directive"), t);
    for (const TemplateBlock& block : instruction_templates()) {
        QMenu& mode = *submenu(instructions, block.caption);
        int listed = 0;
        for (const TemplateItem& t : block.items) {
            // Some templates have no menu item; getstring is the other way to reach a template by
            // its number.
            if (!t.in_menu) continue;
            check(mode, t);
            ++listed;
        }
        // Catches an item in the menu that the table does not list, which the loop above would not
        // see.
        EXPECT_EQ(mode.actions().size(), listed);
    }
    // The loops follow the tables, so an emptied directive table would pass them unnoticed; the
    // fixed total does not allow that.
    EXPECT_EQ(items, 83);
    EXPECT_EQ(captions(*submenu(instructions, "Absolute")).back(), "JNZ");
}

TEST_F(Commands, GetstringInsertsAtTheCaretOrOverTheSelection) {
    // Template 10 goes into an empty box, and the caret ends after the break, ready for the next
    // line.
    window->getstring(10);
    EXPECT_EQ(text(), "Label:<place label> CLRIM #Comment\n");
    EXPECT_EQ(caret(), static_cast<int>(text().size()));

    box().setPlainText("abcdef");
    // Selects "bcde", so the template lands between the "a" and the "f" that remain.
    select(1, 5);
    window->getstring(80);
    EXPECT_EQ(text(), "aLabel:<place label> NOP #Comment\nf");
    // The caret stands after the first NOP line, so the repeated one goes between it and the "f".
    window->getstring(11);  // no such template: the last one again
    EXPECT_EQ(window->instruction, "Label:<place label> NOP #Comment");
    EXPECT_EQ(text(), "aLabel:<place label> NOP #Comment\nLabel:<place label> NOP #Comment\nf");
}

TEST_F(Commands, FindAndFindNextIgnoreCase) {
    box().setPlainText("abcABCabc");
    dialogs.answer_input("ABC");
    window->Find_string();
    ASSERT_EQ(dialogs.input_boxes.size(), 1u);
    EXPECT_EQ(dialogs.input_boxes[0].prompt, "Find what?");
    EXPECT_EQ(dialogs.input_boxes[0].title, editor_caption);
    // The capitals typed find the small letters at 0, and the selection shows the text as it
    // stands in the box.
    EXPECT_EQ(box().textCursor().selectionStart(), 0);
    EXPECT_EQ(selected(), "abc");

    // Find Next starts one character beyond the selection: the match right after it is missed.
    window->Find_Next();
    // The selection ends at 3, so the search begins at 4, passes over "ABC" at 3 and finds the
    // "abc" at 6.
    EXPECT_EQ(box().textCursor().selectionStart(), 6);

    // With a selection, Find searches only inside it.
    select(1, 9);
    dialogs.answer_input("abc");
    window->Find_string();
    // The dialog offers the previous search as its default.
    EXPECT_EQ(dialogs.input_boxes[1].default_text, "ABC");
    // A search of the whole text would give 0; the range 1 to 9 leaves "ABC" at 3 as the first
    // match.
    EXPECT_EQ(box().textCursor().selectionStart(), 3);
}

TEST_F(Commands, FindNextMissesAMatchRightAfterTheSelection) {
    box().setPlainText("abcabc");
    select(0, 3);
    window->sFind = "abc";
    window->Find_Next();
    EXPECT_FALSE(box().textCursor().hasSelection());
    // The search begins at 4, where only "bc" is left. Finding nothing drops the old selection and
    // leaves the caret at that starting point.
    EXPECT_EQ(caret(), 4);
}

TEST_F(Commands, GotoLineWalksTheDocumentsLines) {
    box().setPlainText("one\n\nthree\nfour");
    struct Case {
        const char* answer;
        int caret;
    };
    // The lines start at 0, 4, 5 and 11. Blanks around a number are ignored, a line past the last
    // gives the end of the text at 15, and zero or less gives the start.
    const Case cases[] = {{"1", 0}, {"3", 5}, {" 2 ", 4}, {"4", 11}, {"99", 15}, {"0", 0}, {"-3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        select(2, 2);
        dialogs.answer_input(c.answer);
        window->goto_line();
        EXPECT_EQ(caret(), c.caret);
    }
    EXPECT_EQ(dialogs.input_boxes.back().prompt, "Goto Line ?");
    // These answers leave the caret alone. 70000 belongs here, not with 99: it is refused as a
    // number and not taken as a line past the end.
    for (const char* answer : {"", "three", "70000"}) {
        SCOPED_TRACE(answer);
        select(2, 2);
        dialogs.answer_input(answer);
        window->goto_line();
        EXPECT_EQ(caret(), 2);
    }
}

TEST_F(Commands, CtrlAIsAssembleNotSelectAll) {
    window->show();
    // The key is sent to the box as a user would press it, so the window is shown, active and
    // holding the focus first.
    QApplication::setActiveWindow(window.get());
    box().setFocus();
    box().setPlainText("abc");
    select(1, 1);
    window->setEnabled(true);
    QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
    // QTextEdit handles Ctrl+A itself as Select All when nothing takes the key before it, which
    // would leave "abc" selected.
    EXPECT_FALSE(box().textCursor().hasSelection());
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(pauses[0].status, "I am assembling your source file....");
}

TEST_F(Commands, FontAppliesTheDialogsValuesEvenAfterACancel) {
    box().setPlainText("abc");
    select(0, 3);
    // Each value differs from what the box starts with, so every check below shows that the
    // dialog's answer was applied.
    const FontChoice chosen{"DejaVu Sans", 16, true, true, true, true};
    dialogs.answer_font(chosen);
    window->Set_Font();
    ASSERT_EQ(dialogs.font_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.font_dialogs[0].flags, 3 + 256);
    EXPECT_EQ(dialogs.font_dialogs[0].initial.name, "Courier New");
    QTextCharFormat format = box().textCursor().charFormat();
    // The format holds a list of families, so the test asks only that the chosen one is among
    // them.
    EXPECT_TRUE(format.fontFamilies().toStringList().contains("DejaVu Sans"));
    EXPECT_EQ(format.fontPointSize(), 16);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_TRUE(format.fontStrikeOut());
    EXPECT_EQ(format.fontWeight(), QFont::Bold);

    box().setPlainText("xyz");
    select(0, 3);
    dialogs.cancel_font();
    window->Set_Font();
    // The second dialog opens with the first one's choice, not with Courier New again.
    EXPECT_EQ(dialogs.font_dialogs[1].initial, chosen);
    EXPECT_EQ(box().textCursor().charFormat().fontPointSize(), 16);
}

TEST_F(Commands, PrintSetupChoosesThePrinterThatPrintUses) {
    QTemporaryDir out;
    const QString pdf = out.filePath("listing.pdf");
    // Printing goes to a PDF file, so the test needs no printer and can check the output by its
    // size.
    dialogs.accept_printer(pdf);
    window->Print_setup();
    box().setPlainText("  .ORG $4000\n  NOP\n  .END");
    window->Print_File();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(window->status_text(), " ");
    dialogs.cancel_printer();
    window->Print_setup();
    // Two calls of Print_setup and two dialogs: Print_File took the chosen printer without asking.
    EXPECT_EQ(dialogs.printer_dialogs, 2);
}

TEST_F(Commands, AboutShowsTheAssemblersBox) {
    QString caption, name, version;
    QTimer probe;
    probe.setInterval(1);
    // The About box runs its own event loop inside toolbar_clicked, so only a timer started
    // beforehand can read it and press its button; without that click the call would not return.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The timer also fires while the box does not exist or is not yet visible; those
            // rounds change nothing.
            if (top->objectName() != "ABOUT" || !top->isVisible()) continue;
            caption = top->windowTitle();
            name = top->findChild<QLabel*>("info_string1")->text();
            version = top->findChild<QLabel*>("Info_string2")->text();
            top->findChild<QPushButton*>("Command1")->click();
            probe.stop();
        }
    });
    probe.start();
    window->toolbar_clicked("Help");
    // The probe stops only after it has found the box, so this proves that the box was shown.
    EXPECT_FALSE(probe.isActive());
    EXPECT_EQ(caption, "About Ondrakite Computer Assembler Editor");
    EXPECT_EQ(name, "Ondrakite Assembler Editor");
    EXPECT_EQ(version, "Version :1.0");
}

// The status line never widens the window: a long text is cut at the line's edge and kept
// whole in its tooltip.
TEST_F(Commands, ALongStatusTextLeavesTheWindowsWidth) {
    window->show();
    QApplication::processEvents();
    // Taken after the first events, when the shown window has its settled size.
    const int width = window->width();
    // With its extension the name has 204 characters: far wider than the line, yet within the 255
    // that common file systems allow.
    const QString source = write(QString(200, u'n') + ".asm", "  NOP\r\n");
    open(source);
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();  // the layout's requests
    EXPECT_EQ(window->width(), width);
    // The full text is still reported, although the label can show only part of it.
    EXPECT_EQ(window->status_text(), "Open File:" + source);
    auto* line = window->findChild<QLabel*>("status_text");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->toolTip(), "Open File:" + source);
    EXPECT_LE(line->geometry().right(), window->width());
}

TEST_F(Commands, ToolbarKeysMatchExactly) {
    box().setPlainText("keep");
    // Small "new" is not "New", and an unknown key is ignored without a message.
    window->toolbar_clicked("new");
    window->toolbar_clicked("Unknown");
    EXPECT_EQ(text(), "keep");
    window->toolbar_clicked("New");
    EXPECT_TRUE(text().isEmpty());
    dialogs.answer_input("x");
    // "Find" has no button on the toolbar, yet the handler knows the key.
    window->toolbar_clicked("Find");
    EXPECT_EQ(window->sFind, "x");
}

}  // namespace
}  // namespace ondrakite
