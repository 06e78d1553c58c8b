#pragma once
// Records a label's text at each of its paints, to see what a user would have seen.
#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QString>
#include <functional>
#include <vector>

namespace ondrakite::testing_support {

class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel& label) : label_(label) { label.installEventFilter(this); }
    std::vector<QString> texts;
    std::function<void()> on_paint;  // called after each paint is recorded

    bool painted(const QString& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &label_ && event->type() == QEvent::Paint) {
            texts.push_back(label_.text());
            if (on_paint) on_paint();
        }
        return false;
    }

private:
    QLabel& label_;
};

}  // namespace ondrakite::testing_support
