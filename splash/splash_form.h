#pragma once
// splash_form: the borderless splash window with its picture, greeting and closing timer.

#include <QDialog>

class QTimer;

namespace ondrakite {

class WavePlayer;

class SplashForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int timer_interval_ms = 7000;

    // Loading starts Timer1, centres the window and plays the greeting (all failures skipped).
    SplashForm();

    // Shows the window modally until it is unloaded; returns at once when it already was.
    void show_modal();
    // Closes the window, also while its greeting plays.
    void unload();

    // The one loaded splash_form of the process, if any.
    static SplashForm* loaded();

private:
    void centre_on_screen();

    QTimer* timer_;
    WavePlayer* greeting_;
    bool unloaded_ = false;
};

}  // namespace ondrakite
