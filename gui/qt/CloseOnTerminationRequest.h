#pragma once

#include <memory>

class QSocketNotifier;
class QWidget;

namespace zr9::gui {

// While one lives, the requests to end that a POSIX system sends a running program (SIGTERM
// when the desktop session ends or `kill` asks, SIGINT and SIGHUP from the terminal it was
// started from) close `window` as its close button would, so that the check marks are
// remembered, instead of ending the tool on the spot. A request the process ignores stays
// ignored. On Windows the system's request to end reaches the window as a close event of its
// own, so nothing is caught there.
class CloseOnTerminationRequest {
  public:
    explicit CloseOnTerminationRequest(QWidget& window);
    CloseOnTerminationRequest(const CloseOnTerminationRequest&) = delete;
    CloseOnTerminationRequest& operator=(const CloseOnTerminationRequest&) = delete;
    // The requests do again what they did before.
    ~CloseOnTerminationRequest();

    // Whether a request to end came: the tool is closing, and no one answers a question.
    static bool Requested();

  private:
    std::unique_ptr<QSocketNotifier> requests_;  // none where nothing is caught
};

}  // namespace zr9::gui
