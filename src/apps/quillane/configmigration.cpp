#include "configmigration.h"

#include "config/iconfigfile.h"
#include "config/settings.h"
#include "logging.h"

#include <QVariantList>

namespace App {

namespace {
const QString versionKey = QStringLiteral("version");
const QString projectsKey = QStringLiteral("projects");
} // namespace

void migrateConfigFile(Cf::IConfigFile* file)
{
    // The projects list registers the record type and its JSON converter, which the new list
    // needs; doing it again is harmless.
    const Cf::Settings registration(file);
    Q_UNUSED(registration)

    if (file->contains(versionKey)) {
        qCInfo(lcQuillane).noquote()
            << QStringLiteral("Configuration file has already migrated (version: %1)")
                   .arg(file->value(versionKey).toString());
        return;
    }

    QVariantList projects;
    const QStringList ids = file->allKeys(projectsKey);
    for (const QString& id : ids) {
        const QVariant path = file->value(projectsKey + QLatin1Char('/') + id);
        // Anything but text (a list, an object) is no path.
        const QString filepath = path.canConvert<QString>() ? path.toString() : QString();
        projects.append(QVariant::fromValue(Cf::Project { id, filepath }));
    }

    file->remove(projectsKey);
    file->setValue(projectsKey, projects);
    file->setValue(versionKey, 2);
    qCInfo(lcQuillane).noquote() << QStringLiteral(
        "Configuration file migration: migration completed successfully.");
}

} // namespace App
