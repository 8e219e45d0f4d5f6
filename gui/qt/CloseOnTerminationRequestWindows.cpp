#include "gui/qt/CloseOnTerminationRequest.h"

#include <QSocketNotifier>

namespace zr9::gui {

// The system closes the window itself (WM_CLOSE, the end of the session).
CloseOnTerminationRequest::CloseOnTerminationRequest(QWidget&) {}

CloseOnTerminationRequest::~CloseOnTerminationRequest() = default;

bool CloseOnTerminationRequest::Requested() {
    return false;
}

}  // namespace zr9::gui
