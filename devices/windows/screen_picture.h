#pragma once
// A picture box that keeps what is drawn on it: drawing goes into its image, and painting
// shows the image, so a covered window redraws itself and nothing is drawn per event.
#include <QImage>
#include <QWidget>

namespace ondrakite {

class ScreenPicture : public QWidget {
    Q_OBJECT
public:
    ScreenPicture(const QString& name, QSize size, QWidget* parent);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Clears the image to the colour and schedules a repaint.
    void clear(const QColor& colour);
    // Schedules a repaint of what was drawn.
    void refresh() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace ondrakite
