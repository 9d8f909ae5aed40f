#pragma once

#include <QByteArray>
#include <QFlags>
#include <QHash>
#include <QObject>
#include <QString>

namespace App {

// The SDK upgrades under way and the removals that wait for an SDK to go: an upgrade's target
// links back to the SDK it replaces until the target is registered, and an SDK removed with its
// demos, docs or samples packs asks for those only once its own folder is gone. Holds no package
// service: the SDK presenter reports what the service and the registry did.
class SdkUpgrades : public QObject
{
    Q_OBJECT

public:
    // The same values as SdkPresenter::Component.
    enum Part {
        Demos = 1,
        Docs = 2,
        SamplesPacks = 4,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    explicit SdkUpgrades(QObject* parent = nullptr);

    // The upgrade of `source` to `target` starts; its tasks are announced by the target's id.
    void link(const QByteArray& target, const QByteArray& source);
    bool isTarget(const QByteArray& id) const;
    // The SDK `target` replaces; empty when it upgrades none.
    QByteArray sourceOf(const QByteArray& target) const;
    // The target is registered: the link is done with.
    QByteArray takeSource(const QByteArray& target);
    // The target's download or extraction ended unfinished: the upgrade and the removals waiting
    // for its source are off.
    void abandon(const QByteArray& target);
    // The upgrade failed to start.
    void unlink(const QByteArray& target);

    // `parts` go when the SDK `id` (of `version`) is uninstalled; no parts leave a waiting entry
    // as it is, so that the uninstall an upgrade triggers still finds it.
    void scheduleRemoval(const QByteArray& id, Parts parts, const QString& version);
    void dropRemoval(const QByteArray& id);
    bool removalScheduled(const QByteArray& id) const;
    // The SDK's folder is gone: asks for the parts waiting for it, once.
    void uninstalled(const QByteArray& id);

signals:
    void requestDemosRemoval(QString sdk_version);
    void requestDocsRemoval(QString sdk_version);
    void requestSamplesRemoval(QString sdk_id);

private:
    struct Removal
    {
        Parts parts;
        QString version;
    };

    QHash<QByteArray, QByteArray> sources_;
    QHash<QByteArray, Removal> removals_;
};

} // namespace App

Q_DECLARE_OPERATORS_FOR_FLAGS(App::SdkUpgrades::Parts)
