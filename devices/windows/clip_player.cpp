/*
 * Plays one clip at a time and returns to the caller only when the wait is over. play() starts the
 * media player and runs a local event loop, during which frames reach show_frame() and the
 * player's signals or two timers end the wait. The shared state is loop_, set while a play is in
 * progress: play() refuses to nest on it, show_frame() draws only while it is set, and stop()
 * quits through it.
 */
#include "devices/windows/clip_player.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "devices/windows/screen_picture.h"

namespace ondrakite {

ClipPlayer::ClipPlayer(ScreenPicture& picture) : QObject(&picture), picture_(picture) {
    setObjectName("tvscreen");
    picture_.clear(Qt::black);
}

ClipPlayer::~ClipPlayer() { stop(); }

void ClipPlayer::play(const QString& path, const std::function<bool()>& keep_waiting) {
    if (loop_) return;
    // Made at the first play, so that a card that never plays loads no media back end.
    if (player_ == nullptr) {
        player_ = new QMediaPlayer(this);
        audio_ = new QAudioOutput(this);
        video_ = new QVideoSink(this);
        player_->setAudioOutput(audio_);
        player_->setVideoSink(video_);
        connect(video_, &QVideoSink::videoFrameChanged, this, &ClipPlayer::show_frame);
    }
    QEventLoop loop;
    loop_ = &loop;
    QTimer bound;
    bound.setSingleShot(true);
    QTimer poll;
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!keep_waiting()) loop.quit();
    });
    // The loop is the context object of these connections, so they vanish with it: the player
    // outlives this call, but the lambdas refer to its locals.
    connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) loop.quit();
    });
    connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    // Restarting the timer replaces the loading time: a 5000 ms clip gets 8000 ms from here.
    connect(player_, &QMediaPlayer::durationChanged, &loop, [&](qint64 length) {
        if (length > 0) bound.start(std::chrono::milliseconds(length) + end_slack);
    });

    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
    bound.start(loading_time);
    poll.start(poll_interval);
    const QPointer<ClipPlayer> self(this);
    // An error raised before exec() is checked here, since quitting a loop that is not yet running
    // has no effect.
    if (keep_waiting() && player_->error() == QMediaPlayer::NoError) loop.exec();
    if (!self) return;  // its window went while the clip played
    loop_ = nullptr;
    // "Close": the clip is let go.
    player_->stop();
    player_->setSource(QUrl());
    picture_.clear(Qt::black);
}

void ClipPlayer::show_frame(const QVideoFrame& frame) {
    if (!loop_) return;
    const QImage image = frame.toImage();
    if (image.isNull()) return;
    QImage& screen = picture_.image();
    screen.fill(Qt::black);
    const QImage scaled = image.scaled(screen.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centres the picture: a 320 by 180 image on a 320 by 240 screen starts at 0, 30.
    QPainter(&screen).drawImage((screen.width() - scaled.width()) / 2, (screen.height() - scaled.height()) / 2, scaled);
    picture_.refresh();
}

void ClipPlayer::stop() {
    if (loop_) loop_->quit();
    if (player_) player_->stop();
}

}  // namespace ondrakite
