#pragma once
// Runs one of the build's programs as a separate process, as a player or a designer starts it:
// its output and errors are caught in files of `dir`, and an alarm ends a run that blocks instead
// of the whole test (the alarm survives exec).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zellora::test {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string SlurpText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `program` is a name in the build's bin/; `inChild` sets up the child (folder, environment,
// limits) before it runs the program. The program runs on while the caller goes on (to signal it,
// say); FinishProgram waits for it.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& dir, unsigned alarmSeconds,
                          const std::function<void()>& inChild = {}) {
    std::string out = dir + "/stdout", err = dir + "/stderr";
    pid_t pid = ::fork();
    if (pid == 0) {
        int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        if (inChild) inChild();
        ::alarm(alarmSeconds);
        std::string path = std::string(ZELLORA_BINARY_DIR) + "/bin/" + program;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{path.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

inline ProgramRun FinishProgram(pid_t pid, const std::string& dir) {
    std::string out = dir + "/stdout", err = dir + "/stderr";
    ProgramRun r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = SlurpText(out);
    r.err = SlurpText(err);
    return r;
}

inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& dir, unsigned alarmSeconds,
                             const std::function<void()>& inChild = {}) {
    return FinishProgram(StartProgram(program, args, dir, alarmSeconds, inChild), dir);
}

}  // namespace zellora::test
