#pragma once
#include "workbench/help/help_file.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace ondrakite {

// The help window: a keyword search with its index list, the topic list and the topic text.
// Controls: "search_text", "keyword_list", "topic_list", "topic_text".
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the help file; a file that cannot be read is reported in the topic text.
    void open_help_file(const QString& path);
    // Puts the focus in the keyword search, its text cleared.
    void start_keyword_search();
    void show_topic(int topic);

    const HelpFile& help() const { return help_; }

private:
    void refresh_keyword_list();

    HelpFile help_;
    QLineEdit* search_text_;
    QListWidget* keyword_list_;
    QListWidget* topic_list_;
    QTextBrowser* topic_text_;
};

// Opens the application's help file at its keyword search in the one help window.
void show_help_search(const QString& help_file);

}  // namespace ondrakite
