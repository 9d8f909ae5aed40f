/*
 * Brings samples packs that are already on disk into the presenter, in two ways. The SDK import
 * reads the metadata files shipped with an SDK and adds a model row for each pack. The local
 * import takes a folder with a pack's manifest, writes a project file into it, renames its
 * programs to match, and registers and links the project. Both identify a pack by an internal id
 * made of the SDK id and the pack id, which is how a linked project finds its row.
 */
#include "SamplesPackPresenter.h"

#include "app/samplespack/private/CategoryModel.h"
#include "app/samplespack/private/SamplesPackAvailableForDownloadModel.h"
#include "app/samplespack/private/SamplesPackModel.h"
#include "app/samplespack/private/samplesmeta.h"
#include "app/samplespack/private/samplespackids.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "package/manifest.h"
#include "package/registry.h"
#include "project/core/projectfile.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"

#include <pugixml.hpp>

#include <QDebug>

namespace App {

using namespace SamplesPack::Private;

void SamplesPackPresenter::importLocalSamplesPacks(const QStringList& folders)
{
    for (const QString& folder : folders)
        importLocalSamplesPack(folder);
}

// The metadata names its files relative to the SDK folder, so that folder is passed along with
// each file's path.
void SamplesPackPresenter::importSdkSamplesPacks(const QString& sdkFolder, const Pk::Sdk& sdk)
{
    const QString folder = Fs::join(sdkFolder, sdk.samplesMetaPath);
    const QStringList names = findSampleFiles(folder);
    for (const QString& name : names)
        importSamplesPackMeta(Fs::join(folder, name), sdkFolder, sdk.id);
}

void SamplesPackPresenter::importSamplesPackMeta(const QString& file, const QString& sdkFolder,
                                                 const QByteArray& sdkId)
{
    pugi::xml_document document;
    // An unreadable file is skipped alone; the caller goes on with the next one.
    if (!loadSamplesXml(file, document))
        return;
    // pugixml returns null nodes for missing elements and empty text for null nodes, so the reads
    // below need no checks: a missing title simply becomes an empty string.
    const pugi::xml_node pack = document.child("meta").child("samples_pack");
    const QByteArray name = pack.attribute("name").value();
    const QByteArray version = pack.child("version").text().get();
    const QByteArray os = pack.child("os").text().get();
    const QByteArray packId = Pk::makeSamplesPackId(name, version, os);
    // The SDK id is part of the key, so the same pack listed by two SDKs gets two rows, each with
    // its own project link.
    const QByteArray internalId = makeInternalId(sdkId, packId);
    // A pack that is already linked to a project is not added a second time.
    if (linkedIds_.contains(internalId))
        return;

    const QString title = QString::fromUtf8(pack.child("title").text().get());
    const QString description = QString::fromUtf8(pack.child("description").text().get());
    const QString githubUrl = QString::fromUtf8(pack.child("git_repo").text().get());
    const QString cardImage = Fs::join(
        sdkFolder, QString::fromUtf8(pack.child("images").child("card_image").text().get()));
    SamplesPack::CategoryModel* categories
        = readCategories(pack, sdkFolder, QString::fromUtf8(name), this);
    model_->addSamplesPack(packId, version, internalId, QString::fromUtf8(name), title, cardImage,
                           description, githubUrl, sdkId, samples_packs_.contains(packId),
                           categories, 0);
    emit dataChanged();
}

// Works in a fixed order: read the manifest, find an SDK, choose a name, write the project file,
// rename the programs, register the project, link it. Each failure ends the import of this folder
// only, and the steps before the project file is saved change nothing on disk.
void SamplesPackPresenter::importLocalSamplesPack(const QString& folder)
{
    const QString manifestPath = Fs::join(folder, QStringLiteral("manifest"));
    pugi::xml_document document;
    if (!loadSamplesXml(manifestPath, document))
        return;
    const tl::expected<Pk::SamplesPack, Pk::Error> pack = Pk::Private::toSamplesPack(document);
    if (!pack) {
        qWarning().noquote() << "Couldn't parse samples manifest  (" << manifestPath << ")";
        return;
    }

    const Pk::SdkRegistry::Entry* sdkEntry = nullptr;
    // The first entry whose version fits wins, so the registry's order decides between several
    // suitable SDKs. The SDKs have to be registered before local packs are imported.
    for (const Pk::SdkRegistry::Entry& entry : sdkRegistry_->entries()) {
        if (versionFits(entry.package.version, pack->version)) {
            sdkEntry = &entry;
            break;
        }
    }
    if (!sdkEntry) {
        qWarning().noquote()
            << QStringLiteral("Couldn't import a sample (%1), because a suitable SDK was not found")
                   .arg(folder);
        return;
    }

    const Pr::Sdk prSdk = Pr::Private::sdkFromPackage(*sdkEntry);
    const Pk::Sdk sdk = sdkEntry->package;
    // The pack's folder is passed so that a name already taken inside it gets a number appended.
    const QString fileName = makeProjectName(*pack, Pr::editionKey(prSdk.edition), folder);
    // Named from the manifest: the project file and the renamed programs stay in the folder.
    if (!Pr::isPathSegment(fileName)) {
        qWarning().noquote()
            << QStringLiteral(
                   "Couldn't import a sample (%1), because its name is not a file name: %2")
                   .arg(folder, fileName);
        return;
    }
    const QString projectFile
        = Fs::fileNameWithExtension(Fs::join(folder, fileName), QStringLiteral("project"));
    // An existing project file means there is nothing to create, so the folder is left as it is,
    // without a warning.
    if (fs_->isFile(projectFile) || fs_->isDir(projectFile))
        return;

    // The project lives in the pack's own folder: its path is its name alone.
    Pr::Config config = makeProjectConfig(*pack, sdk, editionText(sdk), QString());
    config.sdkName = prSdk.name;
    config.sdkVersion = prSdk.version;
    config.aiDocs = isAiDocsAvailable(sdk, config.appApi);

    const Pr::Project project = makeProject(config, prSdk);
    // The file has to exist before projectManager_->add() below, which is given only its path.
    saveProjectFile(project, projectFile);

    // The shipped programs carry the version with underscores: custom_app "demo" with version
    // "2.19" gives the prefix "demo_2_19".
    QString version = pack->versionText();
    version.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString oldPrefix = QStringLiteral("%1_%2").arg(pack->custom_app, version);
    // Programs may lie in bin or directly in the pack's folder, so both are renamed from the old
    // prefix to the project's name.
    renameFiles(Fs::join(folder, QStringLiteral("bin")), oldPrefix, fileName);
    renameFiles(folder, oldPrefix, fileName);

    // Added only after the renaming, so the project is registered with its programs already under
    // their new names. If this fails, the project file and the renamed programs stay.
    const auto projectId = projectManager_->add(projectFile);
    if (!projectId) {
        qWarning().noquote() << QStringLiteral(
                                    "Couldn't import a project related to sample (%1). Error: %2")
                                    .arg(folder)
                                    .arg(int(projectId.error()));
        return;
    }
    // Built from the same parts as in importSamplesPackMeta(), SDK id, name, version and system,
    // so that the link lands on the row added there.
    const QByteArray internalId
        = makeInternalId(sdk.id,
                         Pk::makeSamplesPackId(pack->name.toLatin1(), pack->version,
                                               Utils::osTypeToString(pack->os)));
    linkProject(internalId, *projectId);
}

} // namespace App
