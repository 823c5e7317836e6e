#pragma once
// The end of a thread that serves one worker object (the local-network discovery's Avahi service,
// the router's port mapping): what the worker does last, and its deletion, run in the thread itself
// (its watches, timers and sockets belong there), which then ends.
#include <QObject>
#include <QThread>
#include <functional>

namespace vexmoor {

// Runs last (which must delete worker) in the thread, ends the thread and waits at most wait
// milliseconds. A thread still held by a peer that does not answer is not waited for: it ends on
// its own and then deletes itself, or ends with the program.
void EndWorkerThread(QThread* thread, QObject* worker, std::function<void()> last, int wait);

} // namespace vexmoor
