#pragma once
#include "workbench/help/help_file.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace ondrakite {

// The help window: a keyword search with its index list, the topic list and the topic text.
// Controls: "search_text", "keyword_list", "topic_list", "topic_text". References to other
// topics in a topic's text are links that show them.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the help file; a file that cannot be read is reported in the topic text.
    void open_help_file(const QString& path);
    // Puts the focus in the keyword search, its text cleared.
    void start_keyword_search();
    void show_topic(int topic);
    // Shows the keyword's topic; where a row of its tables holds the keyword as a whole cell,
    // at the rows of that row's name, the keyword's rows selected.
    void show_keyword(const KeywordMatch& match);

    const HelpFile& help() const { return help_; }

private:
    void refresh_keyword_list();
    void show_keyword_item(const QListWidgetItem* item);
    void show_rows_holding(const QString& keyword);

    HelpFile help_;
    QLineEdit* search_text_;
    QListWidget* keyword_list_;
    QListWidget* topic_list_;
    QTextBrowser* topic_text_;
};

// Opens the application's help file at its keyword search in the one help window.
void show_help_search(const QString& help_file);

}  // namespace ondrakite
