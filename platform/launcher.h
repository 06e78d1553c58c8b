#pragma once
// Starting programs and opening files or web pages with the desktop's own handler.
// Programs start with an argument list, never through a shell.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ondrakite {

class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool start_program(const QString& program, const QStringList& arguments,
                               const QString& working_folder) = 0;
    virtual bool open_url(const QUrl& url) = 0;
};

// The launcher in use (the real one unless a test installed its own).
Launcher& launcher();
// Installs a launcher (nullptr: the real one again) and returns the one installed before.
Launcher* set_launcher(Launcher* replacement);

// Starts `program` detached; with an empty working folder it runs in the current one.
// False when it could not be started (missing, not executable, bad folder).
bool start_program(const QString& program, const QStringList& arguments = {},
                   const QString& working_folder = {});

// Opens a local file (which must exist) or a URL ("https://...", "file:///...") with the
// desktop's default handler; false when that failed.
bool open_with_default_handler(const QString& file_or_url);

// A launcher for tests: records every request, starts nothing and answers `succeed`.
// Constructing it installs it; destroying it puts back the one installed before.
class RecordingLauncher : public Launcher {
public:
    struct Started {
        QString program;
        QStringList arguments;
        QString working_folder;
    };

    RecordingLauncher();
    ~RecordingLauncher() override;
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    bool start_program(const QString& program, const QStringList& arguments,
                       const QString& working_folder) override;
    bool open_url(const QUrl& url) override;

    std::vector<Started> started;
    std::vector<QUrl> opened;
    bool succeed = true;

private:
    Launcher* previous_;
};

}  // namespace ondrakite
