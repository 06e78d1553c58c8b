#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace ondrakite::testing_support {

// A FIFO whose writing end the test holds open, already filled with `bytes`. A reader that
// opened it anyway would neither block in the open nor for the lines it needs, so a fault
// shows as a wrong answer; one that reads on to the end would still block, which is why
// the test also arms a watchdog that ends the test program instead of letting it hang.
class FilledFifo {
public:
    FilledFifo(const std::string& path, const std::string& bytes) : path_(path) {
        ok_ = ::mkfifo(path.c_str(), 0600) == 0;
        if (ok_) end_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        ok_ = ok_ && end_ >= 0 &&
              ::write(end_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::alarm(120);
    }
    ~FilledFifo() {
        ::alarm(0);
        if (end_ >= 0) ::close(end_);
        ::unlink(path_.c_str());
    }
    FilledFifo(const FilledFifo&) = delete;
    FilledFifo& operator=(const FilledFifo&) = delete;

    // False when the FIFO could not be made or filled (the bytes must fit its buffer, 64 KB).
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int end_ = -1;
    bool ok_ = false;
};

}  // namespace ondrakite::testing_support
