/*
 * Drives a StatusLine inside a real, shown main window and checks what it paints, what it keeps
 * and what its tooltip says. The fixture lays the window out at a fixed size, and each test sets a
 * text, lets the events run and then reads the line back. Three forms of a text are kept apart:
 * the whole text as set, the shown text after cutting and replacing line breaks, and the tooltip,
 * which may be escaped.
 */
#include "platform/status_line.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

// A window with a framed status line beside a fixed panel, as the programs have them.
class StatusLineTest : public ::testing::Test {
protected:
    StatusLineTest() {
        window.setCentralWidget(new QWidget);
        line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        window.statusBar()->addWidget(line, 1);
        window.statusBar()->addPermanentWidget(new StatusLine);
        window.resize(300, 200);
        window.show();
        // Geometry is valid only after the layout has run, and the tests take it as their starting
        // point.
        settle();
    }
    static void settle() {
        // Handling one event can post others, such as a layout request after a text change, so a
        // few passes are made.
        for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    }
    void show(const QString& text) {
        line->set_text(text);
        settle();
    }
    // Room for the text inside the frame and indent, measured as the line measures it.
    bool shown_text_fits() const {
        return line->fontMetrics().horizontalAdvance(line->shown_text()) <= line->contentsRect().width();
    }

    QMainWindow window;
    // addWidget gives the line to the status bar, so the window deletes it and the fixture must
    // not.
    StatusLine* line = new StatusLine;
};

TEST_F(StatusLineTest, ALongTextIsCutAtTheLinesEdgeAndKeptWholeInTheTooltip) {
    const QRect place = line->geometry();
    const QString long_text = " ASSEMBLER ERROR : on line : 12 " + QString("a long error text ").repeated(20);
    show(long_text);
    EXPECT_EQ(window.width(), 300);
    EXPECT_EQ(line->geometry(), place);
    EXPECT_EQ(line->text(), long_text);
    EXPECT_EQ(line->toolTip(), long_text);
    const QString shown = line->shown_text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The ellipsis is one QChar; with it chopped off, the rest must be an unaltered start of the
    // text, leading blank included.
    EXPECT_TRUE(long_text.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_TRUE(shown_text_fits());
}

TEST_F(StatusLineTest, AShortTextIsShownWholeAndABlankOneHasNoTooltip) {
    struct Case {
        const char* text;
        const char* shown;
        const char* tooltip;
    };
    // The text " " is shown as it is yet gets an empty tooltip, so blank counts like empty for the
    // tooltip alone.
    for (const Case& c : {Case{"Save open file to the disc", "Save open file to the disc", "Save open file to the disc"},
                          Case{" Your File was assembled without error!", " Your File was assembled without error!",
                               " Your File was assembled without error!"},
                          Case{"<b>a.asm</b>", "<b>a.asm</b>", "<b>a.asm</b>"},  // as it stands, never rich text
                          Case{" ", " ", ""}, Case{"", "", ""}}) {
        show(c.text);
        EXPECT_EQ(line->shown_text(), c.shown) << c.text;
        EXPECT_EQ(line->toolTip(), c.tooltip) << c.text;
    }
}

TEST_F(StatusLineTest, ALineBreakInTheTextShowsAsABlankOnTheOneLine) {
    // Taken before a text with a break is set; a second row of text would make the bar taller.
    const int height = window.statusBar()->height();
    for (const char* text : {"Open File:/tmp/two\nlines.asm", "Open File:/tmp/two\r\nlines.asm",
                             "Open File:/tmp/two\rlines.asm"}) {
        show(text);
        EXPECT_EQ(line->shown_text(), "Open File:/tmp/two lines.asm") << text;
        EXPECT_EQ(window.statusBar()->height(), height) << text;
        EXPECT_EQ(line->text(), text);
    }
}

// The tooltip shows the text as it stands: a path holding "<b>" or "&lt;" is no markup there
// either, and a long text is all there.
TEST_F(StatusLineTest, TheTooltipShowsTheWholeTextAsItStands) {
    for (const QString& text : {QString("Open File:/tmp/<b>bold</b>.asm"), QString("<i>a.asm"),
                                QString("Save File As:/tmp/a &lt; b.asm"), QString("plain ").repeated(40)}) {
        show(text);
        // Sent straight to the line, the event asks for the tooltip without a mouse or the hover
        // delay.
        QHelpEvent hover(QEvent::ToolTip, line->rect().center(), line->mapToGlobal(line->rect().center()));
        QApplication::sendEvent(line, &hover);
        ASSERT_TRUE(QToolTip::isVisible()) << text.toStdString();
        QTextDocument shown;
        // QToolTip makes this same choice between rich and plain text, so the document reads the
        // tip as a user sees it. Unescaped, "<b>bold</b>" would come back as "bold" and fail the
        // comparison; properly escaped, it comes back with its tags.
        if (Qt::mightBeRichText(QToolTip::text()))
            shown.setHtml(QToolTip::text());
        else
            shown.setPlainText(QToolTip::text());
        EXPECT_EQ(shown.toPlainText().toStdString(), text.toStdString());
        QToolTip::hideText();
    }
}

}  // namespace
