/*
 * Answers the samples-pack views from real list models that the test fills, while actions such as
 * install or run leave just a text line in calls_. addPack builds a pack with its category and
 * sample models and puts it into model_, from which the lookup methods then read. A pack id names
 * a pack by itself, whereas an internal id is the SDK id, a slash and the pack id; the methods
 * differ in which one they take.
 */
#include "samplespackstandin.h"

#include "app/samplespack/private/CategoryModel.h"
#include "app/samplespack/private/SampleModel.h"
#include "app/samplespack/private/SamplesPackAvailableForDownloadModel.h"
#include "app/samplespack/private/SamplesPackModel.h"
#include "package/records.h"
#include "qtextras/modelview/keyvaluemodel.h"

#include <vector>

using App::SamplesPack::CategoryModel;
using App::SamplesPack::SampleModel;
using App::SamplesPack::SamplesPackAvailableForDownloadModel;
using App::SamplesPack::SamplesPackModel;

SamplesPackStandIn::SamplesPackStandIn()
    : model_(new SamplesPackModel(this))
    , available_(new SamplesPackAvailableForDownloadModel(this))
{
    // As the presenter: every change of an item is a change of the data the views read.
    connect(model_, &QAbstractItemModel::dataChanged, this, &SamplesPackStandIn::dataChanged);
}

SamplesPackStandIn::~SamplesPackStandIn() = default;

QAbstractItemModel* SamplesPackStandIn::model() const
{
    return model_;
}

QAbstractItemModel* SamplesPackStandIn::available() const
{
    return available_;
}

// install with "a", "b" and "/x" becomes "install a b /x". An empty argument still gets its
// separator, so run with "s/p" and two empty texts ends in two blanks, which an exact comparison
// in a test must include.
void SamplesPackStandIn::record(const QString& name, const QStringList& args)
{
    calls_ << (QStringList { name } + args).join(QLatin1Char(' '));
    emit callsChanged();
}

void SamplesPackStandIn::install(const QByteArray& id, const QByteArray& sdk_id,
                                 const QString& installation_path)
{
    record(QStringLiteral("install"),
           { QString::fromUtf8(id), QString::fromUtf8(sdk_id), installation_path });
}

// The flag is written out as a word, so the recorded line ends in "true" or "false".
void SamplesPackStandIn::reinstall(const QByteArray& internal_id, const QByteArray& sdk_id,
                                   const QString& installation_path, bool save_project)
{
    record(QStringLiteral("reinstall"),
           { QString::fromUtf8(internal_id), QString::fromUtf8(sdk_id), installation_path,
             save_project ? QStringLiteral("true") : QStringLiteral("false") });
}

void SamplesPackStandIn::openSource(const QByteArray& internal_id, const QByteArray& category_id,
                                    const QByteArray& sample_id)
{
    record(QStringLiteral("openSource"),
           { QString::fromUtf8(internal_id), QString::fromUtf8(category_id),
             QString::fromUtf8(sample_id) });
}

void SamplesPackStandIn::openContent(const QByteArray& internal_id, const QString& rel_path)
{
    record(QStringLiteral("openContent"), { QString::fromUtf8(internal_id), rel_path });
}

void SamplesPackStandIn::edit(const QByteArray& internal_id, const QString& world,
                              const QString& args)
{
    record(QStringLiteral("edit"), { QString::fromUtf8(internal_id), world, args });
}

void SamplesPackStandIn::run(const QByteArray& internal_id, const QString& world,
                             const QString& args)
{
    record(QStringLiteral("run"), { QString::fromUtf8(internal_id), world, args });
}

void SamplesPackStandIn::showProject(const QByteArray& internal_id)
{
    record(QStringLiteral("showProject"), { QString::fromUtf8(internal_id) });
}

// Must build the same form as addPack does, or ids computed by a view would not find the packs:
// "sdk1" and "packA" give "sdk1/packA".
QByteArray SamplesPackStandIn::makeInternalId(const QByteArray& sdk_id,
                                              const QByteArray& resource_id) const
{
    return sdk_id + '/' + resource_id;
}

// Unlike the other recorded actions, this one also changes the model, so a view can show the pack
// as opened.
void SamplesPackStandIn::samplesPackOpened(const QByteArray& internal_id)
{
    record(QStringLiteral("samplesPackOpened"), { QString::fromUtf8(internal_id) });
    model_->setOpened(internal_id);
}

// This and the following lookups pass straight to the model and record nothing, so bindings that
// re-evaluate do not disturb the list of calls a test compares.
QByteArray SamplesPackStandIn::getResourceId(const QByteArray& internal_id) const
{
    return model_->getResourceId(internal_id);
}

QString SamplesPackStandIn::getVersion(const QByteArray& internal_id) const
{
    return model_->getVersion(internal_id);
}

QString SamplesPackStandIn::getName(const QByteArray& internal_id) const
{
    return model_->getName(internal_id);
}

QString SamplesPackStandIn::getGithubUrl(const QByteArray& internal_id) const
{
    return model_->getGithubUrl(internal_id);
}

QAbstractItemModel* SamplesPackStandIn::getCategories(const QByteArray& internal_id) const
{
    return model_->getCategories(internal_id);
}

bool SamplesPackStandIn::isInstalled(const QByteArray& internal_id) const
{
    return model_->isInstalled(internal_id);
}

bool SamplesPackStandIn::isAvailableForDownload(const QByteArray& internal_id) const
{
    return model_->isAvailableForDownload(internal_id);
}

QByteArray SamplesPackStandIn::lookupSamplesPackInternalId(const QByteArray& sdk_id,
                                                           const QString& name) const
{
    return model_->lookupInternalId(sdk_id, name);
}

// Recorded before the lookup, so a request for a pack without choices shows up in calls too.
QAbstractItemModel* SamplesPackStandIn::getSdkModel(const QByteArray& samples_pack_id)
{
    record(QStringLiteral("getSdkModel"), { QString::fromUtf8(samples_pack_id) });
    const auto it = sdkChoices_.constFind(QString::fromUtf8(samples_pack_id));
    // Null is for a pack never given to setSdkChoices; one set with empty lists gets a model
    // without rows.
    if (it == sdkChoices_.constEnd())
        return nullptr;
    std::vector<std::pair<QByteArray, QString>> rows;
    // The keys decide the number of rows. With keys "a", "b" and the single value "A", the second
    // row is "b" with an empty text, since value(i) tolerates a short list; surplus values are
    // ignored.
    for (int i = 0; i < it->first.size(); ++i)
        rows.emplace_back(it->first.at(i).toUtf8(), it->second.value(i));
    // Made without a parent on purpose: each call gives a separate model, which the QML engine may
    // collect once the script drops it.
    return new QtExtras::KeyValueModel<QByteArray, QString>(rows);
}

QString SamplesPackStandIn::addPack(const QString& sdkId, const QString& name,
                                    const QVariantMap& fields)
{
    // The fallback version goes into the pack id as well as the record, so a test that leaves it
    // out still gets a consistent pair.
    const QString version
        = fields.value(QStringLiteral("version"), QStringLiteral("2.20.0")).toString();
    const QByteArray packId = Pk::makeSamplesPackId(name.toUtf8(), version.toUtf8(), "cross");
    const QByteArray internalId = sdkId.toUtf8() + '/' + packId;
    // Parented, as the presenter's: a model a QML call gets back without a parent would be the
    // script engine's to collect.
    auto* categories = new CategoryModel(this);
    // A missing "categories" entry converts to an empty list, which leaves the pack with an empty
    // category model rather than a null one.
    for (const QVariant& c : fields.value(QStringLiteral("categories")).toList()) {
        const QVariantMap category = c.toMap();
        auto* samples = new SampleModel(this);
        for (const QVariant& s : category.value(QStringLiteral("samples")).toList()) {
            const QVariantMap sample = s.toMap();
            // The id seeds the other defaults: a sample with just the id "water" is named "water",
            // with world "water.world" and content path "data/water". A default applies when the
            // key is absent; a key set to an empty text stays empty.
            const QString id = sample.value(QStringLiteral("id")).toString();
            samples->addSample(
                id, sample.value(QStringLiteral("name"), id).toString(),
                sample.value(QStringLiteral("desc")).toString(),
                sample.value(QStringLiteral("docsLink")).toString(),
                sample.value(QStringLiteral("tags")).toStringList(),
                sample.value(QStringLiteral("defaultWorld"), QString(id + QStringLiteral(".world")))
                    .toString(),
                sample
                    .value(QStringLiteral("contentRelativePath"),
                           QString(QStringLiteral("data/") + id))
                    .toString(),
                sample.value(QStringLiteral("runArgs")).toString(),
                sample.value(QStringLiteral("editArgs")).toString(),
                sample.value(QStringLiteral("hasSources")).toBool());
        }
        const QString id = category.value(QStringLiteral("id")).toString();
        // Added once its samples are filled in, so the category enters the model complete.
        categories->addCategory(id, category.value(QStringLiteral("name"), id).toString(),
                                category.value(QStringLiteral("thumbnail")).toString(), samples);
    }
    // Inserting a row does not by itself raise a model's dataChanged, so the constructor's
    // connection cannot be relied on to announce the pack; hence the explicit signal further down.
    model_->addSamplesPack(packId, version.toUtf8(), internalId, name,
                           fields.value(QStringLiteral("title"), name).toString(),
                           fields.value(QStringLiteral("cardImage")).toString(),
                           fields.value(QStringLiteral("desc")).toString(),
                           fields.value(QStringLiteral("githubUrl")).toString(), sdkId.toUtf8(),
                           fields.value(QStringLiteral("available")).toBool(), categories, 0);
    // The project is linked after the pack is added because setProjectId finds it by internal id;
    // without a project id the step is skipped.
    const QString projectId = fields.value(QStringLiteral("projectId")).toString();
    if (!projectId.isEmpty())
        model_->setProjectId(internalId, projectId);
    // As an import announces its new items.
    emit dataChanged();
    return QString::fromUtf8(internalId);
}

void SamplesPackStandIn::setProjectId(const QString& internalId, const QString& projectId)
{
    model_->setProjectId(internalId.toUtf8(), projectId);
}

// Takes the pack id without the SDK part, so the text addPack returns does not fit here, while
// setProjectId expects exactly that.
void SamplesPackStandIn::setAvailableForDownload(const QString& packId)
{
    model_->setAvailableForDownload(packId.toUtf8());
}

void SamplesPackStandIn::removeBySdkId(const QString& sdkId)
{
    model_->removeBySdkId(sdkId.toUtf8());
}

void SamplesPackStandIn::addAvailable(const QString& id, const QString& version,
                                      const QString& name, const QString& title,
                                      double sizeToDownload, double sizeOnDisk)
{
    available_->addSamplesPack(id.toUtf8(), version, name, title, {},
                               static_cast<qulonglong>(sizeToDownload),
                               static_cast<qulonglong>(sizeOnDisk));
}

// Keys and values pair up by position, and a second call for the same pack replaces its earlier
// choices.
void SamplesPackStandIn::setSdkChoices(const QString& packId, const QStringList& keys,
                                       const QStringList& values)
{
    sdkChoices_.insert(packId, { keys, values });
}

// The models are emptied rather than replaced because the properties exposing them are CONSTANT:
// views keep the pointers they read first. The signal follows once everything is cleared, so a
// handler sees no leftovers of the previous test.
void SamplesPackStandIn::reset()
{
    model_->clear();
    available_->clear();
    sdkChoices_.clear();
    defaultInstallationPath_.clear();
    calls_.clear();
    emit callsChanged();
}
