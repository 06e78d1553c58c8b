#pragma once
// cinebox's one window: a television set whose screen plays the clips of a lab, with Play,
// Pause and Exit buttons and a blinking eye.
#include "accessories/cinebox/clip_sequence.h"
#include "accessories/cinebox/lab_video_config.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QVideoWidget;

namespace ondrakite {

inline constexpr char cinebox_caption[] = "Ondrakite Multi-Media Viewer";
inline constexpr char cinebox_title[] = "cinebox";
inline constexpr char no_lab_text[] = "Their is no multimedia for this Lab.";

class CineboxWindow : public QWidget {
    Q_OBJECT
public:
    // `lab_name` must be a plain folder name; the settings and mmc.cfg come from the
    // config folder of `install_root`.
    CineboxWindow(const QString& lab_name, const QString& install_root, QWidget* parent = nullptr);
    ~CineboxWindow() override;

    // The window's start: centred and shown, then the lab's clips in turn.
    void load();
    void exit_viewer();

    const LabVideoConfig& config() const { return config_; }
    // Nothing to play before load(), or for a lab whose clips cannot play.
    ClipSequence* sequence() const { return sequence_.get(); }
    QMediaPlayer& player() const { return *player_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_face();
    void report_failed_clip(const QString& path, const QString& reason);

    QString lab_name_;
    QString config_folder_;
    LabVideoConfig config_;
    QLabel* eye_ = nullptr;
    QTimer* blink_open_ = nullptr;  // Timer1
    QTimer* blink_shut_ = nullptr;  // Timer2
    QVideoWidget* video_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    std::unique_ptr<ClipSequence> sequence_;
};

}  // namespace ondrakite
