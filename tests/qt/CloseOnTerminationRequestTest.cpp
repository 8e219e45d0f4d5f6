// The system's requests to end close the guarded window, and afterwards do what they did
// before.
#include <signal.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "gui/qt/CloseOnTerminationRequest.h"

namespace zr9::test {

namespace {

volatile sig_atomic_t counted = 0;

void Count(int) {
    counted = counted + 1;
}

// Delivers what the event loop has ready: a request caught from the system is ready as soon
// as its handler returns, so a request that closes the window has closed it afterwards.
void DeliverWhatIsPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// While one lives, `signal` is handled by `handler`; then as before.
class THandled {
  public:
    THandled(int signal, void (*handler)(int)) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal_, &action, &previous_);
    }
    THandled(const THandled&) = delete;
    THandled& operator=(const THandled&) = delete;
    ~THandled() { ::sigaction(signal_, &previous_, nullptr); }

  private:
    int signal_;
    struct sigaction previous_ {};
};

}  // namespace

class CloseOnTerminationRequestTest : public QObject {
    Q_OBJECT

  private slots:
    void aRequestClosesTheWindow_data();
    void aRequestClosesTheWindow();
    void anIgnoredRequestStaysIgnoredAndAllAreRestored();
};

void CloseOnTerminationRequestTest::aRequestClosesTheWindow_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void CloseOnTerminationRequestTest::aRequestClosesTheWindow() {
    QFETCH(int, signal);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const gui::CloseOnTerminationRequest closer(window);

    ::raise(signal);

    QTRY_VERIFY(!window.isVisible());
}

void CloseOnTerminationRequestTest::anIgnoredRequestStaysIgnoredAndAllAreRestored() {
    const THandled counting(SIGTERM, Count);
    const THandled ignoring(SIGHUP, SIG_IGN);  // as nohup starts a program
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        const gui::CloseOnTerminationRequest closer(window);
        ::raise(SIGHUP);
        DeliverWhatIsPending();
        QVERIFY(window.isVisible());
    }

    counted = 0;
    ::raise(SIGTERM);
    QCOMPARE(counted, 1);
    DeliverWhatIsPending();
    QVERIFY(window.isVisible());
}

}  // namespace zr9::test

QTEST_MAIN(zr9::test::CloseOnTerminationRequestTest)

#include "CloseOnTerminationRequestTest.moc"
