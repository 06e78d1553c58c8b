#pragma once
// A status line: one line of text that never asks its window for more room. A text longer
// than the line is cut at its edge with "…"; the tooltip holds it whole.
#include <QLabel>
#include <QMargins>

namespace ondrakite {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Sets the text and its tooltip (none for a blank text). Use this, not setText.
    void set_text(const QString& text);
    // What the line shows at its present width: the text on one line, cut to fit.
    QString shown_text() const;

    // One line high and an "…" wide, whatever the text: the window's width is its own.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shows the tooltip as plain text, as the line does.
    bool event(QEvent* event) override;

private:
    // From the edges to where the text goes: the frame, the margins and a framed label's indent.
    QMargins text_margins() const;
    Qt::Alignment shown_alignment() const;
};

}  // namespace ondrakite
