#include "shell/window/QuitOnSignal.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace ribbon::shell {

void QuitOnSignal() {
    // A signal handler may do next to nothing, so it only wakes the event loop. A second signal ends the process.
    static const int wake = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wake, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int received) {
            std::signal(received, SIG_DFL);
            eventfd_write(wake, 1);
        });
    }
}

} // namespace ribbon::shell
