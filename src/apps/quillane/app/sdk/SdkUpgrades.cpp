/*
 * Keeps two tables for running upgrades and uninstalls: target id to source id, and SDK id to the
 * parts to remove after it. A link is made before the service starts and taken when the target is
 * added. A removal waits until the uninstall is reported, which turns it into request signals.
 */
#include "SdkUpgrades.h"

namespace App {

SdkUpgrades::SdkUpgrades(QObject* parent)
    : QObject(parent)
{
}

void SdkUpgrades::link(const QByteArray& target, const QByteArray& source)
{
    sources_.insert(target, source);
}

bool SdkUpgrades::isTarget(const QByteArray& id) const
{
    return sources_.contains(id);
}

QByteArray SdkUpgrades::sourceOf(const QByteArray& target) const
{
    return sources_.value(target);
}

QByteArray SdkUpgrades::takeSource(const QByteArray& target)
{
    return sources_.take(target);
}

void SdkUpgrades::abandon(const QByteArray& target)
{
    const auto it = sources_.constFind(target);
    if (it == sources_.cend())
        return;
    // The value found is the source's id, under which the removal is stored.
    removals_.remove(*it);
    sources_.erase(it);
}

void SdkUpgrades::unlink(const QByteArray& target)
{
    sources_.remove(target);
}

void SdkUpgrades::scheduleRemoval(const QByteArray& id, Parts parts, const QString& version)
{
    if (parts)
        removals_.insert(id, { parts, version });
}

void SdkUpgrades::dropRemoval(const QByteArray& id)
{
    removals_.remove(id);
}

bool SdkUpgrades::removalScheduled(const QByteArray& id) const
{
    return removals_.contains(id);
}

void SdkUpgrades::uninstalled(const QByteArray& id)
{
    const auto it = removals_.constFind(id);
    if (it == removals_.cend())
        return;
    // Copied and erased before the signals, so a handler may change the table, and a repeated
    // report sends nothing.
    const Removal taken = *it;
    removals_.erase(it);
    if (taken.parts.testFlag(Demos))
        emit requestDemosRemoval(taken.version);
    if (taken.parts.testFlag(Docs))
        emit requestDocsRemoval(taken.version);
    if (taken.parts.testFlag(SamplesPacks))
        emit requestSamplesRemoval(QString::fromLatin1(id));
}

} // namespace App
