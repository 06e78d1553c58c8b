/*
 * Steps through the clips by events: next_clip() arms the pause timer, its timeout opens the clip,
 * and the player's end or error closes it and moves on. clip_open_ decides whether player signals
 * count, current_ holds the position, and finished_ bars a restart.
 */
#include "accessories/cinebox/clip_sequence.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace ondrakite {

ClipSequence::ClipSequence(QMediaPlayer& player, std::vector<LabClip> clips, QObject* parent)
    : QObject(parent), player_(player), clips_(std::move(clips)) {
    pause_timer_.setSingleShot(true);
    connect(&pause_timer_, &QTimer::timeout, this, &ClipSequence::open_current);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // Closing a clip makes the player signal too, and one bad clip may report both a status
        // and an error; only the first report counts.
        if (!clip_open_) return;
        if (status == QMediaPlayer::EndOfMedia) clip_ended();
        if (status == QMediaPlayer::InvalidMedia) clip_error(player_.errorString());
    });
    connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& reason) {
        if (clip_open_) clip_error(reason);
    });
}

void ClipSequence::start() {
    if (current_ >= 0 || finished_) return;
    next_clip();
}

void ClipSequence::next_clip() {
    ++current_;
    if (current_ >= static_cast<int>(clips_.size())) {
        finished_ = true;
        emit sequence_finished();
        return;
    }
    // Even a pause of 0 goes through the event loop, so start() returns before a clip opens.
    pause_timer_.start(clips_[current_].pause_seconds * 1000);
}

void ClipSequence::open_current() {
    pause_timer_.stop();
    const LabClip& clip = clips_[current_];
    if (!clip.path) {
        skip_clip(clip.name, "Its name leaves the lab's folder.");
        return;
    }
    // A FIFO or device is never given to the player: its open would block the program
    // until a writer came.
    if (const QFileInfo file(*clip.path); file.exists() && !file.isFile()) {
        skip_clip(*clip.path, "It is not a file.");
        return;
    }
    // Set before the source so that a failure during loading is heard. A missing file also gets
    // here and is left to the player to report.
    clip_open_ = true;
    player_.setSource(QUrl::fromLocalFile(*clip.path));
    emit clip_started(current_);
    player_.play();
}

void ClipSequence::play() {
    if (clip_open_) player_.play();
}

void ClipSequence::pause() {
    if (clip_open_) player_.pause();
}

void ClipSequence::clip_ended() {
    close_clip();
    next_clip();
}

void ClipSequence::clip_error(const QString& reason) {
    close_clip();
    skip_clip(*clips_[current_].path, reason);
}

void ClipSequence::skip_clip(const QString& name, const QString& reason) {
    // The next pause starts once the failure has been told; Exit may come meanwhile.
    emit clip_failed(current_, name, reason);
    // stop() called by a listener has set finished_, and no further pause may start.
    if (!finished_) next_clip();
}

void ClipSequence::close_clip() {
    clip_open_ = false;
    player_.stop();
    player_.setSource(QUrl());
}

void ClipSequence::stop() {
    pause_timer_.stop();
    close_clip();
    // Past the end, like a finished run, but without sequence_finished.
    current_ = static_cast<int>(clips_.size());
    finished_ = true;
}

}  // namespace ondrakite
