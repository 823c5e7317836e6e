#include "net/workerthread.h"

#include <QDeadlineTimer>

namespace vexmoor {

void EndWorkerThread(QThread* thread, QObject* worker, std::function<void()> last, int wait)
{
    QMetaObject::invokeMethod(worker, [last = std::move(last)] {
        last();
        QThread::currentThread()->quit();
    });
    if (thread->wait(QDeadlineTimer(wait)))
        return;
    thread->setParent(nullptr);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        delete thread;
}

} // namespace vexmoor
