#include "platform/status_line.h"

#include "common/image_lines.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace ondrakite {

namespace {

constexpr QChar ellipsis(0x2026);

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    // A path or a message is shown as it stands, "<" and all.
    setTextFormat(Qt::PlainText);
}

void StatusLine::set_text(const QString& text) {
    setText(text);
    setToolTip(text.trimmed().isEmpty() ? QString() : text);
}

Qt::Alignment StatusLine::shown_alignment() const { return QStyle::visualAlignment(layoutDirection(), alignment()); }

QMargins StatusLine::text_margins() const {
    const int edge = frameWidth() + margin();
    QMargins around = contentsMargins() + QMargins(edge, edge, edge, edge);
    // As a label does: a framed one moves its text in by half an "x" unless told otherwise.
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0) indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indent > 0) {
        if (shown_alignment() & Qt::AlignLeft) around.setLeft(around.left() + indent);
        if (shown_alignment() & Qt::AlignRight) around.setRight(around.right() + indent);
    }
    return around;
}

QString StatusLine::shown_text() const {
    // The line has one line: a line break in the text shows as a blank.
    const QString one_line = QString::fromStdString(line_breaks_as_blanks(text().toStdString()));
    return fontMetrics().elidedText(one_line, Qt::ElideRight, rect().marginsRemoved(text_margins()).width());
}

QSize StatusLine::minimumSizeHint() const {
    ensurePolished();
    const QMargins around = text_margins();
    return {around.left() + around.right() + fontMetrics().horizontalAdvance(ellipsis),
            around.top() + around.bottom() + fontMetrics().height()};
}

QSize StatusLine::sizeHint() const { return minimumSizeHint(); }

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, rect().marginsRemoved(text_margins()), static_cast<int>(shown_alignment()),
                          palette(), isEnabled(), shown_text(), foregroundRole());
}

bool StatusLine::event(QEvent* event) {
    // A tooltip that looks like markup ("<b>" in a path) would be shown as markup: it goes as
    // markup that shows the text as it stands.
    if (event->type() == QEvent::ToolTip && Qt::mightBeRichText(toolTip())) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), "<p style='white-space:pre'>" + toolTip().toHtmlEscaped() + "</p>",
                           this, rect());
        return true;
    }
    return QLabel::event(event);
}

}  // namespace ondrakite
