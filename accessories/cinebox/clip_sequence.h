#pragma once
// A lab's clips played in turn through one media player, with a pause before each. Every
// wait is an event (a timer, the player's end of a clip), never a loop, so the window stays
// live and Exit ends everything at once. A clip that fails is skipped.
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <vector>

class QMediaPlayer;

namespace ondrakite {

struct LabClip {
    std::optional<QString> path;  // none: a name that may not be played
    QString name;                 // as mmc.cfg gives it
    int pause_seconds = 0;        // before the clip
};

class ClipSequence : public QObject {
    Q_OBJECT
public:
    ClipSequence(QMediaPlayer& player, std::vector<LabClip> clips, QObject* parent = nullptr);

    void start();
    // Play and Pause act on the open clip; without one they do nothing.
    void play();
    void pause();
    // Ends every wait, stops the player and closes its clip.
    void stop();

    bool finished() const { return finished_; }
    bool pausing() const { return pause_timer_.isActive(); }
    QTimer& pause_timer() { return pause_timer_; }

signals:
    void clip_started(int index);
    // A clip that could not be played, with the reason; the sequence goes on.
    void clip_failed(int index, const QString& path, const QString& reason);
    void sequence_finished();

private:
    void next_clip();
    void open_current();
    void clip_ended();
    void clip_error(const QString& reason);
    void skip_clip(const QString& name, const QString& reason);
    void close_clip();

    QMediaPlayer& player_;
    std::vector<LabClip> clips_;
    QTimer pause_timer_;
    int current_ = -1;
    bool clip_open_ = false;
    bool finished_ = false;
};

}  // namespace ondrakite
