/*
 * Sends requests to start programs and open files or URLs to one replaceable Launcher. The free
 * functions check their input first and then call whatever launcher() returns: the installed
 * replacement, or else the system one built on Qt. RecordingLauncher puts itself in that slot for
 * its lifetime.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace ondrakite {

namespace {

class SystemLauncher : public Launcher {
public:
    bool start_program(const QString& program, const QStringList& arguments,
                       const QString& working_folder) override {
        return QProcess::startDetached(program, arguments, working_folder);
    }
    bool open_url(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Returns a reference to the pointer itself, so that set_launcher can assign through it. The slot
// does not own the launcher, which must outlive its time there.
Launcher*& installed() {
    static Launcher* replacement = nullptr;
    return replacement;
}

}  // namespace

Launcher& launcher() {
    if (installed())
        return *installed();
    static SystemLauncher system;
    return system;
}

Launcher* set_launcher(Launcher* replacement) {
    Launcher* previous = installed();
    installed() = replacement;
    return previous;
}

bool start_program(const QString& program, const QStringList& arguments,
                   const QString& working_folder) {
    if (program.isEmpty())
        return false;
    return launcher().start_program(program, arguments, working_folder);
}

bool open_with_default_handler(const QString& file_or_url) {
    // A plain name such as "notes.txt" parses as a URL without a scheme and so goes on to the file
    // check below.
    const QUrl url(file_or_url);
    // A scheme of one letter would be a Windows drive; ours are paths then.
    if (url.isValid() && url.scheme().size() > 1)
        return launcher().open_url(url);
    const QFileInfo file(file_or_url);
    if (file_or_url.isEmpty() || !file.exists())
        return false;
    // The handler is another program, so a relative path is made absolute against our current
    // folder first.
    return launcher().open_url(QUrl::fromLocalFile(file.absoluteFilePath()));
}

RecordingLauncher::RecordingLauncher() : previous_(set_launcher(this)) {}

// Nested recorders must be destroyed in reverse order of construction, or a pointer to a destroyed
// one is put back.
RecordingLauncher::~RecordingLauncher() { set_launcher(previous_); }

bool RecordingLauncher::start_program(const QString& program, const QStringList& arguments,
                                      const QString& working_folder) {
    started.push_back({program, arguments, working_folder});
    return succeed;
}

bool RecordingLauncher::open_url(const QUrl& url) {
    opened.push_back(url);
    return succeed;
}

}  // namespace ondrakite
