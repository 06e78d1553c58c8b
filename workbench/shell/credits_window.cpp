/*
 * Builds a small fixed-size window with a video picture, a hidden failure text and a Cancel
 * button, and plays one clip in it. open_credits_window puts the window in a frame, shows it and
 * then calls load, which hands the clip to the player. Player errors arrive later by signal and
 * bring up the failure text. Cancel, closing and destruction all go through release_player, which
 * may therefore run more than once for one window.
 */
#include "workbench/shell/credits_window.h"

#include "engine/panels/engine_form.h"
#include "platform/file_names.h"
#include "platform/units.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMediaPlayer>
#include <QPushButton>
#include <QVideoWidget>

namespace ondrakite {

CreditsWindow::CreditsWindow(const QString& multimedia_drive, QWidget* parent)
    : QWidget(parent), multimedia_drive_(multimedia_drive) {
    setObjectName(credits_form_name);
    setWindowTitle("The Crew....");
    // A twip is 1/1440 inch, so at 96 dots per inch 5700 by 2460 twips make 380 by 164 pixels.
    setFixedSize(twips_to_pixels(5700), twips_to_pixels(2460));

    picture_ = new QVideoWidget(this);
    picture_->setObjectName("tvpicture");
    place_twips(*picture_, 60, -30, 5565, 1875);
    QPalette black = picture_->palette();
    black.setColor(QPalette::Window, Qt::black);
    picture_->setPalette(black);
    // Without this the black palette would not be painted, and the area would not be black while
    // no picture is shown.
    picture_->setAutoFillBackground(true);

    // The clip's failure is said in the picture's place, without a box to answer.
    failure_ = new QLabel(this);
    // Made after the picture and given its geometry, the label lies on top of it once shown.
    failure_->setObjectName("clip_failure");
    failure_->setGeometry(picture_->geometry());
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setWordWrap(true);
    failure_->hide();

    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Cancel_command");
    place_twips(*cancel, 2250, 1980, 1185, 435);
    connect(cancel, &QPushButton::clicked, this, [this] {
        unsetCursor();
        // The player lets go of the clip before the close begins.
        release_player();
        // The form's frame in the main window's area goes with it.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });

    player_ = new QMediaPlayer(this);
    player_->setObjectName("tvcontrol");
    player_->setAudioOutput(new QAudioOutput(player_));
    player_->setVideoOutput(picture_);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString&) {
        show_failure();
    });
}

// The child widgets and the player are deleted after this body, by the base class, so player_ is
// still valid here and playback stops before the picture goes.
CreditsWindow::~CreditsWindow() { release_player(); }

QString CreditsWindow::clip_path() const {
    return find_file_no_case(multimedia_drive_ + "/Theatre/about", "about.avi");
}

void CreditsWindow::show_failure() {
    failure_->setText("The credits clip could not be played:\n" + clip_path());
    failure_->show();
}

void CreditsWindow::load() {
    picture_->setFocus();
    // A FIFO in the clip's place is never given to the player: its open would block the
    // program until a writer came.
    const QFileInfo clip(clip_path());
    // A folder in the clip's place is turned away too. A missing clip passes this test and goes to
    // the player, whose error signal then shows the failure.
    if (clip.exists() && !clip.isFile()) {
        show_failure();
        return;
    }
    setCursor(Qt::WaitCursor);
    player_->setSource(QUrl::fromLocalFile(clip_path()));
    player_->play();
    unsetCursor();
}

void CreditsWindow::release_player() {
    // Playback is stopped first; the empty source then makes the player drop the file.
    player_->stop();
    player_->setSource(QUrl());
}

void CreditsWindow::closeEvent(QCloseEvent* event) {
    release_player();
    event->accept();
}

QWidget* open_credits_window(QMdiArea& area, const QString& multimedia_drive) {
    auto* credits = new CreditsWindow(multimedia_drive);
    QMdiSubWindow* frame = area.addSubWindow(
        credits, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint);
    // Closing the frame deletes it together with the credits inside, so the returned pointer must
    // not be used after that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setFixedSize(frame->sizeHint());
    frame->show();
    credits->load();
    return credits;
}

}  // namespace ondrakite
