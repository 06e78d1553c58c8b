#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace ondrakite {

// The workbench's help file (help/zelko.hlp): a title line, then topics. A topic starts with
// "== title", its next line "keywords: a; b; c", then Markdown text up to the next topic.
// Lines beginning with "#" before the first topic are comments.
struct HelpTopic {
    QString title;
    QStringList keywords;
    QString text;
};

struct HelpFile {
    QString title;
    QList<HelpTopic> topics;
};

HelpFile parse_help_file(const QString& content);

struct KeywordMatch {
    QString keyword;
    int topic;
};

// The keyword index entries that contain the typed text, without regard to case: those that
// begin with it first, each group in alphabetical order. An empty text lists every keyword.
// Then the entries that the typed text holds as whole words (a sentence pasted from a message
// box), the longest first.
QList<KeywordMatch> search_help_keywords(const HelpFile& help, const QString& typed);

// The link to topic n in a topic's Markdown text, and the topic a link names (-1 for none).
QString topic_link(int topic);
int linked_topic(const QString& link);

// The text with every reference to another topic, its title in italics ("see *Port
// addresses*", wrapped over lines or not), made a Markdown link to that topic.
QString link_topic_references(const HelpFile& help, const QString& text);

}  // namespace ondrakite
