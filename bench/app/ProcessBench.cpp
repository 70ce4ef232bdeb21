// bench_process: times whole programs from outside, for the goals a benchmark inside one process
// cannot see (start-up, idle cost, peak memory).
//   bench_process run [-n RUNS] -- CMD ARG...                 wall, cpu and peak memory per run
//   bench_process vs [-n RUNS] -- CMD_A ARG... --vs CMD_B ARG...
//                                                            A and B in turn, and A/B pair by pair
//   bench_process idle [--warmup S] [--seconds S] -- CMD ARG...
//                                                            share of one core used while it runs
// The commands' output goes to /dev/null (or to the file of --log FILE). Figures are printed as
// min / median / max; quote the median. "{fresh}" in an argument, or in the value of an --env
// VAR=VALUE option, stands for an empty folder made for each run and removed after it, so every run
// starts like the first one (a new data folder, an empty cache). A run that exits non-zero is named
// with its status and makes bench_process exit 1: its figures are not those of the whole run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct RunFigures {
    double wall = 0;
    double cpu = 0;
    // Kilobytes.
    long peak = 0;
    int status = 0;
};

std::string logPath = "/dev/null";
// VAR=VALUE settings for the command, from --env.
std::vector<std::string> extraEnv;

constexpr std::string_view kFreshToken = "{fresh}";

std::string WithFresh(std::string text, const std::string& folder) {
    for (size_t at = text.find(kFreshToken); at != std::string::npos;
         at = text.find(kFreshToken, at + folder.size()))
        text.replace(at, kFreshToken.size(), folder);
    return text;
}

bool NeedsFresh(const std::vector<std::string>& command) {
    auto has = [](const std::string& s) { return s.find(kFreshToken) != std::string::npos; };
    return std::any_of(command.begin(), command.end(), has) ||
           std::any_of(extraEnv.begin(), extraEnv.end(), has);
}

// An empty folder of our own for one run, under $TMPDIR.
std::string MakeFresh() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_process.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "bench_process: cannot make a folder %s: %s\n", pattern.c_str(),
                     std::strerror(errno));
        std::exit(2);
    }
    return pattern;
}

void RemoveFresh(const std::string& folder) {
    // Depth first and without following links: only what the run made inside our folder goes.
    nftw(
        folder.c_str(),
        [](const char* path, const struct stat*, int, struct FTW*) {
            remove(path);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

pid_t Spawn(const std::vector<std::string>& command, const std::string& fresh = {}) {
    std::vector<std::string> args, env;
    for (const std::string& a : command) args.push_back(WithFresh(a, fresh));
    for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
    for (const std::string& e : extraEnv) {
        std::string setting = WithFresh(e, fresh);
        std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(env, [&](const std::string& old) { return old.starts_with(name); });
        env.push_back(setting);
    }
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "bench_process: cannot start %s: %s\n", argv[0], std::strerror(rc));
        std::exit(2);
    }
    return pid;
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

RunFigures RunOnce(const std::vector<std::string>& command) {
    const std::string fresh = NeedsFresh(command) ? MakeFresh() : std::string();
    auto start = std::chrono::steady_clock::now();
    pid_t pid = Spawn(command, fresh);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    RunFigures f;
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    f.peak = usage.ru_maxrss;
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!fresh.empty()) RemoveFresh(fresh);
    if (f.status != 0)
        std::fprintf(stderr, "bench_process: %s exited with status %d after %.2f s\n", command[0].c_str(),
                     f.status, f.wall);
    return f;
}

std::string Spread(std::vector<double> v, double scale, const char* unit) {
    std::sort(v.begin(), v.end());
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.2f / %.2f / %.2f %s", v.front() * scale, v[v.size() / 2] * scale,
                  v.back() * scale, unit);
    return buf;
}

// Returns false when a run failed.
bool Report(const char* label, const std::vector<RunFigures>& runs) {
    std::vector<double> wall, cpu, peak;
    int failed = 0;
    for (const RunFigures& r : runs) {
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
        peak.push_back(static_cast<double>(r.peak));
        if (r.status != 0) ++failed;
    }
    std::printf("%s: %zu runs; wall %s; cpu %s; peak %s", label, runs.size(), Spread(wall, 1e3, "ms").c_str(),
                Spread(cpu, 1e3, "ms").c_str(), Spread(peak, 1.0 / 1024, "MB").c_str());
    if (failed > 0) std::printf("; %d runs exited non-zero", failed);
    std::printf("\n");
    return failed == 0;
}

// CPU seconds the process has used so far, from /proc.
double ProcessCpu(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // Fields 3 .. 15 of the stat line; user and system time are the 14th and 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: bench_process run [-n RUNS] [--log FILE] [--env VAR=VALUE] -- CMD ARG...\n"
        "       bench_process vs [-n RUNS] [--log FILE] [--env VAR=VALUE] -- CMD_A ARG... --vs CMD_B ARG...\n"
        "       bench_process idle [--warmup S] [--seconds S] [--log FILE] [--env VAR=VALUE] -- CMD ARG...\n"
        "\"{fresh}\" in an argument or an --env value is an empty folder made for each run.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string mode = argv[1];
    int runs = 10;
    double warmup = 3, seconds = 10;
    std::vector<std::string> a, b;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        std::string opt = argv[i];
        if (i + 1 >= argc) return Usage();
        if (opt == "-n")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (opt == "--warmup")
            warmup = std::atof(argv[++i]);
        else if (opt == "--seconds")
            seconds = std::atof(argv[++i]);
        else if (opt == "--log")
            logPath = argv[++i];
        else if (opt == "--env" && std::strchr(argv[i + 1], '=') != nullptr)
            extraEnv.push_back(argv[++i]);
        else
            return Usage();
    }
    std::vector<std::string>* into = &a;
    for (++i; i < argc; ++i) {
        if (mode == "vs" && std::strcmp(argv[i], "--vs") == 0) {
            into = &b;
            continue;
        }
        into->push_back(argv[i]);
    }
    if (a.empty() || (mode == "vs" && b.empty())) return Usage();

    if (mode == "run") {
        RunOnce(a);
        std::vector<RunFigures> figures;
        for (int r = 0; r < runs; ++r) figures.push_back(RunOnce(a));
        return Report("A", figures) ? 0 : 1;
    }
    if (mode == "vs") {
        // One unmeasured run of each fills the file cache.
        RunOnce(a);
        RunOnce(b);
        std::vector<RunFigures> fa, fb;
        std::vector<double> ratio;
        for (int r = 0; r < runs; ++r) {
            fa.push_back(RunOnce(a));
            fb.push_back(RunOnce(b));
            ratio.push_back(fa.back().wall / fb.back().wall);
        }
        bool good = Report("A", fa);
        good = Report("B", fb) && good;
        std::printf("A/B wall, pair by pair: %s\n", Spread(ratio, 1, "x").c_str());
        return good ? 0 : 1;
    }
    if (mode == "idle") {
        const std::string fresh = NeedsFresh(a) ? MakeFresh() : std::string();
        pid_t pid = Spawn(a, fresh);
        std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
        double cpu0 = ProcessCpu(pid);
        auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        double cpu1 = ProcessCpu(pid);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!fresh.empty()) RemoveFresh(fresh);
        if (cpu0 < 0 || cpu1 < 0) {
            std::fprintf(stderr, "bench_process: the program ended before the measurement\n");
            return 1;
        }
        std::printf("idle: %.2f%% of one core over %.1f s (%.3f s cpu)\n", 100 * (cpu1 - cpu0) / wall, wall,
                    cpu1 - cpu0);
        return 0;
    }
    return Usage();
}
