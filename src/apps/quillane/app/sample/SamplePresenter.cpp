/*
 * Fills the four sample models from the metadata files of one selected SDK and acts on single
 * samples of that SDK. selectSdk() looks the SDK up and hands each metadata file to loadSamples(),
 * which passes the text through availableSampleSections() into a model. The result of the lookup
 * stays in sdk_, and the sample actions and checks read it first: without an SDK the actions do
 * nothing and the checks answer false. run() and the script branch of edit() meet in start(),
 * which adds the video settings before launching.
 */
#include "SamplePresenter.h"

#include "SamplesModel.h"
#include "app/settings/SettingsPresenter.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/launchbuilders.h"
#include "project/launchparameters.h"
#include "project/packageprovider.h"
#include "project/projectrunner.h"
#include "project/startapplication.h"
#include "utils/utils.h"

#include <QQmlEngine>

#include <pugixml.hpp>

#include <algorithm>

namespace App {

namespace {

// Relative to the SDK folder, in the order the models are filled.
const QString cppMeta = QStringLiteral("source/samples/.meta/meta.xml");
const QString csMeta = QStringLiteral("source/csharp/samples/.meta/meta.xml");
const QString cvnMeta = QStringLiteral("data/samples/.meta/meta.xml");
const QString thirdpartyMeta = QStringLiteral("source/samples/.meta/meta_3rdparty.xml");

// Both paths are relative to the SDK folder. A script with path "source/samples/Api/Foo" is looked
// up as "source/samples/Api/Foo.cpp".
bool hasFiles(const Pr::Sample& sample, const QString& sdkFolder, const Fs::IFileSystem& fs)
{
    // A script sample is named by its script without the extension.
    if (sample.type == Pr::Sample::Type::Script)
        return fs.isFile(Fs::join(sdkFolder, sample.path + QStringLiteral(".cpp")));
    return fs.isFile(Fs::join(sdkFolder, sample.path));
}

} // namespace

namespace Private {

QVector<Pr::SampleSection> availableSampleSections(const QByteArray& metaXml,
                                                   const QString& sdkFolder,
                                                   const Fs::IFileSystem& fs)
{
    pugi::xml_document document;
    // A failed parse can leave the nodes read so far in the document, so it is reset: a broken
    // file then counts as an empty one and not as half a list.
    if (metaXml.isEmpty() || !document.load_buffer(metaXml.constData(), size_t(metaXml.size())))
        document.reset();
    auto sections = Pr::readSampleSections(document);
    if (!sections)
        return {};

    QVector<Pr::SampleSection> result;
    result.reserve(sections->size());
    for (Pr::SampleSection& section : *sections) {
        auto& samples = section.samples;
        // remove_if keeps the order of the remaining samples, so they are shown as the metadata
        // lists them.
        samples.erase(std::remove_if(samples.begin(), samples.end(),
                                     [&](const Pr::Sample& sample) {
                                         return !hasFiles(sample, sdkFolder, fs);
                                     }),
                      samples.end());
        // Tested after the filtering, so a category that lost its last sample is left out too.
        if (samples.isEmpty())
            continue;
        // A category without a picture keeps none: joined, it would name the SDK folder.
        if (!section.imagePath.isEmpty())
            section.imagePath = Fs::join(sdkFolder, section.imagePath);
        // The section is moved from, so its image path has to be settled before this line.
        result.append(std::move(section));
    }
    return result;
}

} // namespace Private

// The models are created here, empty, and live as long as the presenter.
SamplePresenter::SamplePresenter(Fs::IFileSystem* fs, Pr::PackageProvider* provider,
                                 SettingsPresenter* settings, QObject* parent, Utils::OsType host)
    : QObject(parent)
    , fs_(fs)
    , provider_(provider)
    , settings_(settings)
    , host_(host)
    , cppModel_(std::make_unique<Private::SamplesModel>())
    , csModel_(std::make_unique<Private::SamplesModel>())
    , cvnModel_(std::make_unique<Private::SamplesModel>())
    , thirdpartyModel_(std::make_unique<Private::SamplesModel>())
{
}

// Defined here and not in the header because the unique_ptr members need the complete SamplesModel
// type to delete it.
SamplePresenter::~SamplePresenter() = default;

void SamplePresenter::selectSdk(const QByteArray& id)
{
    // Models are filled only while an SDK is selected, so without one there is nothing to clear.
    // The clearing itself is needed because setCategories() appends: the old SDK's categories
    // would stay in front of the new ones.
    if (sdk_) {
        cppModel_->clear();
        csModel_->clear();
        cvnModel_->clear();
        thirdpartyModel_->clear();
    }
    // Reset before the lookup, so an id that is not found leaves no SDK selected instead of the
    // previous one.
    sdk_.reset();
    if (!id.isEmpty()) {
        auto sdk = provider_->getSdk(QString::fromUtf8(id));
        if (sdk)
            sdk_ = std::move(*sdk);
    }
    if (!sdk_)
        return;
    loadSamples(cppModel_.get(), cppMeta);
    loadSamples(csModel_.get(), csMeta);
    loadSamples(cvnModel_.get(), cvnMeta);
    loadSamples(thirdpartyModel_.get(), thirdpartyMeta);
}

// Needs a selected SDK: sdk_ is dereferenced without a check.
void SamplePresenter::loadSamples(Private::SamplesModel* model, const QString& relativeFile)
{
    const QString file = Fs::join(sdk_->path, relativeFile);
    // A missing file reads as an empty document: the kind lists nothing.
    const QByteArray xml
        = fs_->isFile(file) ? fs_->readFile(file).value_or(QByteArray()) : QByteArray();
    model->setCategories(Private::availableSampleSections(xml, sdk_->path, *fs_));
}

// Needs a selected SDK, which the callers check. The parameters are taken by value, so the video
// settings are written into this call's own copy.
void SamplePresenter::start(Pr::LaunchParameters parameters)
{
    Pr::applyVideoSettings(parameters, *sdk_, settings_->toVideoSettings());
    // A program that does not start is not reported: the sample simply does not come up.
    (void)Pr::startApplication(parameters, fs_);
}

void SamplePresenter::run(const Pr::Sample& sample)
{
    if (!sdk_)
        return;
    start(Pr::sampleRunParameters(sample, *sdk_, host_));
}

// A script opens in the editor built from the SDK's launch parameters. Other samples open their
// IDE project file through the system, and nothing happens when they have none.
void SamplePresenter::edit(const Pr::Sample& sample)
{
    if (!sdk_)
        return;
    if (sample.type == Pr::Sample::Type::Script) {
        start(Pr::sampleEditorParameters(sample, *sdk_, host_));
        return;
    }
    const auto project = Pr::sampleIdeProjectFile(sample, *sdk_);
    if (project)
        Utils::openUrl(*project);
}

void SamplePresenter::openFolder(const Pr::Sample& sample)
{
    if (!sdk_)
        return;
    // A script's path ends in the script's name, so its parent is opened: "source/samples/Api/Foo"
    // gives "source/samples/Api".
    const QString path
        = sample.type == Pr::Sample::Type::Script ? Fs::parentPath(sample.path) : sample.path;
    Utils::openUrl(Fs::join(sdk_->path, path));
}

bool SamplePresenter::isRunnable(const Pr::Sample& sample) const
{
    if (!sdk_)
        return false;
    switch (sample.type) {
    case Pr::Sample::Type::Script:
        return true;
    case Pr::Sample::Type::Cpp:
        // The executable's name depends on host_, so the same sample can be looked up under
        // different file names on different systems.
        return fs_->isFile(
            Fs::joinParts({ sdk_->path, sample.path, Utils::exeName(sample.project, host_) }));
    case Pr::Sample::Type::CSharp:
        return fs_->isFile(Fs::joinParts({ sdk_->path, sample.path }));
    }
    // Reached only by a value outside the listed types. The switch has no default, so a compiler
    // can warn when a new type is not handled.
    return false;
}

// Mirrors the branches of edit(): true for a script, otherwise only if there is a project file to
// open.
bool SamplePresenter::isEditable(const Pr::Sample& sample) const
{
    if (!sdk_)
        return false;
    if (sample.type == Pr::Sample::Type::Script)
        return true;
    return Pr::sampleIdeProjectFile(sample, *sdk_).has_value();
}

// The presenter keeps ownership. The property is CONSTANT, so selectSdk() must refill this same
// model and never replace it; the same goes for the three getters below.
QAbstractItemModel* SamplePresenter::cppModel() const
{
    return cppModel_.get();
}

QAbstractItemModel* SamplePresenter::csModel() const
{
    return csModel_.get();
}

QAbstractItemModel* SamplePresenter::cvnModel() const
{
    return cvnModel_.get();
}

QAbstractItemModel* SamplePresenter::thirdpartyModel() const
{
    return thirdpartyModel_.get();
}

} // namespace App
