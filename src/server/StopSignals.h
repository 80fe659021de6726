#pragma once
// SIGINT and SIGTERM as an event of the program's one thread: the handler only writes the
// signal's number into a socket pair, and a notifier reads it in the event loop, where the
// stop may do anything. The handlers are installed whatever the program inherited: a program
// started in the background from a script has SIGINT ignored, and a parent may have blocked
// either signal.
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace sw::server {

class StopSignals : public QObject {
    Q_OBJECT
public:
    // One per program; call it before the event loop runs. Null, with the reason in `error`,
    // when the system refuses.
    static std::unique_ptr<StopSignals> install(QString& error);
    ~StopSignals() override;

signals:
    // A stop was asked for (once for each signal that came).
    void requested(int signal);

private:
    StopSignals();
    void take();
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace sw::server
