#pragma once
// Plays a video clip in a picture of a window and waits for its end in a local event loop,
// as the card's synchronous media control does. The wait ends when the clip ends or fails,
// when stop() is called, when keep_waiting answers false, and at the latest a while after
// the clip's length (or, while the length is unknown, after a loading time), so that a
// clip that never reports its end cannot hold the machine. The frames are drawn by our own
// painting, so they show on every platform plug-in.
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>


class QMediaPlayer;
class QAudioOutput;
class QVideoFrame;
class QVideoSink;

namespace ondrakite {

class ScreenPicture;

class ClipPlayer : public QObject {
    Q_OBJECT
public:
    // The clip's frames are drawn into the picture, scaled to fit; it is black between clips.
    explicit ClipPlayer(ScreenPicture& picture);
    ~ClipPlayer() override;

    void play(const QString& path, const std::function<bool()>& keep_waiting);
    // Ends a wait in progress and stops the clip.
    void stop();

    bool waiting() const { return loop_ != nullptr; }

    static constexpr std::chrono::milliseconds loading_time{10000};
    static constexpr std::chrono::milliseconds end_slack{3000};
    static constexpr std::chrono::milliseconds poll_interval{50};

private:
    void show_frame(const QVideoFrame& frame);

    ScreenPicture& picture_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoSink* video_ = nullptr;
    QPointer<QEventLoop> loop_;
};

}  // namespace ondrakite
