/*
 * Compares the newest version the service names with two versions in the settings, last seen and
 * last announced, and derives what to show. setLatest(), markLatestSeen() and markAnnounced()
 * change one of these inputs and then call refresh(), the one place that updates version_ and
 * pending_ and emits changed(). All writes to the stored versions go through rememberVersion().
 */
#include "NewSdkAnnouncement.h"

#include "config/iconfigfile.h"
#include "package/packageservice.h"
#include "utils/version/version.h"

#include <optional>

namespace App {

namespace {

const QString lastSeenKey = QStringLiteral("sdk/last_seen_version");
const QString lastAnnouncedKey = QStringLiteral("sdk/last_announced_version");
const QString newsUrlKey = QStringLiteral("sdk/news_url");
// A placeholder until the real news page is configured.
const QString newsUrlPlaceholder = QStringLiteral("https://news.example.com/sdk");

// Whether `version` is newer than `stored`; an empty stored version is older than any.
bool isNewer(const QString& version, const QString& stored)
{
    // Two versions that cannot be ordered count as not newer, unless nothing was stored.
    const std::optional<int> order = Utils::compareVersions(version, stored);
    return stored.isEmpty() || (order && *order > 0);
}

} // namespace

namespace Private {

QString whatsNewAddress(const QUrl& announced, const QString& fallback)
{
    const QString scheme = announced.scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    return announced.isValid() && web && !announced.host().isEmpty() ? announced.toString()
                                                                     : fallback;
}

} // namespace Private

NewSdkAnnouncement::NewSdkAnnouncement(Cf::IConfigFile* config, QObject* parent)
    : QObject(parent)
    , config_(config)
{
}

void NewSdkAnnouncement::setLatest(const QByteArray& version, const QUrl& devlogUrl)
{
    latestVersion_ = version;
    devlogUrl_ = devlogUrl;
    refresh();
}

bool NewSdkAnnouncement::hotfix() const
{
    return Utils::isHotfix(version_);
}

void NewSdkAnnouncement::rememberSeen(const Pk::Sdk& sdk)
{
    if (!Pk::isEditorSdk(sdk))
        rememberVersion(QString::fromLatin1(sdk.version), lastSeenKey);
}

void NewSdkAnnouncement::markLatestSeen()
{
    // Once stored, the latest version is no longer newer than the last one seen, so the refresh
    // empties version_ and pending_ falls with it.
    if (!latestVersion_.isEmpty())
        rememberVersion(QString::fromLatin1(latestVersion_), lastSeenKey);
    refresh();
}

void NewSdkAnnouncement::markAnnounced()
{
    // Only pending_ falls after this: version_ depends on the last seen version alone and stays on
    // show.
    if (!version_.isEmpty())
        rememberVersion(version_, lastAnnouncedKey);
    refresh();
}

QString NewSdkAnnouncement::whatsNewAddress() const
{
    return Private::whatsNewAddress(devlogUrl_, defaultNewsUrl(config_));
}

QString NewSdkAnnouncement::defaultNewsUrl(Cf::IConfigFile* config)
{
    return config->value(newsUrlKey, newsUrlPlaceholder).toString();
}

QString NewSdkAnnouncement::storedVersion(const QString& key) const
{
    const QString stored = config_->value(key).toString();
    // Unreadable text in the settings is treated as if nothing had been stored.
    return Utils::isValidVersion(stored) ? stored : QString();
}

void NewSdkAnnouncement::rememberVersion(const QString& version, const QString& key)
{
    // With 2.19.0 stored, a call with 2.18.3 leaves the setting as it is.
    if (Utils::isValidVersion(version) && isNewer(version, storedVersion(key)))
        config_->setValue(key, version);
}

void NewSdkAnnouncement::refresh()
{
    const QString latest = QString::fromLatin1(latestVersion_);
    QString fresh;
    if (Utils::isValidVersion(latest) && isNewer(latest, storedVersion(lastSeenKey)))
        fresh = latest;
    // With 2.18.0 seen and 2.19.0 both latest and announced, version_ is 2.19.0 and pending_ is
    // false.
    const bool pending = !fresh.isEmpty() && isNewer(fresh, storedVersion(lastAnnouncedKey));
    // Both fields are assigned before the signal, so a slot reads a matching pair; an unchanged
    // result emits nothing.
    if (fresh != version_ || pending != pending_) {
        version_ = fresh;
        pending_ = pending;
        emit changed();
    }
}

} // namespace App
