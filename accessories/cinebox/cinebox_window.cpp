/*
 * Shows one lab's clips on a television face with three buttons and a blinking eye. The
 * constructor builds the face, the media player and the blink timers; load() then reads the two
 * configuration files, shows the window and hands the clips to a ClipSequence that drives the
 * player. Until load() gets that far sequence_ is null, so whatever uses it tests it first. The
 * Exit button and the close box both end the sequence and the player.
 */
#include "accessories/cinebox/cinebox_window.h"

#include "accessories/cinebox/tv_artwork.h"
#include "platform/file_names.h"
#include "platform/message_box.h"
#include "platform/taskbarless_window.h"
#include "platform/units.h"
#include "workbench/settings/settings_file.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QScreen>
#include <QVideoWidget>

namespace ondrakite {

namespace {

// The video's place in window pixels. QRect::right() is the last column inside, 44 + 400 - 1 =
// 443, so build_face() starts the column of eye and buttons at 443 + 30 = 473.
const QRect screen_area{44, 44, 400, 300};

}  // namespace

CineboxWindow::CineboxWindow(const QString& lab_name, const QString& install_root, QWidget* parent)
    : QWidget(parent, taskbarless_window_flags), lab_name_(lab_name), config_folder_(install_root + "/config") {
    setObjectName("cinebox");
    setWindowTitle(cinebox_caption);
    // At 15 twips to the pixel this is 618 by 492 pixels, the size the window test expects.
    setFixedSize(twips_to_pixels(9270), twips_to_pixels(7380));
    // Must come before the player is wired, since it creates the video_ widget that
    // setVideoOutput() takes.
    build_face();

    player_ = new QMediaPlayer(this);
    player_->setObjectName("tvcontrol");
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    player_->setVideoOutput(video_);

    // The eye opens every 1.2 s and shuts every 10 s: a blink until the next opening.
    blink_open_ = new QTimer(this);
    blink_open_->setObjectName("Timer1");
    blink_open_->setInterval(1200);
    // The picture is looked up by object name at each tick, so the name must match one that
    // build_face() gives; an unmatched name would yield a null label.
    connect(blink_open_, &QTimer::timeout, this,
            [this] { eye_->setPixmap(findChild<QLabel*>("hold_eye1")->pixmap()); });
    blink_shut_ = new QTimer(this);
    blink_shut_->setObjectName("Timer2");
    blink_shut_->setInterval(10000);
    connect(blink_shut_, &QTimer::timeout, this,
            [this] { eye_->setPixmap(findChild<QLabel*>("hold_eye5")->pixmap()); });
    // Both timers repeat on their own clocks. The eye shuts at 10.0 s and the next opening is due
    // at 10.8 s, so that blink lasts about 0.8 s; the one at 20.0 s ends at 20.4 s.
    blink_open_->start();
    blink_shut_->start();
}

CineboxWindow::~CineboxWindow() {
    // The sequence holds a reference to the player. It is destroyed as a member, before QWidget
    // deletes its child player_, so the reference is still good here.
    if (sequence_) sequence_->stop();
}

void CineboxWindow::build_face() {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Created first so that the siblings made after it stack above it; made later, it would cover
    // the video and the buttons.
    auto* set = new QLabel(this);
    set->setObjectName("tv_set");
    set->setPixmap(tv_set_picture(size(), screen_area));
    set->setGeometry(rect());

    video_ = new QVideoWidget(this);
    video_->setObjectName("tvpicture");
    video_->setGeometry(screen_area);
    QPalette dark = video_->palette();
    dark.setColor(QPalette::Window, Qt::black);
    video_->setPalette(dark);
    video_->setAutoFillBackground(true);

    const int side = screen_area.right() + 30;
    // Hidden labels serve as the store of eye pictures; the timers copy stages 1 and 5 from them
    // into eye_.
    for (int stage = 1; stage <= 5; ++stage) {
        auto* hold = new QLabel(this);
        hold->setObjectName(QString("hold_eye%1").arg(stage));
        hold->setPixmap(eye_picture(stage));
        hold->hide();
    }
    eye_ = new QLabel(this);
    eye_->setObjectName("eye");
    eye_->setPixmap(eye_picture(1));
    eye_->setGeometry(side + 24, 40, eye_size.width(), eye_size.height());

    struct Button {
        const char* name;
        const char* caption;
    };
    const Button buttons[] = {{"AniPushButton3", "Play"}, {"AniPushButton2", "Pause"}, {"AniPushButton1", "Exit"}};
    int top = screen_area.top() + 110;
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        button->setGeometry(side + 6, top, 100, 32);
        top += 42;
        // Captured by value because b is gone after the loop while the lambda lives as long as the
        // button.
        const QString name = b.name;
        connect(button, &QPushButton::clicked, this, [this, name] {
            if (name == "AniPushButton1") {
                exit_viewer();
            } else if (sequence_) {
                name == "AniPushButton3" ? sequence_->play() : sequence_->pause();
            }
        });
    }
}

// Each early return leaves the window open with no sequence, so only Exit and the close box have
// an effect then.
void CineboxWindow::load() {
    const std::optional<MultimediaSetting> media = read_multimedia_setting(settings_file_path(config_folder_));
    config_ = read_lab_video_config(lab_name_, find_file_no_case(config_folder_, mmc_file_name));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The lower bound of 0 keeps the title and left edge reachable on a small screen: at 600
        // pixels wide, 299 - 309 = -10 becomes 0.
        move(std::max(0, available.center().x() - width() / 2), std::max(0, available.center().y() - height() / 2));
    }
    show();
    QCoreApplication::processEvents();

    // A count outside the range plays nothing and shows no message; number=4 does not fall back to
    // the first three clips.
    if (config_.number < 1 || config_.number > max_lab_clips) return;
    if (!media) {
        message_box("The settings file names no folder for the multimedia clips (cd_drive in its [multimedia] "
                    "section), so there is nothing to play.",
                    mb::exclamation);
        return;
    }
    std::vector<LabClip> clips;
    for (int k = 0; k < config_.videos.size(); ++k) {
        // A refused clip name gives an empty path but still takes its place in the list, so that
        // it is reported and its pause kept.
        clips.push_back({lab_clip_path(media->theatre_folder, lab_name_, config_.videos[k]), config_.videos[k],
                         k == 0 ? config_.sleep_begin : config_.sleep_end});
    }
    sequence_ = std::make_unique<ClipSequence>(*player_, std::move(clips));
    // Connected before start() so that no failure goes unreported.
    connect(sequence_.get(), &ClipSequence::clip_failed, this,
            [this](int, const QString& path, const QString& reason) { report_failed_clip(path, reason); });
    video_->setFocus();
    sequence_->start();
}

void CineboxWindow::report_failed_clip(const QString& path, const QString& reason) {
    message_box("I can not play the clip " + path + (reason.isEmpty() ? QString() : " (" + reason + ")") +
                    ". It is skipped.",
                mb::exclamation);
}

// close() leads to closeEvent(), which stops both again, so both stops must bear being repeated.
void CineboxWindow::exit_viewer() {
    if (sequence_) sequence_->stop();
    player_->stop();
    close();
}

void CineboxWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the waits and the player as Exit does.
    if (sequence_) sequence_->stop();
    player_->stop();
    blink_open_->stop();
    blink_shut_->stop();
    event->accept();
}

}  // namespace ondrakite
