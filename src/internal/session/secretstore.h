#pragma once

#include <QHash>
#include <QString>

#include <tl/expected.hpp>

namespace Cr {

struct SecretStoreError
{
    enum Code {
        NotFound, // the store works and holds nothing under the key
        Unavailable, // no store, a locked or refusing one, or no answer in time
    };
    Code code = Unavailable;
    QString message; // for the log; never holds the secret
};

// Secrets of the current user, kept by the operating system so that only that user can read them.
// Synchronous: callers are plain getters and setters.
class ISecretStore
{
public:
    virtual ~ISecretStore() = default;

    virtual tl::expected<QString, SecretStoreError> read(const QString& key) = 0;
    virtual tl::expected<void, SecretStoreError> write(const QString& key, const QString& secret)
        = 0;
    // Removing a key that holds nothing succeeds.
    virtual tl::expected<void, SecretStoreError> remove(const QString& key) = 0;
};

// Secrets kept in memory for as long as the object lives; for tests and as a stand-in.
class MemorySecretStore final : public ISecretStore
{
public:
    tl::expected<QString, SecretStoreError> read(const QString& key) override;
    tl::expected<void, SecretStoreError> write(const QString& key, const QString& secret) override;
    tl::expected<void, SecretStoreError> remove(const QString& key) override;

    // A store that refuses every call, as when no secret service runs.
    void setAvailable(bool available) { available_ = available; }
    const QHash<QString, QString>& secrets() const { return secrets_; }

private:
    QHash<QString, QString> secrets_;
    bool available_ = true;
};

} // namespace Cr
