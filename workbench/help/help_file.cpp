#include "workbench/help/help_file.h"

#include <algorithm>

namespace ondrakite {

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
            if (!title_read) help.title = line.trimmed();
            title_read = true;
        } else {
            HelpTopic& topic = help.topics.last();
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
    QList<KeywordMatch> starting, containing;
    for (int t = 0; t < help.topics.size(); ++t)
        for (const QString& keyword : help.topics[t].keywords) {
            if (keyword.startsWith(key, Qt::CaseInsensitive)) starting.append({keyword, t});
            else if (keyword.contains(key, Qt::CaseInsensitive)) containing.append({keyword, t});
        }
    const auto alphabetical = [](const KeywordMatch& a, const KeywordMatch& b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(starting.begin(), starting.end(), alphabetical);
    std::stable_sort(containing.begin(), containing.end(), alphabetical);
    return starting + containing;
}

}  // namespace ondrakite
