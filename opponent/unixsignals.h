#pragma once
// Unix signals as a Qt signal: the handler only writes the signal's number into a socket pair,
// and a socket notifier hands it to the event loop, where anything may be done with it.
#include <QObject>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace vexmoor {

class UnixSignals : public QObject {
    Q_OBJECT

public:
    // One instance per process: it installs the handlers for the given signals.
    explicit UnixSignals(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~UnixSignals() override;

signals:
    void Raised(int signalNumber);

private:
    static void Handler(int signalNumber);
    void ReadPending();

    QSocketNotifier* notifier_ = nullptr;
    std::vector<int> numbers_;
};

} // namespace vexmoor
