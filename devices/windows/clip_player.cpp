#include "devices/windows/clip_player.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace ondrakite {

ClipPlayer::ClipPlayer(QWidget& picture) : QObject(&picture) {
    setObjectName("tvscreen");
    video_ = new QVideoWidget(&picture);
    video_->setObjectName("tvvideo");
    auto* layout = new QVBoxLayout(&picture);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video_);
    video_->hide();
}

ClipPlayer::~ClipPlayer() { stop(); }

void ClipPlayer::play(const QString& path, const std::function<bool()>& keep_waiting) {
    if (loop_) return;
    // Made at the first play, so that a card that never plays loads no media back end.
    if (player_ == nullptr) {
        player_ = new QMediaPlayer(this);
        audio_ = new QAudioOutput(this);
        player_->setAudioOutput(audio_);
        player_->setVideoOutput(video_);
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
    connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) loop.quit();
    });
    connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    connect(player_, &QMediaPlayer::durationChanged, &loop, [&](qint64 length) {
        if (length > 0) bound.start(std::chrono::milliseconds(length) + end_slack);
    });

    video_->show();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
    bound.start(loading_time);
    poll.start(poll_interval);
    const QPointer<ClipPlayer> self(this);
    if (keep_waiting() && player_->error() == QMediaPlayer::NoError) loop.exec();
    if (!self) return;  // its window went while the clip played
    loop_ = nullptr;
    // "Close": the clip is let go.
    player_->stop();
    player_->setSource(QUrl());
    video_->hide();
}

void ClipPlayer::stop() {
    if (loop_) loop_->quit();
    if (player_) player_->stop();
}

}  // namespace ondrakite
