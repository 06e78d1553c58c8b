#pragma once
// Tallo's one window: the display, the radix and width buttons and the 32 keys.
#include "accessories/tallo/calculator.h"

#include <QWidget>

class QLabel;
class QRadioButton;

namespace ondrakite {

inline constexpr char calculator_caption[] = "Calculator";

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    const Calculator& calculator() const { return calculator_; }

private:
    void press_key(int key);
    void choose_radix(int index);
    void choose_width(int width);
    void show_display();
    // Enabled outside Dec, the calculator's width checked.
    void show_width_buttons();

    Calculator calculator_;
    QLabel* display_ = nullptr;
    QRadioButton* byte_button_ = nullptr;
    QRadioButton* two_bytes_button_ = nullptr;
};

}  // namespace ondrakite
