/*
 * Keeps the default SDK's id in the settings and mirrors it as a mark in the card model.
 * restore(), set() and reset() write the model, then the settings, then emit changed(), while
 * choose() picks an id from the registry and ends in set(). sdk() and version() look the id up
 * afresh on each call, so there is no cached record to keep in step.
 */
#include "DefaultSdk.h"

#include "PkSdkModel.h"
#include "config/iconfigfile.h"
#include "package/registry.h"
#include "sdkorder.h"

#include <QVector>

namespace App {

namespace {

const QString defaultSdkKey = QStringLiteral("sdk/default");

} // namespace

DefaultSdk::DefaultSdk(Cf::IConfigFile* config, Pk::SdkRegistry* registry,
                       Private::PkSdkModel* model, QObject* parent)
    : QObject(parent)
    , config_(config)
    , registry_(registry)
    , model_(model)
{
}

void DefaultSdk::restore()
{
    const QByteArray stored = config_->value(defaultSdkKey).toByteArray();
    if (registry_->contains(stored) && !Pk::isEditorSdk(registry_->find(stored).package)) {
        model_->clearDefault();
        model_->setDefault(stored);
        config_->setValue(defaultSdkKey, stored);
        emit changed(stored);
    } else if (!choose()) {
        reset();
    }
}

void DefaultSdk::set(const QVariant& sdk_id)
{
    const QByteArray id = sdk_id.toByteArray();
    // setDefault() raises the mark on one row and leaves the others alone, so the old mark has to
    // go first or two cards would carry it.
    model_->clearDefault();
    model_->setDefault(id);
    config_->setValue(defaultSdkKey, sdk_id);
    emit changed(id);
}

void DefaultSdk::reset()
{
    model_->clearDefault();
    config_->remove(defaultSdkKey);
    emit changed(QByteArray());
}

bool DefaultSdk::choose()
{
    QVector<Pk::Sdk> candidates;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (!Pk::isEditorSdk(it->package))
            candidates.append(it->package);
    }
    if (candidates.isEmpty())
        return false;
    // Two passes: the greatest edition first, then the newest version within it. A 2.19 of a lower
    // edition therefore loses to a 2.18 of the greatest one.
    QByteArray edition = candidates.first().editionId;
    for (const Pk::Sdk& sdk : qAsConst(candidates)) {
        if (Private::compareEditionIds(edition, sdk.editionId) < 0)
            edition = sdk.editionId;
    }
    // Never null after the loop, because the edition was taken from one of the candidates.
    const Pk::Sdk* kept = nullptr;
    for (const Pk::Sdk& sdk : qAsConst(candidates)) {
        if (sdk.editionId != edition)
            continue;
        // Of two equal versions the first in registry order stays.
        if (!kept || Private::isOlderSdkVersion(kept->version, sdk.version))
            kept = &sdk;
    }
    set(kept->id);
    return true;
}

QVariant DefaultSdk::sdk() const
{
    if (!config_->contains(defaultSdkKey))
        return {};
    const QByteArray id = config_->value(defaultSdkKey).toByteArray();
    if (!registry_->contains(id))
        return {};
    return QVariant::fromValue(registry_->find(id).package);
}

QByteArray DefaultSdk::version() const
{
    const QVariant default_sdk = sdk();
    return default_sdk.isValid() ? default_sdk.value<Pk::Sdk>().version : QByteArray();
}

void DefaultSdk::onAdded(const QByteArray& id)
{
    // An installed default is left alone. The registry must already hold the new SDK, since its
    // record is read here.
    if (!registry_->contains(config_->value(defaultSdkKey).toByteArray())
        && !Pk::isEditorSdk(registry_->find(id).package))
        set(id);
}

void DefaultSdk::onRemoved(const QByteArray& id)
{
    // The registry must have dropped the SDK before this call, otherwise choose() could pick it
    // again.
    if (config_->contains(defaultSdkKey) && config_->value(defaultSdkKey).toByteArray() == id) {
        if (!choose())
            reset();
    }
}

} // namespace App
