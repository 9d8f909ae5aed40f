/*
 * Keeps secrets in a hash behind the secret store interface. Every call checks the availability
 * switch before it touches the hash, so switching the store off hides the entries without losing
 * them, and they can be read again once it is back on.
 */
#include "session/secretstore.h"

namespace Cr {

namespace {

tl::unexpected<SecretStoreError> unavailable()
{
    return tl::make_unexpected(
        SecretStoreError { SecretStoreError::Unavailable, QStringLiteral("store switched off") });
}

} // namespace

tl::expected<QString, SecretStoreError> MemorySecretStore::read(const QString& key)
{
    if (!available_)
        return unavailable();
    const auto it = secrets_.constFind(key);
    if (it == secrets_.constEnd())
        return tl::make_unexpected(SecretStoreError { SecretStoreError::NotFound, {} });
    return *it;
}

tl::expected<void, SecretStoreError> MemorySecretStore::write(const QString& key,
                                                              const QString& secret)
{
    if (!available_)
        return unavailable();
    // Inserting under an existing key replaces the earlier secret.
    secrets_.insert(key, secret);
    return {};
}

tl::expected<void, SecretStoreError> MemorySecretStore::remove(const QString& key)
{
    if (!available_)
        return unavailable();
    secrets_.remove(key);
    return {};
}

} // namespace Cr
