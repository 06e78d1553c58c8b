/*
 * Tests the help parser and search on a small fixture, then the installed help file itself, and
 * last the viewer as a reader uses it. The checks on the installed file read its Markdown source
 * and compare it with the processor's opcode table, while the viewer tests measure the laid-out
 * document and send real mouse and key events. Many tests count what they looked at and demand a
 * minimum, so that a loop that found nothing cannot pass. The installed file is found through an
 * environment variable, which must be set before the tests run.
 */
#include "workbench/help/help_viewer.h"

#include "common/opcode_table.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>

#include "common/testing/special_files.h"

using namespace ondrakite;

namespace {

// The lines end in CR LF and go straight to the parser, which has to strip the CR itself. The
// second "keywords:" line under Power must be kept as text, because that topic already has its
// keywords.
const char* const fixture =
    "Fixture help\r\n"
    "# a comment\r\n"
    "== Breakpoints\r\n"
    "keywords: breakpoint; memory walker\r\n"
    "Stops **before** the instruction.\r\n"
    "== Power\r\n"
    "keywords: power on; power off; start\r\n"
    "keywords: is text here\r\n";

// The mode's name as the help writes it.
QString mode_caption(AddressingMode mode) {
    switch (mode) {
        case AddressingMode::implied: return "Implied";
        case AddressingMode::immediate: return "Immediate";
        case AddressingMode::big_immediate: return "Big Immediate";
        case AddressingMode::absolute: return "Absolute";
        case AddressingMode::indexed: return "Indexed";
        case AddressingMode::indirect: return "Indirect";
        case AddressingMode::preindexed: return "Preindexed";
        case AddressingMode::indirect_postindexed: return "Indirect Postindexed";
    }
    // An empty caption matches no row of the help, so a mode left out above shows up as a failed
    // comparison.
    return {};
}

QString installed_help() { return qEnvironmentVariable("ONDRAKITE_BUILD_ROOT") + "/help/zelko.hlp"; }

}  // namespace

TEST(HelpFile, TopicsKeywordsAndText) {
    const HelpFile help = parse_help_file(fixture);
    EXPECT_EQ(help.title, "Fixture help");
    ASSERT_EQ(help.topics.size(), 2);
    EXPECT_EQ(help.topics[0].title, "Breakpoints");
    EXPECT_EQ(help.topics[0].keywords, QStringList({"breakpoint", "memory walker"}));
    EXPECT_EQ(help.topics[0].text, "Stops **before** the instruction.\n");
    // The first line break belongs to the line, the second comes from the empty piece that split
    // leaves after the fixture's last line break.
    EXPECT_EQ(help.topics[1].text, "keywords: is text here\n\n");
}

TEST(HelpFile, SearchPutsKeywordsThatBeginWithTheTextFirst) {
    const HelpFile help = parse_help_file(fixture);
    // "p" shows the order of the groups: the two keywords that begin with it come before
    // "breakpoint", which only contains it. In the sentence with two keywords "power on" leads
    // because it is longer than "start". "restart" finds nothing, as its "start" is joined to
    // other letters.
    const struct { const char* typed; QStringList found; } cases[] = {
        {"POW", {"power off", "power on"}},
        {"wa", {"memory walker"}},
        {"st", {"start"}},
        {"", {"breakpoint", "memory walker", "power off", "power on", "start"}},
        {"p", {"power off", "power on", "breakpoint"}},
        {"zebra", {}},
        // A typed sentence finds the keywords it holds as whole words, the longest first.
        {"the memory walker stops before it", {"memory walker"}},
        {"press start, then power on", {"power on", "start"}},
        {"restart", {}},
    };
    for (const auto& c : cases) {
        QStringList found;
        for (const auto& match : search_help_keywords(help, c.typed)) found << match.keyword;
        EXPECT_EQ(found, c.found) << c.typed;
    }
}

// A newcomer finds the instruction set by mnemonic and by opcode, the first program, the
// device addresses and the errors through the search.
TEST(HelpFile, TheInstalledHelpTeachesTheMachine) {
    QFile file(installed_help());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const HelpFile help = parse_help_file(QString::fromUtf8(file.readAll()));
    // Each row is what a reader types, the topic that must come up first, and a piece of that
    // topic's Markdown source, table bars included.
    const struct {
        const char* typed;
        const char* topic;
        const char* text;
    } cases[] = {
        {"LDA", "The instruction set", "| LDA | Immediate | $90 | 2 | Z N |"},
        {"$9D", "The instruction set", "| STA | Indirect Postindexed | $9D | 3 | none |"},
        {"bldsp", "The instruction set", "| BLDSP | Big Immediate | $50 | 3 | none |"},
        {"$F020", "Port addresses", "| 0 | $F000 | 8-bit switch bank | $F020 | 8-LED display |"},
        {"first program", "Your first program", "| $4002 | $99 $F0 $20 | STA $F020"},
        {"Enter", "What Enter does", "It does not advance the address"},
        {"state machine", "State machine errors", "load the stack pointer with BLDSP"},
        {"Preindexed", "Addressing modes", "LDA [$5000, X]"},
        {"breakpoint", "The memory walker and breakpoints", "with STEP in the status bar"},
    };
    for (const auto& c : cases) {
        const QList<KeywordMatch> found = search_help_keywords(help, c.typed);
        ASSERT_FALSE(found.isEmpty()) << c.typed;
        // Only the first match counts, because that is the one Enter opens in the viewer.
        const HelpTopic& topic = help.topics[found[0].topic];
        EXPECT_EQ(topic.title, c.topic) << c.typed;
        EXPECT_TRUE(topic.text.contains(c.text)) << c.typed;
    }
    // Exactly one row for each opcode the processor has, with its mnemonic, mode and length.
    const HelpTopic* instruction_set = nullptr;
    for (const HelpTopic& topic : help.topics)
        if (topic.title == "The instruction set") instruction_set = &topic;
    ASSERT_NE(instruction_set, nullptr);
    std::map<QString, QString> rows;  // opcode -> "MNEMONIC | Mode | length"
    for (const QString& line : instruction_set->text.split('\n')) {
        const QStringList cells = line.split('|');
        // A table line begins with a bar, so cell 0 is empty: "| LDA | Immediate | $90 | 2 | Z N
        // |" has the mnemonic in cell 1, the mode in 2, the opcode in 3 and the length in 4. The
        // "$" in cell 3 leaves out the heading, the rule below it and ordinary text.
        if (cells.size() > 5 && cells[3].trimmed().startsWith('$')) {
            // emplace refuses an opcode that is already there, so a second row for it fails here
            // with its line.
            EXPECT_TRUE(rows.emplace(cells[3].trimmed(), cells[1].trimmed() + " | " + cells[2].trimmed() + " | " +
                                                             cells[4].trimmed())
                            .second)
                << line.toStdString();
        }
    }
    // Compared before the loop below, whose rows[opcode] would add an empty entry for a missing
    // opcode and change the size.
    EXPECT_EQ(rows.size(), opcode_table().size());
    for (const OpcodeEntry& entry : opcode_table()) {
        // Two hexadecimal digits filled up with a zero and in capitals, as the help writes them:
        // 0x9D becomes "$9D".
        const QString opcode = QString("$%1").arg(entry.opcode, 2, 16, QChar('0')).toUpper();
        const QString expected = QString::fromLatin1(entry.mnemonic.data(), qsizetype(entry.mnemonic.size())) + " | " +
                                 mode_caption(entry.mode) + " | " + QString::number(entry.length);
        EXPECT_EQ(rows[opcode], expected) << opcode.toStdString();
    }
}

// The index lists a keyword once: "ports" once stood in two topics, "run" beside "RUN".
TEST(HelpFile, NoKeywordOfTheInstalledHelpIsListedTwice) {
    QFile file(installed_help());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const HelpFile help = parse_help_file(QString::fromUtf8(file.readAll()));
    std::map<QString, QString> owner;  // keyword in lower case -> its topic
    for (const HelpTopic& topic : help.topics)
        for (const QString& keyword : topic.keywords) {
            // Lower case makes "run" and "RUN" the same keyword. On a repeat, first points at the
            // earlier entry, so the message can name both topics.
            const auto [first, inserted] = owner.emplace(keyword.toLower(), topic.title);
            EXPECT_TRUE(inserted) << keyword.toStdString() << " in " << topic.title.toStdString() << " and in "
                                  << first->second.toStdString();
        }
    // Guards against a help file that lost its keywords, for which the loop above would pass
    // without checking anything.
    EXPECT_GT(owner.size(), 150u);
}

TEST(HelpViewer, TypingAKeywordOfTheInstalledHelpShowsItsTopic) {
    HelpViewer viewer;
    viewer.open_help_file(installed_help());
    ASSERT_GT(viewer.help().topics.size(), 10);
    // Called before the typing, so the search starts from an empty field just as it does when the
    // window opens.
    viewer.start_keyword_search();
    auto* search = viewer.findChild<QLineEdit*>("search_text");
    auto* keywords = viewer.findChild<QListWidget*>("keyword_list");
    auto* text = viewer.findChild<QTextBrowser*>("topic_text");
    ASSERT_TRUE(search && keywords && text);
    // insert sends textChanged as typing does, so the index is already filtered on the next line.
    search->insert("breakp");
    ASSERT_GE(keywords->count(), 1);
    EXPECT_EQ(keywords->item(0)->text(), "breakpoint");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so the topic is shown before the text is checked.
    QApplication::sendEvent(search, &enter);
    EXPECT_TRUE(text->toPlainText().contains("stops before that instruction")) << text->toPlainText().toStdString();
}

// Shows each topic of the installed help in the viewer, at its size, laid out whole, and
// hands its title and shown text on.
void look_at_every_topic(HelpViewer& viewer, const std::function<void(const std::string&, QTextDocument&)>& look) {
    viewer.open_help_file(installed_help());
    viewer.show();
    auto* browser = viewer.findChild<QTextBrowser*>("topic_text");
    // A failure here leaves only this helper, not the test that called it; the caller's minimum
    // count then fails as well.
    ASSERT_NE(browser, nullptr);
    for (int topic = 0; topic < viewer.help().topics.size(); ++topic) {
        viewer.show_topic(topic);
        // Fetched again for each topic, because show_topic puts a new document in the browser and
        // deletes the one before.
        QTextDocument& text = *browser->document();
        text.documentLayout()->documentSize();  // lays the whole topic out
        look(viewer.help().topics[topic].title.toStdString(), text);
    }
}

// A table's column is never narrower than the words of its heading: the instruction set's
// "bytes" once broke into "byte" and "s".
TEST(HelpViewer, TableHeadingsOfTheInstalledHelpKeepToOneLine) {
    // The viewer keeps the size its constructor gave it, unlike the tests below, which shrink it
    // to a small screen.
    HelpViewer viewer;
    int headings = 0;
    look_at_every_topic(viewer, [&](const std::string& title, QTextDocument& text) {
        for (QTextFrame* frame : text.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (table == nullptr) continue;
            // Headings are counted across all topics in the loop's own step, for the minimum at
            // the end.
            for (int column = 0; column < table->columns(); ++column, ++headings) {
                const QTextTableCell cell = table->cellAt(0, column);
                // A cell may hold several blocks, so the walk goes from the block at the cell's
                // first position up to the last one that starts inside it.
                for (QTextBlock block = text.findBlock(cell.firstPosition());
                     block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
                    EXPECT_EQ(block.layout()->lineCount(), 1) << title << ": " << block.text().toStdString();
            }
        }
    });
    EXPECT_GT(headings, 5);
}

// Lines break between words only, in tables too: at 800 x 600 the instruction set's modes
// broke into "Immed" and "iate".
TEST(HelpViewer, TheInstalledHelpBreaksLinesOnlyBetweenWords) {
    HelpViewer viewer;
    viewer.resize(760, 560);  // its size on an 800 x 600 screen
    int breaks = 0;
    look_at_every_topic(viewer, [&](const std::string& title, QTextDocument& text) {
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            const QString words = block.text();
            // The last line of a block is left out: it ends with the text and not at a break, and
            // words.at(end) would lie past the end there.
            for (int n = 0; n + 1 < block.layout()->lineCount(); ++n, ++breaks) {
                // Line positions count from the start of the block, so they can be used directly
                // as indexes into its text.
                const int end = block.layout()->lineAt(n).textStart() + block.layout()->lineAt(n).textLength();
                // After a blank or a hyphen ("16-" over "bit") is between words.
                EXPECT_TRUE(words.at(end - 1).isSpace() || words.at(end - 1) == '-' || words.at(end).isSpace())
                    << title << ": " << words.left(end).toStdString();
            }
        }
    });
    // Without enough wrapped lines the test would say nothing about where lines break.
    EXPECT_GT(breaks, 20);
}

// The example programs keep their lines whole: at 800 x 600 the interrupt example's comments
// once ran out of sight to the right.
TEST(HelpViewer, EveryExampleLineFitsTheViewerOnASmallScreen) {
    HelpViewer viewer;
    viewer.resize(760, 560);  // its size on an 800 x 600 screen
    int lines = 0;
    look_at_every_topic(viewer, [&](const std::string& title, QTextDocument& text) {
        // The text width includes the document's margin on both sides, which no line can use.
        const qreal room = text.textWidth() - 2 * text.documentMargin();
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            // Only fenced code blocks are measured; ordinary text wraps and is covered by the test
            // above.
            if (!block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) continue;
            for (int n = 0; n < block.layout()->lineCount(); ++n, ++lines)
                EXPECT_LE(block.layout()->lineAt(n).naturalTextWidth(), room) << title << ": " << block.text().toStdString();
        }
    });
    EXPECT_GT(lines, 20);
}

TEST(HelpViewer, MissingHelpFileIsReportedInTheViewer) {
    HelpViewer viewer;
    viewer.open_help_file("/nonexistent/help/zelko.hlp");
    EXPECT_TRUE(viewer.findChild<QTextBrowser*>("topic_text")->toPlainText().contains("cannot be read"));
    // The empty index shows that the failed load left no keywords behind, not just that a message
    // appeared.
    EXPECT_EQ(viewer.findChild<QListWidget*>("keyword_list")->count(), 0);
}

// A FIFO in the help file's place is never opened (the open would wait for a writer).
TEST(HelpViewer, AFifoIsNoHelpFile) {
    QTemporaryDir folder;
    // The FIFO is given the fixture, so a viewer that did read it would list two topics instead of
    // none.
    const testing_support::FilledFifo fifo(folder.filePath("zelko.hlp").toStdString(), fixture);
    ASSERT_TRUE(fifo.ok());
    HelpViewer viewer;
    viewer.open_help_file(QString::fromStdString(fifo.path()));
    EXPECT_TRUE(viewer.findChild<QTextBrowser*>("topic_text")->toPlainText().contains("cannot be read"));
    EXPECT_EQ(viewer.findChild<QListWidget*>("topic_list")->count(), 0);
}

TEST(HelpViewer, OpensWhollyOnTheScreen) {
    show_help_search(installed_help());
    QWidget* viewer = nullptr;
    // show_help_search returns nothing, so its window is looked up by object name. A window from
    // another test that was closed but not yet deleted is passed over by the visibility check.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "help_viewer" && w->isVisible()) viewer = w;
    ASSERT_NE(viewer, nullptr);
    const QRect free = viewer->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(viewer->geometry())) << free.width() << "x" << free.height();
    EXPECT_GE(viewer->width(), 600);  // still room to read
    // Closed so that no visible window is left for the next test, which counts them.
    viewer->close();
}

TEST(HelpViewer, ShowHelpSearchOpensOneWindow) {
    show_help_search(installed_help());
    // The second call has to reuse the window of the first, which is still open.
    show_help_search(installed_help());
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "help_viewer" && w->isVisible()) {
            ++viewers;
            // Closing deletes the window later through the event loop, so the pointers in the list
            // stay valid while it is being walked.
            w->close();
        }
    EXPECT_EQ(viewers, 1);
}

namespace {

// show_topic always selects its topic in the contents list, so the current item there tells which
// topic is on screen.
QString shown_title(HelpViewer& viewer) {
    const QListWidgetItem* item = viewer.findChild<QListWidget*>("topic_list")->currentItem();
    return item ? item->text() : QString();
}

// A link of the shown topic: its text, and a document position inside it.
struct ShownLink {
    QString text;
    int position;
};

// The layout may store one link as several fragments, for example where its format changes.
// Neighbouring fragments with the same target are joined, so that a link's text can be compared
// with a whole title.
QList<ShownLink> shown_links(const QTextDocument& text) {
    QList<ShownLink> links;
    QString href;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor()) {
                // Plain text between two links forgets the target, so a second link to the same
                // topic becomes an entry of its own.
                href.clear();
                continue;
            }
            if (format.anchorHref() == href && !links.isEmpty()) {
                links.last().text += fragment.fragment().text();
            } else {
                // One past the fragment's start puts the click within the link and not on the edge
                // it shares with the text before it.
                links.append({fragment.fragment().text(), fragment.fragment().position() + 1});
            }
            href = format.anchorHref();
        }
        // A link at the start of the next block is a new one, even with the same target.
        href.clear();
    }
    return links;
}

// Clicks the text at the document position as a reader does, scrolled into sight first.
void click_text_at(QTextBrowser& browser, int position) {
    QTextCursor cursor(browser.document());
    cursor.setPosition(position);
    browser.setTextCursor(cursor);
    browser.ensureCursorVisible();
    // cursorRect is measured in the viewport, which is also the widget that receives the click, so
    // the point needs no conversion. It is taken after the scrolling, which moves it.
    const QPoint point = browser.cursorRect(cursor).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, point);
}

// The italic names of a topic's text, "*Port addresses*", each with the word before it.
QList<std::pair<QString, QString>> italic_names(const QString& text) {
    // The first group is the word before, the second the name. The conditions around the asterisks
    // refuse bold text, blanks just inside the marks and marks joined to a word: "see *Port
    // addresses*" gives "see" and "Port addresses", while "**Port**" gives nothing.
    static const QRegularExpression italic(R"((\S*)\s*(?<![*\w])\*(?![\s*])([^*]+?)(?<![\s*])\*(?![*\w]))");
    QList<std::pair<QString, QString>> names;
    // Split at blank lines so that a single asterisk cannot pair up with one in a later paragraph.
    for (const QString& paragraph : text.split("\n\n"))
        for (const QRegularExpressionMatch& match : italic.globalMatch(paragraph))
            names.append({match.captured(1), match.captured(2).simplified()});
    return names;
}

}  // namespace

// Every topic a text refers the reader to, after "See also:" or "see", is a link in the
// shown topic, and a click on it shows that topic.
TEST(HelpViewer, EveryReferenceToATopicIsALinkThatOpensIt) {
    HelpViewer viewer;
    viewer.resize(760, 560);
    viewer.open_help_file(installed_help());
    viewer.show();
    auto* browser = viewer.findChild<QTextBrowser*>("topic_text");
    ASSERT_NE(browser, nullptr);
    QStringList titles;
    for (const HelpTopic& topic : viewer.help().topics) titles << topic.title;
    int followed = 0, see_also = 0;
    for (int t = 0; t < viewer.help().topics.size(); ++t) {
        const HelpTopic& topic = viewer.help().topics[t];
        const qsizetype see_also_at = topic.text.indexOf("See also:");
        // The part runs from "See also:" to the next blank line, or to the end of the topic.
        const QString see_also_part = see_also_at < 0 ? QString() : topic.text.mid(see_also_at).section("\n\n", 0, 0);
        QStringList references;
        // Two signs make an italic name a reference: the word "see" before it, or a topic with
        // that title. Other italics are mere emphasis and are passed over.
        for (const auto& [word_before, name] : italic_names(topic.text))
            if (word_before.endsWith("see", Qt::CaseInsensitive) || titles.contains(name)) references << name;
        if (see_also_at >= 0) {
            for (const auto& [word_before, name] : italic_names(see_also_part)) {
                // Stricter than above: in a "See also" part each italic name has to be a title, so
                // a renamed topic is noticed here.
                EXPECT_TRUE(titles.contains(name)) << topic.title.toStdString() << ": See also " << name.toStdString();
                // Names already found in the full text are not added again and so are clicked no
                // more often than needed.
                if (!references.contains(name)) references << name;
                ++see_also;
            }
        }
        for (const QString& name : references) {
            SCOPED_TRACE(topic.title.toStdString() + " -> " + name.toStdString());
            EXPECT_TRUE(titles.contains(name));
            // Shown anew for each reference, because the click before it has moved the viewer to
            // another topic.
            viewer.show_topic(t);
            const QList<ShownLink> links = shown_links(*browser->document());
            // Simplified on the shown side as well, so that a line break inside a link does not
            // hide it.
            const auto link = std::find_if(links.begin(), links.end(),
                                           [&](const ShownLink& shown) { return shown.text.simplified() == name; });
            // Ends the test when there is no such link, since the next line reads through the
            // iterator.
            ASSERT_NE(link, links.end());
            click_text_at(*browser, link->position);
            EXPECT_EQ(shown_title(viewer), name);
            ++followed;
        }
    }
    // Both minimums fail if the patterns stop finding references, which would otherwise leave the
    // loops with nothing to check.
    EXPECT_GT(see_also, 10);
    EXPECT_GT(followed, 30);
}

// Choosing a mnemonic or an opcode in the index shows the instruction set at the mnemonic's
// rows, not at the top of its long table, with the chosen rows selected.
TEST(HelpViewer, ChoosingAnInstructionInTheIndexShowsItsRows) {
    HelpViewer viewer;
    viewer.resize(760, 560);  // its size on an 800 x 600 screen
    viewer.open_help_file(installed_help());
    viewer.show();
    auto* search = viewer.findChild<QLineEdit*>("search_text");
    auto* keywords = viewer.findChild<QListWidget*>("keyword_list");
    auto* browser = viewer.findChild<QTextBrowser*>("topic_text");
    ASSERT_TRUE(search && keywords && browser);
    const auto cell_text = [](const QTextTableCell& cell) {
        QTextCursor cursor(cell.firstCursorPosition());
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText().trimmed();
    };
    // "LDA" must select all six of its rows, "$91" just its own although the view starts at the
    // first LDA row, and "JNZ" covers a mnemonic with a single row.
    const struct {
        const char* keyword;
        QStringList selected_opcodes;
    } cases[] = {
        {"LDA", {"$90", "$91", "$92", "$93", "$94", "$95"}},
        {"$91", {"$91"}},
        {"JNZ", {"$D6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        search->setText(c.keyword);
        // The index also lists keywords that merely contain the typed text, so the exact entry is
        // picked out, and there must be one only.
        const QList<QListWidgetItem*> items = keywords->findItems(c.keyword, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // An entry outside the visible part of the list has no place where a click could reach it,
        // so it is scrolled in before its rectangle is asked for.
        keywords->scrollToItem(items[0]);
        QTest::mouseClick(keywords->viewport(), Qt::LeftButton, {}, keywords->visualItemRect(items[0]).center());
        ASSERT_EQ(shown_title(viewer), "The instruction set");

        // Looked up after the click, which has replaced the document. The instruction set's table
        // is the one with more than 70 rows.
        QTextTable* table = nullptr;
        for (QTextFrame* frame : browser->document()->rootFrame()->childFrames())
            if (auto* found = qobject_cast<QTextTable*>(frame); found && found->rows() > 70) table = found;
        ASSERT_NE(table, nullptr);
        int first_in_sight = -1, last_in_sight = -1;
        for (int row = 0; row < table->rows(); ++row) {
            QTextCursor start(browser->document());
            start.setPosition(table->cellAt(row, 0).firstPosition());
            const QRect place = browser->cursorRect(start);
            // A row counts as in sight when the first line of its first cell lies wholly inside
            // the viewport.
            if (place.top() >= 0 && place.bottom() <= browser->viewport()->height()) {
                if (first_in_sight < 0) first_in_sight = row;
                last_in_sight = row;
            }
        }
        // Row 0 holds the headings, so a value above 0 proves that the view has left the top of
        // the table. It also makes the row before it valid for the check below.
        ASSERT_GT(first_in_sight, 0);
        int selected_row = 0, selected_rows = 0, first_column = 0, columns = 0;
        // The selection covers whole cells, so the cursor can report it as a block of rows and
        // columns; only the rows are used.
        browser->textCursor().selectedTableCells(&selected_row, &selected_rows, &first_column, &columns);
        QStringList selected;
        // Column 2 holds the opcode and column 0 the mnemonic; these are indexes of table cells,
        // without the empty piece that splitting the Markdown line gives.
        for (int row = selected_row; row < selected_row + selected_rows; ++row)
            selected << cell_text(table->cellAt(row, 2));
        EXPECT_EQ(selected, c.selected_opcodes);
        const QString mnemonic = cell_text(table->cellAt(selected_row, 0));
        // The mnemonic's first row is the first in sight, and all its rows are in sight.
        EXPECT_EQ(cell_text(table->cellAt(first_in_sight, 0)), mnemonic);
        // The row just above the view belongs to another mnemonic, so the view starts at the first
        // row of the group and not somewhere inside it.
        EXPECT_NE(cell_text(table->cellAt(first_in_sight - 1, 0)), mnemonic);
        // Either the table ends in sight or the last row in sight has another mnemonic; in both
        // cases the group is not cut off at the bottom.
        EXPECT_TRUE(last_in_sight + 1 == table->rows() || cell_text(table->cellAt(last_in_sight, 0)) != mnemonic);
    }
}
