#pragma once
// "Credits...": a child window of the main window that plays the credits clip
// Theatre/about/about.avi of the media root once, with its sound, until Cancel or its close.
#include <QString>
#include <QWidget>

class QLabel;
class QMdiArea;
class QMediaPlayer;
class QVideoWidget;

namespace ondrakite {

inline constexpr char credits_form_name[] = "credits";

class CreditsWindow : public QWidget {
    Q_OBJECT
public:
    explicit CreditsWindow(const QString& multimedia_drive, QWidget* parent = nullptr);
    ~CreditsWindow() override;

    // The window's Load: the clip is opened and played; nothing waits for its end.
    void load();
    QString clip_path() const;
    QMediaPlayer& player() const { return *player_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_failure();
    void release_player();

    QString multimedia_drive_;
    QVideoWidget* picture_ = nullptr;
    QLabel* failure_ = nullptr;
    QMediaPlayer* player_ = nullptr;
};

// Shows the credits as a fixed-frame child of the area and runs its Load.
QWidget* open_credits_window(QMdiArea& area, const QString& multimedia_drive);

}  // namespace ondrakite
