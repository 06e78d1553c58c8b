/*
 * Runs the real event loop to show that quit_when_closed ends the program once the window has
 * closed, and not when it refuses. One timer closes the window twice, and another ends the loop if
 * the quit doesn't come.
 */
#include "platform/taskbarless_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

class RefusingWindow : public QWidget {
public:
    using QWidget::QWidget;
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuse) event->ignore();
    }
};

TEST(TaskbarlessWindow, TheProgramEndsWhenTheWindowClosesNotWhenItRefuses) {
    RefusingWindow window(nullptr, taskbarless_window_flags);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    // Qt's own quit after the last window closes leaves tool windows out, so the loop needs this
    // to end.
    quit_when_closed(window);
    window.show();
    bool gave_up = false;
    int closes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The first close is refused; the loop must still run for the second one.
        window.refuse = ++closes == 1;
        // Stopped before the close, so no third tick can raise the count.
        if (closes == 2) closer.stop();
        window.close();
    });
    closer.start(10);
    QTimer::singleShot(10000, [&] {
        gave_up = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(gave_up);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ondrakite
