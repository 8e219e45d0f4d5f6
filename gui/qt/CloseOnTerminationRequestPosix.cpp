#include "gui/qt/CloseOnTerminationRequest.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <iterator>

namespace zr9::gui {

namespace {

constexpr int kRequests[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previousActions[std::size(kRequests)];

// A signal handler may do little more than write to a file descriptor: it tells the event
// loop through this pipe, which the event loop watches.
int requestPipe[2] = {-1, -1};
bool requested = false;

void NoteRequest(int) {
    const int saved = errno;
    const char request = 1;
    static_cast<void>(::write(requestPipe[1], &request, 1));
    errno = saved;
}

void DrainRequests() {
    char requests[16];
    while (::read(requestPipe[0], requests, sizeof requests) > 0) {
    }
}

bool Ignored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

}  // namespace

CloseOnTerminationRequest::CloseOnTerminationRequest(QWidget& window) {
    if (::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the requests end the tool on the spot, as they do by default
    }
    requests_ = std::make_unique<QSocketNotifier>(requestPipe[0], QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, &window, [&window] {
        DrainRequests();
        requested = true;
        window.close();
    });
    for (std::size_t i = 0; i < std::size(kRequests); ++i) {
        ::sigaction(kRequests[i], nullptr, &previousActions[i]);
        if (Ignored(previousActions[i])) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = NoteRequest;
        sigemptyset(&action.sa_mask);
        // A file operation the signal interrupts carries on instead of failing.
        action.sa_flags = SA_RESTART;
        ::sigaction(kRequests[i], &action, nullptr);
    }
}

bool CloseOnTerminationRequest::Requested() {
    return requested;
}

CloseOnTerminationRequest::~CloseOnTerminationRequest() {
    if (!requests_) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kRequests); ++i) {
        ::sigaction(kRequests[i], &previousActions[i], nullptr);
    }
    requests_.reset();
    requested = false;
    for (int& end : requestPipe) {
        ::close(end);
        end = -1;
    }
}

}  // namespace zr9::gui
