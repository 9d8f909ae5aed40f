#pragma once

#include <QByteArray>
#include <QString>

// The parts of a samples-pack item's internal id ("<SDK id>/<pack id>"), the SDK versions a pack
// fits and the presenter's settings keys.
namespace App::SamplesPack::Private {

inline const QString installDataKey = QStringLiteral("samples_pack/install_data");
inline const QString projectsKey = QStringLiteral("samples_pack/projects");
inline const QString defaultInstallationPathKey
    = QStringLiteral("samples_pack/default_installation_path");

// The SDK id: the whole id when it has no "/".
inline QByteArray sdkPart(const QByteArray& internalId)
{
    const int slash = internalId.indexOf('/');
    return slash < 0 ? internalId : internalId.left(slash);
}

inline QByteArray packPart(const QByteArray& internalId)
{
    const int slash = internalId.indexOf('/');
    return slash < 0 ? QByteArray() : internalId.mid(slash + 1);
}

// The SDK version a pack was released for, or one that continues it with "_" ("2.18.1_hotfix"
// fits 2.18.1, "2.18.10" does not).
inline bool versionFits(const QByteArray& sdkVersion, const QByteArray& packVersion)
{
    return sdkVersion == packVersion
        || (sdkVersion.size() > packVersion.size() && sdkVersion.startsWith(packVersion)
            && sdkVersion.at(packVersion.size()) == '_');
}

} // namespace App::SamplesPack::Private
