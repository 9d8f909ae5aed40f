#include "session/keychainsecretstore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <functional>

namespace Cr {

namespace {

// Starts the job and waits for it; takeResult reads what a finished job holds before it goes. A
// job that has not finished in time is left to finish on its own and delete itself; the caller
// treats the store as unavailable.
tl::expected<void, SecretStoreError> run(QKeychain::Job* job, int timeoutMs,
                                         const std::function<void()>& takeResult = {})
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
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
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
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(secret);
    return run(job, timeoutMs_);
}

tl::expected<void, SecretStoreError> KeychainSecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    const auto done = run(job, timeoutMs_);
    if (!done && done.error().code == SecretStoreError::NotFound)
        return {};
    return done;
}

} // namespace Cr
