/*
 * Works out what a configuration must change when its project moves to another SDK.
 * Config::migrateSettings walks the internal versions passed on the way and applies the change
 * tied to each. addTemplateMigration looks the template up through the package provider, refreshes
 * the recorded name and version, and hands an upgrade step to the processing task. That step needs
 * a starting version, taken from the project's settings or else derived from its leading SDK by
 * templateVersionFromSdkVersion.
 */
#include "project/migration.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "project/core/types.h"
#include "project/packageprovider.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Pr {

namespace {

// Internal versions whose SDKs changed what a configuration may hold.
constexpr quint16 VendorPluginNamesVersion = 54;
constexpr quint16 VrTemplateDroppedVersion = 55;

// Plugins named after "-extern_plugin" get the vendor prefix that SDK brought in. Splitting and
// joining also folds runs of blanks into one, whether or not the switch is there.
void prefixExternPlugins(Config& config, quint16 version)
{
    if (!config.runSettings)
        return;
    QStringList args = config.runSettings->args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Starts at 1 because an argument counts as a plugin list only by the switch before it. With A
    // alone in the configuration's plugins, "-extern_plugin A,B" gets a new name for A and leaves
    // B.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i - 1) != QLatin1String("-extern_plugin"))
            continue;
        QStringList names = args.at(i).split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (QString& name : names) {
            if (config.plugins.contains(name))
                name = Private::vendorPluginName(version, name);
        }
        args[i] = names.join(QLatin1Char(','));
    }
    config.runSettings->args = args.join(QLatin1Char(' '));
}

} // namespace

void Config::migrateSettings(quint16 from, quint16 to)
{
    // Leaves out `from` and includes `to`: 53 to 55 applies both changes in order, 54 to 55 only
    // the second, and a move down none. An int can pass 65535, where a quint16 would wrap and
    // never end the loop.
    for (int version = int(from) + 1; version <= int(to); ++version) {
        if (version == VendorPluginNamesVersion)
            prefixExternPlugins(*this, quint16(version));
        else if (version == VrTemplateDroppedVersion)
            appTemplates.removeOne(AppTemplate::Vr);
    }
}

namespace Private {

QString templateVersionFromSdkVersion(const QString& sdkVersion)
{
    // Cuts the suffixes first: "2.18-rc_2" becomes "2.18-rc", then "2.18"; the missing third
    // number stays 0, giving "2.18.0_1".
    QString version = sdkVersion.section(QLatin1Char('_'), 0, 0);
    version = version.section(QLatin1Char('-'), 0, 0);
    const QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};

    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    int numbers[3] = { 0, 0, 0 };
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok);
        // toInt alone would accept a sign, as in "+2"; the pattern alone would accept a number too
        // large for int.
        if (!ok || !digits.match(parts.at(i)).hasMatch())
            return {};
    }
    return QStringLiteral("%1.%2.%3_1").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]);
}

void addTemplateMigration(IProjectProcessingTask* task, Config& config, const Project& project,
                          const Sdk& targetSdk, const PackageProvider* packages)
{
    const auto tmpl = packages->getTemplate(config.templateId);
    SOFT_ASSERT(tmpl, return );

    // Done before the early returns below, so the name and version are refreshed even when no
    // upgrade step follows.
    config.templateName = tmpl->name;
    config.templateVersion = tmpl->version;
    if (project.settings.templateId == config.templateId)
        return;

    const QString script
        = Fs::joinParts({ QStringLiteral("utils"), QStringLiteral("upgrade_template"),
                          QStringLiteral("upgrade.cvn") });
    const QString scriptPath = Fs::join(tmpl->path, script);
    if (!QFileInfo::exists(scriptPath)) {
        qCInfo(lcProject).noquote()
            << "Template migration script not found, skipping:" << scriptPath;
        return;
    }

    QString fromVersion = project.settings.templateVersion;
    if (fromVersion.isEmpty()) {
        const QString sdkVersion = project.leadingSdk().version;
        fromVersion = templateVersionFromSdkVersion(sdkVersion);
        if (fromVersion.isEmpty()) {
            qCWarning(lcProject).noquote()
                << "Can't derive template version from SDK version, skipping template migration:"
                << sdkVersion;
            return;
        }
        qCInfo(lcProject).noquote() << "Project has no template version, using" << fromVersion
                                    << "derived from SDK version" << sdkVersion;
    }

    task->upgradeTemplate(scriptToolPath(targetSdk), script, tmpl->path, fromVersion);
}

} // namespace Private

} // namespace Pr
