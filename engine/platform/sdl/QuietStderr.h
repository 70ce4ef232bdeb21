#pragma once
// Sends the process's standard error to /dev/null while it lives. The system libraries behind SDL
// (the sound and display stacks) write their own complaints straight to the terminal; around their
// start-up our one log line with SDL's reason says what matters.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (_saved < 0) return;
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};

}  // namespace eng
