/*
 * Turns QtKeychain's asynchronous jobs into blocking calls: each read or write puts a job on its
 * stack and runs a local event loop until the job has finished.
 */
#include "platform/storage/Keychain.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace zelk {
namespace {

QKeychain::Error run(QKeychain::Job& job, const QString& entry) {
    QEventLoop loop;
    // Queued, as a `finished` emitted within `start()` would otherwise call `quit` before `exec`,
    // and the loop would never end.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

std::optional<QByteArray> SystemKeychain::read(const QString& entry) {
    QKeychain::ReadPasswordJob job(service_);
    switch (run(job, entry)) {
    case QKeychain::NoError: return job.binaryData();
    case QKeychain::EntryNotFound: return QByteArray();
    default: return std::nullopt;
    }
}

bool SystemKeychain::write(const QString& entry, const QByteArray& secret) {
    QKeychain::WritePasswordJob job(service_);
    job.setBinaryData(secret);
    return run(job, entry) == QKeychain::NoError;
}

} // namespace zelk
