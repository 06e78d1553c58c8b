#include "splash/splash_form.h"

#include "splash/assets.h"
#include "splash/form_layout.h"
#include "splash/wave_player.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ondrakite {

namespace {

QPointer<SplashForm> loaded_form;

}  // namespace

SplashForm::SplashForm() : timer_(new QTimer(this)), greeting_(new WavePlayer(this)) {
    setObjectName("splash_form");
    // A frameless tool window stays out of the task bar. (Not Qt::SplashScreen: showing one
    // runs pending events before the modal loop exists, and an unload then would be lost.)
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(twips_to_pixels(7755), twips_to_pixels(4575));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    // A black, captionless button behind the picture gives the picture its black margin.
    auto* backing = new QPushButton(this);
    backing->setObjectName("Command1");
    backing->setFlat(true);
    backing->setFocusPolicy(Qt::NoFocus);
    backing->setStyleSheet("background: black; border: none;");
    place_twips(*backing, -60, 0, 7905, 4635);

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setStyleSheet("background: black;");
    place_twips(*picture, 90, 120, 7608, 4392);
    picture->setPixmap(splash_picture(picture->size()));

    timer_->setObjectName("Timer1");
    timer_->setInterval(timer_interval_ms);
    connect(timer_, &QTimer::timeout, this, &SplashForm::unload);
    timer_->start();
    loaded_form = this;

    // As loaded the window is in its normal state; only then is it centred and greeted.
    if (windowState() == Qt::WindowNoState) {
        centre_on_screen();
        greeting_->setObjectName("greeting");
        greeting_->play_sync(wave_resource(QString("voice") + "0"));
    }
}

void SplashForm::centre_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void SplashForm::show_modal() {
    if (!unloaded_) exec();
}

void SplashForm::unload() {
    unloaded_ = true;
    timer_->stop();
    greeting_->stop();
    done(QDialog::Accepted);
}

SplashForm* SplashForm::loaded() {
    return loaded_form;
}

}  // namespace ondrakite
