#pragma once
// A borderless picture box that shows one resource picture at its top-left corner on its
// background colour, and clicks like a button (the switches and the power lever; lamps
// simply are never connected).
#include <QAbstractButton>
#include <QColor>

namespace ondrakite {

class PictureBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void set_picture(int picture_id);
    int picture_id() const { return picture_id_; }
    void set_background(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int picture_id_ = 0;
    QColor background_;
};

}  // namespace ondrakite
