/*
 * Builds the help window and keeps its two lists and its text in step with the loaded help file.
 * List items carry a topic index; a click, Enter or a link in the text turns into a call of
 * show_topic, which builds a new document and selects the topic in the contents list. A choice in
 * the keyword index then also looks for the keyword in the topic's tables and scrolls to its rows.
 * show_help_search keeps a single window and reloads the file each time it is called.
 */
#include "workbench/help/help_viewer.h"

#include "common/file_paths.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

namespace ondrakite {

namespace {
// Items of both lists store under this role their topic's index in help_.topics, so the lists must
// be rebuilt whenever help_ changes.
constexpr int topic_role = Qt::UserRole;

QString cell_text(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed();
}

// The whole cell must equal the text, case included: "LDA" does not match a cell that reads "LDA
// $90".
bool row_holds(const QTextTable& table, int row, const QString& text) {
    for (int column = 0; column < table.columns(); ++column)
        if (cell_text(table.cellAt(row, column)) == text) return true;
    return false;
}

// A table's columns are at least as wide as their headings: the layout would otherwise
// break a heading inside a word ("byte" over "s") to give the other columns room.
void keep_table_headings_whole(QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        QTextBlockFormat whole;
        whole.setNonBreakableLines(true);
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell heading = table->cellAt(0, column);
            QTextCursor cells = heading.firstCursorPosition();
            cells.setPosition(heading.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            // Merging sets only this one property and keeps the heading's alignment and other
            // block settings.
            cells.mergeBlockFormat(whole);
        }
    }
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      search_text_(new QLineEdit),
      keyword_list_(new QListWidget),
      topic_list_(new QListWidget),
      topic_text_(new QTextBrowser) {
    setObjectName("help_viewer");
    setWindowTitle("Ondrakite Help");
    search_text_->setObjectName("search_text");
    search_text_->setPlaceholderText("Type a word to find");
    keyword_list_->setObjectName("keyword_list");
    topic_list_->setObjectName("topic_list");
    topic_text_->setObjectName("topic_text");
    // Words stay whole: a narrow table column grows to its longest word rather than break it.
    topic_text_->setWordWrapMode(QTextOption::WordWrap);

    auto* search_page = new QWidget;
    auto* search_layout = new QVBoxLayout(search_page);
    search_layout->addWidget(new QLabel("Type the first letters of the word you are looking for:"));
    search_layout->addWidget(search_text_);
    search_layout->addWidget(keyword_list_);
    auto* tabs = new QTabWidget;
    tabs->addTab(search_page, "Index");
    tabs->addTab(topic_list_, "Contents");

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs);
    splitter->addWidget(topic_text_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 570});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(820, 560);

    connect(search_text_, &QLineEdit::textChanged, this, &HelpViewer::refresh_keyword_list);
    // Without this the browser would try to load "topic:3" as a document itself. Now it only
    // reports the click, and a link that names no topic becomes -1, which show_topic ignores.
    topic_text_->setOpenLinks(false);
    connect(topic_text_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { show_topic(linked_topic(link.toString())); });
    // Enter in the search field takes the top entry of the list, which is the best match.
    connect(search_text_, &QLineEdit::returnPressed, this, [this] {
        if (keyword_list_->count() > 0) show_keyword_item(keyword_list_->item(0));
    });
    // Activation serves the keyboard and clicking serves the mouse. Where one action sends both
    // signals, the same topic is simply shown twice.
    connect(keyword_list_, &QListWidget::itemActivated, this, &HelpViewer::show_keyword_item);
    connect(keyword_list_, &QListWidget::itemClicked, this, &HelpViewer::show_keyword_item);
    const auto show_item = [this](QListWidgetItem* item) {
        if (item) show_topic(item->data(topic_role).toInt());
    };
    connect(topic_list_, &QListWidget::itemActivated, this, show_item);
    connect(topic_list_, &QListWidget::itemClicked, this, show_item);
}

void HelpViewer::open_help_file(const QString& path) {
    // Only a regular file is opened: a FIFO would block the open until a writer came.
    QFile file(path);
    // The order matters: the check for a regular file has to come before open, and && skips the
    // open when it fails.
    const bool readable =
        names_regular_file(QFile::encodeName(path).toStdString()) && file.open(QIODevice::ReadOnly | QIODevice::Text);
    help_ = readable ? parse_help_file(QString::fromUtf8(file.readAll())) : HelpFile{};
    topic_list_->clear();
    for (int t = 0; t < help_.topics.size(); ++t) {
        auto* item = new QListWidgetItem(help_.topics[t].title, topic_list_);
        item->setData(topic_role, t);
    }
    // Called directly because the search text has not changed, so no signal would rebuild the
    // index for the new help_.
    refresh_keyword_list();
    // A file that opens but holds no topic is reported in the same way as one that cannot be
    // opened.
    if (help_.topics.isEmpty()) {
        topic_text_->setPlainText("The help file " + path + " cannot be read.");
    } else {
        if (!help_.title.isEmpty()) setWindowTitle(help_.title);
        show_topic(0);
    }
}

void HelpViewer::start_keyword_search() {
    // Clearing refills the index through textChanged, but only if there was text; an empty field
    // sends no signal and the list is already complete.
    search_text_->clear();
    search_text_->setFocus();
}

void HelpViewer::show_topic(int topic) {
    // Takes the -1 of a foreign link as well as an index past the end; the shown topic then stays.
    if (topic < 0 || topic >= help_.topics.size()) return;
    const HelpTopic& shown = help_.topics[topic];
    // Built apart and then shown: read into the shown document, every insertion of the
    // Markdown reader would lay out again the table it is building (seconds for the
    // instruction set's).
    auto* text = new QTextDocument(topic_text_);
    text->setDefaultFont(topic_text_->document()->defaultFont());
    text->setMarkdown("# " + shown.title + "\n\n" + link_topic_references(help_, shown.text));
    // The tables exist only once the Markdown is read, and changing them before the document is
    // shown avoids another layout on screen.
    keep_table_headings_whole(*text);
    // The browser's first document is its own and goes with the change; later ones are ours.
    QTextDocument* previous = topic_text_->document();
    // Asked before setDocument, because that call may already delete the browser's first document
    // and previous must not be touched afterwards.
    const bool previous_is_ours = previous->parent() == topic_text_;
    topic_text_->setDocument(text);
    if (previous_is_ours) delete previous;
    // Moves the mark in the contents list only. It sends neither of the signals connected to
    // show_topic, so there is no loop.
    topic_list_->setCurrentRow(topic);
}

void HelpViewer::show_keyword(const KeywordMatch& match) {
    // Has to come first: it replaces the document whose tables are searched next.
    show_topic(match.topic);
    show_rows_holding(match.keyword);
}

void HelpViewer::show_keyword_item(const QListWidgetItem* item) {
    if (item) show_keyword({item->text(), item->data(topic_role).toInt()});
}

// Only the first table with a matching row is used; with none, the topic stays at its top. For
// "$91" just that row is selected, but the view starts at the first LDA row, the one with "$90".
// For "LDA" the run covers all six rows, and selection and view start together.
void HelpViewer::show_rows_holding(const QString& keyword) {
    QTextDocument& text = *topic_text_->document();
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        int first = 1;  // row 0 holds the headings
        while (first < table->rows() && !row_holds(*table, first, keyword)) ++first;
        if (first == table->rows()) continue;
        int last = first;
        while (last + 1 < table->rows() && row_holds(*table, last + 1, keyword)) ++last;
        // The rows of one name stand together (the six of LDA): the view starts at the first.
        const QString name = cell_text(table->cellAt(first, 0));
        int top = first;
        while (top > 1 && cell_text(table->cellAt(top - 1, 0)) == name) --top;

        QTextCursor rows = table->cellAt(first, 0).firstCursorPosition();
        rows.setPosition(table->cellAt(last, table->columns() - 1).lastCursorPosition().position(),
                         QTextCursor::KeepAnchor);
        // Selecting scrolls the view on its own to show the cursor, so the exact scroll position
        // is set after it.
        topic_text_->setTextCursor(rows);
        const QTextCursor top_row = table->cellAt(top, 0).firstCursorPosition();
        const int above_text = int(table->format().cellPadding() + table->format().border());
        QScrollBar& bar = *topic_text_->verticalScrollBar();
        // cursorRect is measured from the top of the visible part, so its top is the distance
        // still to scroll. Taking off the cell's padding and border keeps the upper edge of the
        // row in sight.
        bar.setValue(bar.value() + topic_text_->cursorRect(top_row).top() - above_text);
        return;
    }
}

void HelpViewer::refresh_keyword_list() {
    keyword_list_->clear();
    for (const KeywordMatch& match : search_help_keywords(help_, search_text_->text())) {
        // Giving the list to the constructor appends the item and makes the list its owner; clear
        // above deletes the old ones.
        auto* item = new QListWidgetItem(match.keyword, keyword_list_);
        item->setData(topic_role, match.topic);
    }
}

namespace {

// The viewer opens wholly inside the screen's free area, centred, at its design size or
// smaller; the title bar is allowed for.
void fit_on_screen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    constexpr int frame_room = 40;
    const QRect free = screen->availableGeometry();
    // On a free area of 800 x 600 the size becomes 760 x 560, and the window moves to (19, 9),
    // which leaves 31 pixels below that for the title bar and the lower edge.
    const QSize size = QSize(820, 560).boundedTo(free.size() - QSize(frame_room, frame_room));
    window.resize(size);
    window.move(free.center() - QPoint(size.width() / 2, size.height() / 2 + frame_room / 4));
}

}  // namespace

void show_help_search(const QString& help_file) {
    // The window deletes itself on closing and the QPointer then turns null, so the next call
    // builds a new one instead of using a dead pointer.
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->open_help_file(help_file);
    viewer->start_keyword_search();
    fit_on_screen(*viewer);
    // Also brings back a window that was minimised; raise alone would not.
    viewer->showNormal();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace ondrakite
