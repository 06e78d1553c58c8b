#pragma once
// Plays a RIFF wave image synchronously: the call returns when the sound has ended. With no
// audio device, or a wave that cannot be played, it returns at once without a sound. The wait
// is bounded by the wave's own length (an output that never reports the end cannot hold it),
// and stop() ends it early. User input is held back while it waits, as during a blocking play.

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QEventLoop;

namespace ondrakite {

class WavePlayer : public QObject {
    Q_OBJECT
public:
    // The bound of the wait is a child timer with this object name, so that a test can end it.
    static constexpr char bound_timer_name[] = "wave_bound";

    explicit WavePlayer(QObject* parent = nullptr);

    void play_sync(const QByteArray& riff_image);
    void stop();

private:
    QPointer<QEventLoop> waiting_;
};

}  // namespace ondrakite
