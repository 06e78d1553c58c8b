#pragma once
// The installed help read as a learner reads it: its topics, the menu paths they name, the
// example programs in their fenced blocks and the rows of their tables.
#include "workbench/help/help_file.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ondrakite::help_content {

inline const HelpFile& installed_help() {
    static const HelpFile help = [] {
        QFile file(qEnvironmentVariable("ONDRAKITE_BUILD_ROOT") + "/help/zelko.hlp");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
        return parse_help_file(QString::fromUtf8(file.readAll()));
    }();
    return help;
}

// The topic of that title; a test fails (and gets an empty topic) when there is none.
inline const HelpTopic& help_topic(const QString& title) {
    for (const HelpTopic& topic : installed_help().topics)
        if (topic.title == title) return topic;
    ADD_FAILURE() << "no help topic " << title.toStdString();
    static const HelpTopic none;
    return none;
}

// The titles of the topics that the search lists for a typed word, in the search's order.
inline QStringList topics_found_by(const QString& typed) {
    QStringList titles;
    for (const KeywordMatch& match : search_help_keywords(installed_help(), typed)) {
        const QString& title = installed_help().topics[match.topic].title;
        if (!titles.contains(title)) titles << title;
    }
    return titles;
}

// The topic's text with its line breaks as blanks, as the viewer shows a paragraph.
inline QString flat_text(const HelpTopic& topic) {
    QString text = topic.text;
    return text.replace('\n', ' ');
}

// A menu command as the help writes it, "**Setup > Output Ports...**", cut at " > ". A path
// may be wrapped over two lines of the text.
inline QList<QStringList> menu_paths(const HelpTopic& topic) {
    static const QRegularExpression bold(R"(\*\*([^*]+? > [^*]+?)\*\*)");
    QList<QStringList> paths;
    for (const QRegularExpressionMatch& match : bold.globalMatch(flat_text(topic))) {
        QStringList parts = match.captured(1).split(" > ");
        for (QString& part : parts) part = part.simplified();
        paths << parts;
    }
    return paths;
}

// The text of each fenced block ("```" lines) of the topic.
inline QStringList fenced_blocks(const HelpTopic& topic) {
    QStringList blocks;
    QString block;
    bool inside = false;
    for (const QString& line : topic.text.split('\n')) {
        if (line.trimmed().startsWith("```")) {
            if (inside) blocks << block;
            block.clear();
            inside = !inside;
        } else if (inside) {
            block += line + '\n';
        }
    }
    EXPECT_FALSE(inside) << "an open fenced block in " << topic.title.toStdString();
    return blocks;
}

// The cells of the table rows whose header row starts with `first_heading`.
inline QList<QStringList> table_rows(const HelpTopic& topic, const QString& first_heading) {
    QList<QStringList> rows;
    bool in_table = false;
    for (const QString& line : topic.text.split('\n')) {
        const QString row = line.trimmed();
        if (!row.startsWith('|')) {
            in_table = false;
            continue;
        }
        QStringList cells = row.mid(1, row.size() - 2).split('|');
        for (QString& cell : cells) cell = cell.trimmed();
        if (cells.value(0) == first_heading) {
            in_table = true;
        } else if (in_table && !cells.value(0).startsWith("---")) {
            rows << cells;
        }
    }
    EXPECT_FALSE(rows.isEmpty()) << "no table \"" << first_heading.toStdString() << "\" in "
                                 << topic.title.toStdString();
    return rows;
}

// "$90 $A5" as bytes.
inline std::vector<int> bytes_of(const QString& cell) {
    std::vector<int> bytes;
    for (const QString& byte : cell.split(' ', Qt::SkipEmptyParts)) bytes.push_back(byte.mid(1).toInt(nullptr, 16));
    return bytes;
}

// The rows "| $4000 | $90 $A5 | LDA #$A5 |" of a topic, as the bytes keyed in from each address.
inline std::map<int, std::vector<int>> keyed_bytes(const HelpTopic& topic) {
    std::map<int, std::vector<int>> keyed;
    for (const QStringList& row : table_rows(topic, "address"))
        if (row.value(0).startsWith('$') && row.value(1).startsWith('$'))
            keyed[row.value(0).mid(1).toInt(nullptr, 16)] = bytes_of(row.value(1));
    return keyed;
}

// The bytes of a topic's program table, one after another (the table's rows follow on).
inline std::vector<int> program_bytes(const HelpTopic& topic) {
    std::vector<int> program;
    for (const auto& [address, bytes] : keyed_bytes(topic)) program.insert(program.end(), bytes.begin(), bytes.end());
    return program;
}

}  // namespace ondrakite::help_content
