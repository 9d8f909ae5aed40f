#pragma once

#include "session/secretstore.h"

namespace Cr {

// The system's secret store through QtKeychain: the Secret Service on Linux, the Credential
// Store on Windows. Never falls back to a clear-text file. QtKeychain answers asynchronously; each
// call here waits for its job in a local event loop, at most timeoutMs, so that a store that hangs
// (a locked keyring waiting for a prompt nobody sees) cannot hold the program. A write that was
// given up on is not left to land: when the store finishes it after all, the entry is removed.
class KeychainSecretStore final : public ISecretStore
{
public:
    explicit KeychainSecretStore(QString service, int timeoutMs = 10000);

    tl::expected<QString, SecretStoreError> read(const QString& key) override;
    tl::expected<void, SecretStoreError> write(const QString& key, const QString& secret) override;
    tl::expected<void, SecretStoreError> remove(const QString& key) override;

private:
    QString service_;
    int timeoutMs_;
};

} // namespace Cr
