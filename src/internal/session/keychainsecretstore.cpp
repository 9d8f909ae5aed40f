#include "session/keychainsecretstore.h"

#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <functional>

namespace Cr {

namespace {

using LateFinish = std::function<void(const QKeychain::Job&)>;

// How many writes and removals this process has asked for, per entry. QtKeychain runs its jobs
// one after another, so the last one asked for decides what the entry holds in the end; a late
// answer to an earlier one must leave the entry to it. GUI thread only, like the jobs.
quint64& changesOf(const QString& service, const QString& key)
{
    static QHash<QString, quint64> changes;
    return changes[service + QLatin1Char('\n') + key];
}

// Starts the job and waits for it; takeResult reads what a finished job holds before it goes. A
// job that has not finished in time cannot be cancelled: it is left to finish on its own and
// delete itself, after lateFinish has seen it; the caller treats the store as unavailable.
tl::expected<void, SecretStoreError> run(QKeychain::Job* job, int timeoutMs,
                                         const std::function<void()>& takeResult = {},
                                         const LateFinish& lateFinish = {})
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);

    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // User input waits too: a click must not start another sign-in while this one is half done.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, lateFinish] {
            if (lateFinish)
                lateFinish(*job);
            job->deleteLater();
        });
        return tl::make_unexpected(SecretStoreError {
            SecretStoreError::Unavailable,
            QStringLiteral("the secret store did not answer within %1 ms").arg(timeoutMs) });
    }

    const QKeychain::Error error = job->error();
    const QString text = job->errorString();
    if (error == QKeychain::NoError && takeResult)
        takeResult();
    job->deleteLater();
    switch (error) {
    case QKeychain::NoError:
        return {};
    case QKeychain::EntryNotFound:
        return tl::make_unexpected(SecretStoreError { SecretStoreError::NotFound, text });
    default:
        return tl::make_unexpected(SecretStoreError { SecretStoreError::Unavailable, text });
    }
}

// A write that the caller gave up on (the store prompted and nobody answered in time) has been
// reported as not done, so it must not be done: a store that answers later gets the entry removed
// again, unless a later write or removal of the entry was asked for meanwhile.
LateFinish undoLateWrite(const QString& service, const QString& key, quint64 change)
{
    return [service, key, change](const QKeychain::Job& late) {
        if (late.error() != QKeychain::NoError || changesOf(service, key) != change)
            return;
        auto* undo = new QKeychain::DeletePasswordJob(service);
        undo->setInsecureFallback(false);
        undo->setKey(key);
        QObject::connect(undo, &QKeychain::Job::finished, undo, [undo] {
            if (undo->error() == QKeychain::NoError || undo->error() == QKeychain::EntryNotFound) {
                qInfo().noquote() << "The secret store finished a write after the wait had ended; "
                                     "the entry was removed again.";
            } else {
                qWarning().noquote()
                    << QStringLiteral("The secret store finished a write after the wait had "
                                      "ended, and the entry could not be removed again (%1).")
                           .arg(undo->errorString());
            }
        });
        undo->start();
    };
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, int timeoutMs)
    : service_(std::move(service))
    , timeoutMs_(timeoutMs)
{
}

tl::expected<QString, SecretStoreError> KeychainSecretStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    QString secret;
    const auto done = run(job, timeoutMs_, [job, &secret] { secret = job->textData(); });
    if (!done)
        return tl::make_unexpected(done.error());
    return secret;
}

tl::expected<void, SecretStoreError> KeychainSecretStore::write(const QString& key,
                                                                const QString& secret)
{
    const quint64 change = ++changesOf(service_, key);
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(secret);
    return run(job, timeoutMs_, {}, undoLateWrite(service_, key, change));
}

tl::expected<void, SecretStoreError> KeychainSecretStore::remove(const QString& key)
{
    ++changesOf(service_, key);
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    const auto done = run(job, timeoutMs_);
    if (!done && done.error().code == SecretStoreError::NotFound)
        return {};
    return done;
}

} // namespace Cr
