// Start-up time and peak memory of the program against the anchor window.
//
// Starts its own Xvfb and window manager, then the program and its two anchors in turn (a
// bare window, and the program's .ui through uic with no behaviour), each pinned to one
// core. The time runs from just before the program's exec to the MapNotify of its window
// (the frame the window manager put it in), which the X server reports on the root window;
// the selection is made before the program starts, so no map can be missed. Peak RSS is
// VmHWM at that moment. A second time runs on to the first paint in the window: the first
// damage the X server reports for it (Qt gives its windows no background, so the server
// paints nothing there itself). Prints medians and ratios.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Options {
    int rounds = 50;
    int warmup = 3;
    int appCpu = -1;    // the program and the anchor
    int serverCpu = -1; // Xvfb and the window manager
    std::string program = QUORVEL_PROGRAM;
    std::string anchor = QUORVEL_ANCHOR;
    std::string uicAnchor = QUORVEL_UIC_ANCHOR;
    std::string language; // not empty: the desktop's language for every program started
    std::string dataDir = QUORVEL_DATA_DIR;
    std::string windowManager = "openbox";
    bool verbose = false;
    int journals = 0;        // > 0: the program with this many journals against an empty folder
    int journalAgeDays = 40; // their age: above 30 days the program removes them
};

// Thrown to main, so that the X server and the window manager are stopped on the way.
struct EBenchFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message) { throw EBenchFailure(message); }

double Now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The data and settings folders of every program started: fresh ones per run of the
// benchmark, so that the program's journals neither pile up in the user's own nor change
// what is measured, and no language or window place chosen by the user is read.
std::string DataHome;
std::string ConfigHome;
std::string Language;

// fork and exec, pinned to cpu (when >= 0), in dir, with DISPLAY set and XDG_DATA_HOME at
// dataHome (when not empty); the child's stdin, stdout and stderr go to /dev/null.
pid_t Start(const std::vector<std::string>& argv, int cpu, const std::string& dir, const std::string& display,
            int keepFd = -1, const std::string& dataHome = {})
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        if (cpu >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(cpu, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
        if (!dir.empty() && chdir(dir.c_str()) != 0)
            _exit(126);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        if (keepFd >= 0)
            fcntl(keepFd, F_SETFD, 0);
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        if (!dataHome.empty())
            setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        if (!ConfigHome.empty())
            setenv("XDG_CONFIG_HOME", ConfigHome.c_str(), 1);
        if (!Language.empty()) {
            setenv("LANGUAGE", Language.c_str(), 1);
            setenv("LANG", (Language + ".UTF-8").c_str(), 1);
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
        }
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
}

// A helper process that is stopped when its owner goes, however it goes.
struct TProcess {
    pid_t pid = -1;
    TProcess() = default;
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;
    ~TProcess()
    {
        if (pid > 0)
            Stop(pid);
    }
};

struct TDisplayCloser {
    void operator()(Display* dpy) const { XCloseDisplay(dpy); }
};

long PeakRssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits for the next X event up to the deadline; false when it passed.
bool NextEvent(Display* dpy, XEvent& ev, double deadline)
{
    while (!XPending(dpy)) {
        const double left = deadline - Now();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left * 1000) + 1);
    }
    XNextEvent(dpy, &ev);
    return true;
}

// A window may be gone by the time it is asked about; nothing else goes wrong here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class Session {
public:
    explicit Session(const Options& o) : options_(o)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            Fail("pipe");
        server_.pid = Start({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1400x900x24",
                             "-nolisten", "tcp", "-noreset"},
                            o.serverCpu, "", "", pipeFds[1]);
        close(pipeFds[1]);
        std::string number;
        char c;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeFds[0]);
        if (number.empty())
            Fail("Xvfb did not start (is it installed?)");
        displayName_ = ":" + number;
        display_.reset(XOpenDisplay(displayName_.c_str()));
        if (!display_)
            Fail("cannot open display " + displayName_);
        dpy_ = display_.get();
        root_ = DefaultRootWindow(dpy_);
        XSetErrorHandler(IgnoreXError);
        int damageError = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &damageError))
            Fail("the X server has no DAMAGE extension");

        // The window manager announces itself by a property on the root window.
        XSelectInput(dpy_, root_, PropertyChangeMask);
        const Atom check = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
        wm_.pid = Start({o.windowManager}, o.serverCpu, "", displayName_);
        const double deadline = Now() + 20;
        for (bool ready = false; !ready;) {
            XEvent ev;
            if (!NextEvent(dpy_, ev, std::min(deadline, Now() + 0.25))) {
                int status = 0;
                const bool ended = waitpid(wm_.pid, &status, WNOHANG) == wm_.pid;
                if (ended)
                    wm_.pid = -1; // reaped already
                if (ended || Now() >= deadline) {
                    Fail("window manager " + o.windowManager +
                         " did not start (is it installed? it must set _NET_SUPPORTING_WM_CHECK)");
                }
                continue;
            }
            ready = ev.type == PropertyNotify && ev.xproperty.atom == check;
        }
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        XSync(dpy_, True);
    }

    struct Sample {
        double seconds;      // to the map
        double paintSeconds; // to the first paint
        long peakKiB;
    };

    // One start of binary up to the map of its first managed window, and on to the first
    // paint in it.
    Sample Run(const std::string& binary, const std::string& dataHome)
    {
        XSync(dpy_, True); // nothing left over from the previous run
        std::set<Window> created;
        std::map<Window, Window> clientOfFrame;
        std::map<Window, Damage> damages;
        struct TDamageDestroyer {
            Display* dpy;
            std::map<Window, Damage>& damages;
            ~TDamageDestroyer()
            {
                for (const auto& [window, damage] : damages)
                    XDamageDestroy(dpy, damage);
                XSync(dpy, True);
            }
        } destroyer{dpy_, damages};
        Window mapped = 0; // the client whose map was seen
        Sample sample{};
        const double start = Now();
        const pid_t pid = Start({binary}, options_.appCpu, options_.dataDir, displayName_, -1, dataHome);
        const double deadline = start + 30;
        for (;;) {
            XEvent ev;
            // Woken now and then to notice a program that ended without a window.
            if (!NextEvent(dpy_, ev, std::min(deadline, Now() + 0.25))) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid)
                    Fail(binary + " ended before it mapped a window (" +
                         (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                            : "signal " + std::to_string(WTERMSIG(status))) +
                         ")");
                if (Now() >= deadline) {
                    Stop(pid);
                    Fail(binary + (mapped ? " painted nothing in its window" : " mapped no window") + " within 30 s");
                }
                continue;
            }
            if (ev.type == CreateNotify && !ev.xcreatewindow.override_redirect) {
                // Watched for damage from its creation on, long before it can be painted.
                created.insert(ev.xcreatewindow.window);
                damages[ev.xcreatewindow.window] = XDamageCreate(dpy_, ev.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (ev.type == ReparentNotify && created.count(ev.xreparent.window)) {
                clientOfFrame[ev.xreparent.parent] = ev.xreparent.window;
            } else if (!mapped && ev.type == MapNotify && ev.xmap.event == root_ && !ev.xmap.override_redirect &&
                       (clientOfFrame.count(ev.xmap.window) ||
                        (created.count(ev.xmap.window) && IsClient(ev.xmap.window)))) {
                sample.seconds = Now() - start;
                sample.peakKiB = PeakRssKiB(pid);
                const auto frame = clientOfFrame.find(ev.xmap.window);
                mapped = frame == clientOfFrame.end() ? ev.xmap.window : frame->second;
            } else if (mapped && ev.type == damageEvent_ + XDamageNotify &&
                       reinterpret_cast<const XDamageNotifyEvent&>(ev).drawable == mapped) {
                sample.paintSeconds = Now() - start;
                if (options_.verbose) {
                    char* name = nullptr;
                    XFetchName(dpy_, mapped, &name);
                    std::printf("%-40s %8.2f ms %8.2f ms %8.2f MiB  \"%s\"\n", binary.c_str(), sample.seconds * 1000,
                                sample.paintSeconds * 1000, double(sample.peakKiB) / 1024, name ? name : "");
                    if (name)
                        XFree(name);
                }
                Stop(pid);
                return sample;
            }
        }
    }

private:
    // A window the program made itself and mapped without a frame (a manager that does
    // not reparent): Qt gives every top-level window its WM_PROTOCOLS.
    bool IsClient(Window w)
    {
        Atom* atoms = nullptr;
        int count = 0;
        const bool has = XGetWMProtocols(dpy_, w, &atoms, &count) && count > 0;
        if (atoms)
            XFree(atoms);
        return has;
    }

    // Stopped in the reverse order: the connection closed, the manager, the server.
    const Options& options_;
    TProcess server_, wm_;
    std::string displayName_;
    std::unique_ptr<Display, TDisplayCloser> display_;
    Display* dpy_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
};

// Fills `folder` with `count` journals last written `ageDays` ago (again: the program
// removed some of them in the round before).
void FillJournals(const std::string& folder, int count, int ageDays)
{
    std::filesystem::create_directories(folder);
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        Fail("open " + folder + ": " + std::strerror(errno));
    timespec stamps[2];
    clock_gettime(CLOCK_REALTIME, &stamps[0]);
    stamps[0].tv_sec -= time_t(ageDays) * 24 * 3600;
    stamps[1] = stamps[0];
    for (int i = 0; i < count; ++i) {
        const std::string name = "journal-20200101-120000-" + std::to_string(i + 2) + ".csv";
        const int fd = openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || futimens(fd, stamps) != 0)
            Fail("journal " + name + ": " + std::strerror(errno));
        close(fd);
    }
    close(dir);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * double(v.size() - 1) + 0.5)];
}

void Usage()
{
    std::printf("usage: startup_bench [--rounds N] [--warmup N] [--app-cpu N] [--server-cpu N]\n"
                "                     [--program PATH] [--anchor PATH] [--uic-anchor PATH]\n"
                "                     [--language LL_CC] [--wm NAME] [--verbose]\n"
                "                     [--journals N [--journal-age DAYS]]\n"
                "Starts Xvfb and the window manager (default openbox), then the program, the bare\n"
                "anchor and the uic anchor in turn (which goes first rotates), N rounds (default 50)\n"
                "after the warm-up ones (default 3), and prints the medians of the time to the\n"
                "mapped window, of the time to the first paint in it and of the peak RSS at the\n"
                "map, with the ratios program / anchor. By default\n"
                "the programs share the last CPU this process may use, the X server and the window\n"
                "manager the one before it.\n"
                "--language de_DE sets LANGUAGE and LANG for every program started (so the program\n"
                "loads its German words, the anchors have none to load).\n"
                "--verbose prints every start with the title of the window that was mapped.\n"
                "Both run in the data folder with XDG_DATA_HOME set to a fresh folder, removed at\n"
                "the end, so that the program's journals stay out of the user's own.\n"
                "--journals N measures the program against itself instead of the anchor: with N\n"
                "journals of DAYS days (default 40, so all are removed) in its data folder, filled\n"
                "again before each start, against an empty data folder.\n");
}

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail(arg + " needs a value");
            return argv[++i];
        };
        auto number = [&]() {
            const std::string text = value();
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end || n < 0 || n > 100000)
                Fail(arg + ": not a count: " + text);
            return static_cast<int>(n);
        };
        if (arg == "--help" || arg == "-h") {
            Usage();
            std::exit(0);
        } else if (arg == "--rounds") {
            o.rounds = std::max(1, number());
        } else if (arg == "--warmup") {
            o.warmup = number();
        } else if (arg == "--app-cpu") {
            o.appCpu = number();
        } else if (arg == "--server-cpu") {
            o.serverCpu = number();
        } else if (arg == "--program") {
            o.program = value();
        } else if (arg == "--anchor") {
            o.anchor = value();
        } else if (arg == "--uic-anchor") {
            o.uicAnchor = value();
        } else if (arg == "--language") {
            o.language = value();
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--journals") {
            o.journals = number();
        } else if (arg == "--journal-age") {
            o.journalAgeDays = number();
        } else if (arg == "--wm") {
            o.windowManager = value();
        } else {
            Usage();
            Fail("unknown argument " + arg);
        }
    }
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed))
            cpus.push_back(c);
    if (o.appCpu < 0 && !cpus.empty())
        o.appCpu = cpus.back();
    if (o.serverCpu < 0 && cpus.size() > 1)
        o.serverCpu = cpus[cpus.size() - 2];
    return o;
}

} // namespace

int main(int argc, char** argv)
try {
    const Options options = Parse(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    char dataHome[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(dataHome))
        Fail(std::string("mkdtemp: ") + std::strerror(errno));
    DataHome = dataHome;
    struct TRemover {
        ~TRemover() { std::filesystem::remove_all(DataHome); }
    } remover;
    ConfigHome = DataHome + "/config";
    std::filesystem::create_directories(ConfigHome);
    Language = options.language;
    Session session(options);

    const bool journals = options.journals > 0;
    // The first is measured against each of the others.
    struct TSubject {
        const char* name;
        std::string binary;
        std::string dataHome;
    };
    std::vector<TSubject> subjects;
    if (journals) {
        subjects = {{"journals", options.program, DataHome + "/journals"},
                    {"empty", options.program, DataHome + "/empty"}};
    } else {
        subjects = {{"program", options.program, DataHome},
                    {"anchor", options.anchor, DataHome},
                    {"uic", options.uicAnchor, DataHome}};
    }
    const std::size_t n = subjects.size();
    std::vector<std::vector<double>> time(n), rss(n), timeRatio(n), paint(n), paintRatio(n);
    auto run = [&](std::size_t b) {
        if (journals && b == 0)
            FillJournals(subjects[0].dataHome + "/quorvel", options.journals, options.journalAgeDays);
        return session.Run(subjects[b].binary, subjects[b].dataHome);
    };
    for (int round = -options.warmup; round < options.rounds; ++round) {
        std::vector<Session::Sample> s(n);
        const std::size_t first = std::size_t(round + options.warmup) % n; // rotate which goes first
        for (std::size_t k = 0; k < n; ++k)
            s[(first + k) % n] = run((first + k) % n);
        if (round < 0)
            continue;
        for (std::size_t b = 0; b < n; ++b) {
            time[b].push_back(s[b].seconds * 1000);
            rss[b].push_back(double(s[b].peakKiB) / 1024);
            timeRatio[b].push_back(s[0].seconds / s[b].seconds);
            paint[b].push_back(s[b].paintSeconds * 1000);
            paintRatio[b].push_back(s[0].paintSeconds / s[b].paintSeconds);
        }
    }

    std::printf("%d rounds after %d warm-up; programs on CPU %d, X server and window manager "
                "(%s) on CPU %d; language %s\n",
                options.rounds, options.warmup, options.appCpu, options.windowManager.c_str(), options.serverCpu,
                options.language.empty() ? "as inherited" : options.language.c_str());
    if (journals)
        std::printf("the program with %d journals of %d days against an empty data folder\n", options.journals,
                    options.journalAgeDays);
    const auto table = [&](const char* what, const std::vector<std::vector<double>>& times,
                           const std::vector<std::vector<double>>& ratios, bool withRss) {
        std::printf("%-9s %28s %16s %22s\n", "", what, withRss ? "peak RSS, MiB" : "", "first / this, time");
        std::printf("%-9s %10s %8s %8s %16s %10s %5s %5s\n", "", "median", "q1", "q3", withRss ? "median" : "",
                    "median", "q1", "q3");
        for (std::size_t b = 0; b < n; ++b) {
            std::printf("%-9s %10.2f %8.2f %8.2f", subjects[b].name, Median(times[b]), Quantile(times[b], 0.25),
                        Quantile(times[b], 0.75));
            if (withRss)
                std::printf(" %16.2f", Median(rss[b]));
            else
                std::printf(" %16s", "");
            if (b > 0)
                std::printf(" %10.3f %5.3f %5.3f", Median(ratios[b]), Quantile(ratios[b], 0.25),
                            Quantile(ratios[b], 0.75));
            std::printf("\n");
        }
    };
    table("time to map, ms", time, timeRatio, true);
    table("time to first paint, ms", paint, paintRatio, false);
    for (std::size_t b = 1; b < n; ++b)
        std::printf("ratio %s / %s: time to map %.3f, to first paint %.3f (of the medians), peak RSS %.3f\n",
                    subjects[0].name, subjects[b].name, Median(time[0]) / Median(time[b]),
                    Median(paint[0]) / Median(paint[b]), Median(rss[0]) / Median(rss[b]));
    return 0;
} catch (const EBenchFailure& failure) {
    std::fprintf(stderr, "startup_bench: %s\n", failure.what());
    return 1;
}
