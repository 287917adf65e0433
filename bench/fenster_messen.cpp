// Measures one program start on an X display: the time from starting the process to the moment its first
// top-level window is mapped, and the process's resident memory at that moment. bench/start_messen.sh
// runs it many times under Xvfb.
//
//   tintora_fenster_messen WARTEZEIT_MS PROGRAMM [ARGUMENTE ...]
//
// The X server is asked for SubstructureNotify on the root window before the program starts, so the
// MapNotify of the program's window cannot be missed. A window counts when it is not override-redirect (no
// tooltip or menu) and its _NET_WM_PID is the started process. At that MapNotify the VmRSS line of
// /proc/<pid>/status is read; then the program is ended (SIGTERM, after two seconds SIGKILL).
//
// Also read then: the CPU time all the program's threads have run so far (/proc/<pid>/task/*/schedstat),
// which waiting for a busy machine's processors does not inflate.
//
// Prints one line "<milliseconds> <kilobytes> <CPU milliseconds>" and exits 0; on any failure (no display,
// program not started, ended early, no window within WARTEZEIT_MS) it prints the reason on stderr and exits
// 1; 2 on a wrong call.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

int fehler(const char* text) {
    std::fprintf(stderr, "tintora_fenster_messen: %s\n", text);
    return 1;
}

// VmRSS of a process in kilobytes, or nothing when it cannot be read.
std::optional<long> residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
}

// CPU time of all threads of a process in nanoseconds (the first field of each thread's schedstat).
std::optional<long long> cpuNs(pid_t pid) {
    const std::string ordner = "/proc/" + std::to_string(pid) + "/task";
    struct Schliessen {
        void operator()(DIR* d) const { closedir(d); }
    };
    const std::unique_ptr<DIR, Schliessen> aufgaben(opendir(ordner.c_str()));
    if (!aufgaben)
        return std::nullopt;
    long long summe = 0;
    bool gelesen = false;
    while (const dirent* eintrag = readdir(aufgaben.get())) {
        if (eintrag->d_name[0] == '.')
            continue;
        std::ifstream schedstat(ordner + "/" + eintrag->d_name + "/schedstat");
        long long ns = 0;
        if (schedstat >> ns) {
            summe += ns;
            gelesen = true;
        }
    }
    return gelesen ? std::optional<long long>(summe) : std::nullopt;
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return antwort ? antwort->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The _NET_WM_PID of a window, or -1 when it has none.
long fensterPid(xcb_connection_t* x, xcb_window_t fenster, xcb_atom_t netWmPid) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> antwort(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenster, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!antwort || antwort->format != 32 || xcb_get_property_value_length(antwort.get()) < 4)
        return -1;
    return static_cast<long>(*static_cast<const std::uint32_t*>(xcb_get_property_value(antwort.get())));
}

// Ends the program: SIGTERM, and SIGKILL when it is still there after two seconds.
void beenden(pid_t pid) {
    kill(pid, SIGTERM);
    const auto frist = Uhr::now() + std::chrono::seconds(2);
    while (Uhr::now() < frist) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: %s WARTEZEIT_MS PROGRAMM [ARGUMENTE ...]\n", argv[0]);
        return 2;
    }
    const long warteMs = std::strtol(argv[1], nullptr, 10);
    if (warteMs <= 0) {
        std::fprintf(stderr, "Aufruf: %s WARTEZEIT_MS PROGRAMM [ARGUMENTE ...]\n", argv[0]);
        return 2;
    }

    int bildschirmNr = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &bildschirmNr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return fehler("keine Verbindung zum X-Server (DISPLAY)");
    }
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> verbindung(x, &xcb_disconnect);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < bildschirmNr && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return fehler("kein Bildschirm");
    const xcb_window_t wurzel = it.data->root;
    const xcb_atom_t netWmPid = atom(x, "_NET_WM_PID");

    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> f(
            xcb_request_check(x, xcb_change_window_attributes_checked(x, wurzel, XCB_CW_EVENT_MASK, &maske)),
            &std::free);
        f)
        return fehler("SubstructureNotify auf dem Wurzelfenster nicht möglich");

    const auto start = Uhr::now();
    pid_t pid = 0;
    if (const int rc = posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ); rc != 0) {
        std::fprintf(stderr, "tintora_fenster_messen: %s: %s\n", argv[2], std::strerror(rc));
        return 1;
    }

    const auto frist = start + std::chrono::milliseconds(warteMs);
    pollfd pfd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (true) {
        while (xcb_generic_event_t* roh = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ereignis(roh, &std::free);
            if ((roh->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(roh);
            if (map->override_redirect)
                continue;
            const auto gemappt = Uhr::now();
            const std::optional<long> kb = residentKb(pid);
            const std::optional<long long> cpu = cpuNs(pid);
            if (fensterPid(x, map->window, netWmPid) != pid)
                continue;
            beenden(pid);
            if (!kb)
                return fehler("VmRSS nicht lesbar");
            if (!cpu)
                return fehler("schedstat nicht lesbar");
            const double ms = std::chrono::duration<double, std::milli>(gemappt - start).count();
            std::printf("%.2f %ld %.2f\n", ms, *kb, static_cast<double>(*cpu) / 1e6);
            return 0;
        }
        if (xcb_connection_has_error(x)) {
            beenden(pid);
            return fehler("Verbindung zum X-Server verloren");
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "tintora_fenster_messen: %s endete ohne Fenster (Status %d)\n", argv[2],
                         status);
            return 1;
        }
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Uhr::now()).count();
        if (rest <= 0) {
            beenden(pid);
            return fehler("kein Fenster in der Wartezeit");
        }
        // Wake up now and then to notice a program that ended.
        pfd.revents = 0;
        if (poll(&pfd, 1, static_cast<int>(std::min<long long>(rest, 50))) < 0 && errno != EINTR) {
            beenden(pid);
            return fehler("poll");
        }
    }
}
