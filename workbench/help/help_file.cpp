/*
 * Turns the help file's text into topics, searches their keywords and makes links between them. A
 * topic is known everywhere by its index in HelpFile::topics: matches carry it, topic_link writes
 * it into a link and linked_topic reads it back. Indexes and links therefore belong to the
 * HelpFile they came from and mean nothing after another one is parsed.
 */
#include "workbench/help/help_file.h"

#include <QRegularExpression>

#include <algorithm>

namespace ondrakite {

namespace {

const QString topic_link_scheme = QStringLiteral("topic:");

// True when `text` holds `word` with no letter or digit joined to it on either side.
bool holds_whole_word(const QString& text, const QString& word) {
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        // The search goes on one character after a joined hit, so a later whole word is still
        // found. "start" in "restart" is refused because an "e" stands before it.
        const qsizetype end = at + word.size();
        if ((at == 0 || !text[at - 1].isLetterOrNumber()) && (end == text.size() || !text[end].isLetterOrNumber()))
            return true;
    }
    return false;
}

}  // namespace

HelpFile parse_help_file(const QString& content) {
    HelpFile help;
    const QStringList lines = content.split('\n');
    bool title_read = false;
    for (QString line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.startsWith("== ")) {
            help.topics.append({line.mid(3).trimmed(), {}, {}});
        } else if (help.topics.isEmpty()) {
            if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
            // Only the first line that is neither blank nor a comment becomes the title; further
            // lines before the first topic are dropped.
            if (!title_read) help.title = line.trimmed();
            title_read = true;
        } else {
            HelpTopic& topic = help.topics.last();
            // Keywords are read only while the topic has neither keywords nor text. Even a blank
            // line after the heading counts as text, and a "keywords:" line below it is then shown
            // as part of the topic.
            if (topic.keywords.isEmpty() && topic.text.isEmpty() && line.startsWith("keywords:")) {
                for (const QString& word : line.mid(9).split(';'))
                    if (!word.trimmed().isEmpty()) topic.keywords.append(word.trimmed());
            } else {
                topic.text += line + '\n';
            }
        }
    }
    return help;
}

QList<KeywordMatch> search_help_keywords(const HelpFile& help, const QString& typed) {
    const QString key = typed.trimmed();
    QList<KeywordMatch> starting, containing, held;
    for (int t = 0; t < help.topics.size(); ++t)
        for (const QString& keyword : help.topics[t].keywords) {
            // A keyword goes into the first group that fits, so it is listed once per topic. An
            // empty key begins every keyword, which puts the whole index in the first group.
            if (keyword.startsWith(key, Qt::CaseInsensitive)) starting.append({keyword, t});
            else if (keyword.contains(key, Qt::CaseInsensitive)) containing.append({keyword, t});
            else if (holds_whole_word(key, keyword)) held.append({keyword, t});
        }
    const auto alphabetical = [](const KeywordMatch& a, const KeywordMatch& b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(starting.begin(), starting.end(), alphabetical);
    std::stable_sort(containing.begin(), containing.end(), alphabetical);
    // The longest keyword a pasted sentence holds says the most about it.
    std::stable_sort(held.begin(), held.end(), [&](const KeywordMatch& a, const KeywordMatch& b) {
        return a.keyword.size() != b.keyword.size() ? a.keyword.size() > b.keyword.size() : alphabetical(a, b);
    });
    return starting + containing + held;
}

QString topic_link(int topic) { return topic_link_scheme + QString::number(topic); }

int linked_topic(const QString& link) {
    // The number is not checked against the topics; a caller must do that, as
    // HelpViewer::show_topic does.
    if (!link.startsWith(topic_link_scheme)) return -1;
    bool number = false;
    const int topic = link.mid(topic_link_scheme.size()).toInt(&number);
    return number ? topic : -1;
}

QString link_topic_references(const HelpFile& help, const QString& text) {
    QString linked = text;
    for (int t = 0; t < help.topics.size(); ++t) {
        QStringList words = help.topics[t].title.split(' ', Qt::SkipEmptyParts);
        // A title without words would leave a pattern of two bare asterisks, which matches the
        // marks of bold text.
        if (words.isEmpty()) continue;
        // Escaping makes signs such as "(" or "." in a title match only themselves. The words are
        // later joined by any white space, so "*Port" at a line's end and "addresses*" on the next
        // still match.
        for (QString& word : words) word = QRegularExpression::escape(word);
        // Italics only: a bold title is a caption, not a reference.
        const QRegularExpression reference("(?<!\\*)\\*" + words.join("\\s+") + "\\*(?!\\*)");
        linked.replace(reference, "[" + help.topics[t].title + "](" + topic_link(t) + ")");
    }
    return linked;
}

}  // namespace ondrakite
