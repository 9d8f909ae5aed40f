#pragma once

#include "package/records.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Cf {
class IConfigFile;
}

namespace App {

// Whether the newest SDK version the developer service names is news to the user: newer than every
// SDK version seen (installed, or marked seen) and, for the announcement, newer than the last one
// announced. Both versions are kept in the settings file and never go down.
class NewSdkAnnouncement : public QObject
{
    Q_OBJECT

public:
    explicit NewSdkAnnouncement(Cf::IConfigFile* config, QObject* parent = nullptr);

    // The service's answer: its newest version and the address of its news.
    void setLatest(const QByteArray& version, const QUrl& devlogUrl);
    QByteArray latestVersion() const { return latestVersion_; }

    // The new version; empty when there is none.
    QString version() const { return version_; }
    bool hotfix() const;
    // A new version that was not announced yet.
    bool pending() const { return pending_; }

    // An installed SDK's version counts as seen; editor-only SDKs do not count. Takes effect at the
    // next refresh.
    void rememberSeen(const Pk::Sdk& sdk);
    // Compares the newest version with the stored ones again.
    void refresh();
    void markLatestSeen();
    void markAnnounced();

    // Where the news of the new version are read: the service's address when it is a web address,
    // the configured news page otherwise.
    QString whatsNewAddress() const;
    // The configured news page.
    static QString defaultNewsUrl(Cf::IConfigFile* config);

signals:
    // version or pending changed.
    void changed();

private:
    QString storedVersion(const QString& key) const;
    void rememberVersion(const QString& version, const QString& key);

    Cf::IConfigFile* config_;
    QByteArray latestVersion_;
    QUrl devlogUrl_;
    QString version_;
    bool pending_ = false;
};

namespace Private {

// The news page to open: the service's address when it is a web page, else `fallback`. The address
// comes from the service, and a local path or another scheme would open as well.
QString whatsNewAddress(const QUrl& announced, const QString& fallback);

} // namespace Private

} // namespace App
