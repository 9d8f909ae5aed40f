/*
 * Stands in for the package pages' presenters in QML tests: a call from a view is only written
 * down as text in calls_, and the test plays the outcome itself. setInstalled() and setBlocked()
 * store a flag, then tell() passes it on through showFlag() and emits the matching signal. The
 * catalogue, doc and tools variants fill real model classes with records made from test data, and
 * keep the same model object through reset(). SampleTest differs: it runs the real sample
 * presenter over fixture SDKs that it builds and registers.
 */
#include "cataloguestandins.h"

#include "app/addon/PkAddonModel.h"
#include "app/asset/PkAssetModel.h"
#include "app/demo/PkDemoModel.h"
#include "app/doc/DocModel.h"
#include "app/sample/SamplePresenter.h"
#include "app/tools/ToolsModel.h"
#include "config/configfile.h"
#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "package/records.h"

namespace {

template<typename Record> Record recordOf(const QVariantMap& fields)
{
    Record record;
    record.id = fields.value(QStringLiteral("id")).toString().toUtf8();
    record.title = fields.value(QStringLiteral("title")).toString();
    // The title stands for a name that is not given: title Rocks alone gives name Rocks, while a
    // given name is kept even if empty.
    record.name = fields.value(QStringLiteral("name"), record.title).toString();
    record.version = fields.value(QStringLiteral("version")).toString().toUtf8();
    record.description = fields.value(QStringLiteral("description")).toString();
    record.features = fields.value(QStringLiteral("features")).toString();
    record.requirements = fields.value(QStringLiteral("requirements")).toString();
    record.cardImage = fields.value(QStringLiteral("cardImage")).toUrl();
    for (const QVariant& image : fields.value(QStringLiteral("images")).toList())
        record.images << image.toUrl();
    record.uncompressedSize = fields.value(QStringLiteral("uncompressedSize")).toULongLong();
    record.size = fields.value(QStringLiteral("size")).toULongLong();
    return record;
}

} // namespace

// The entry is the method and the id with a space between, such as install rocks-1. QString and
// QByteArray ids give the same text.
void RecordingStandIn::record(const char* method, const QVariant& id)
{
    calls_ << QString::fromLatin1(method) + QLatin1Char(' ') + QString::fromUtf8(id.toByteArray());
    emit changed();
}

void RecordingStandIn::clearCalls()
{
    calls_.clear();
    emit changed();
}

// The flags stay as they are: a test that wants the install to succeed calls setInstalled()
// afterwards.
void RecordingStandIn::install(const QVariant& id)
{
    record("install", id);
}

void RecordingStandIn::uninstall(const QVariant& id)
{
    record("uninstall", id);
}

bool PackagePageStandIn::isInstalled(const QVariant& id) const
{
    return installed_.value(id.toByteArray());
}

bool PackagePageStandIn::isBlocked(const QVariant& id) const
{
    return blocked_.value(id.toByteArray());
}

// The map changes before the signal goes out, so a handler that asks isInstalled() gets the new
// value.
void PackagePageStandIn::setInstalled(const QByteArray& id, bool installed)
{
    installed_.insert(id, installed);
    tell(id, Flag::Installed, installed);
}

void PackagePageStandIn::setBlocked(const QByteArray& id, bool blocked)
{
    blocked_.insert(id, blocked);
    tell(id, Flag::Blocked, blocked);
}

// Picks one of four signals: Installed gives installed or uninstalled, Blocked gives blocked or
// unblocked, by value. showFlag() comes before the signal, so handlers find the model up to date,
// and the signal goes out even if the value was the same before.
void PackagePageStandIn::tell(const QByteArray& id, Flag flag, bool value)
{
    using Signal = void (PackagePageStandIn::*)(QByteArray);
    const bool installs = flag == Flag::Installed;
    const Signal set = installs ? &PackagePageStandIn::installed : &PackagePageStandIn::blocked;
    const Signal cleared
        = installs ? &PackagePageStandIn::uninstalled : &PackagePageStandIn::unblocked;
    showFlag(id, flag, value);
    emit(this->*(value ? set : cleared))(id);
}

void PackagePageStandIn::showFlag(const QByteArray&, Flag, bool) { }

void PackagePageStandIn::forget()
{
    installed_.clear();
    blocked_.clear();
    clearCalls();
}

// The casts in add() and reset() are unchecked and rely on kind_ still matching the model made
// here. A kind other than Addons and Assets gets demos.
CatalogueStandIn::CatalogueStandIn(Kind kind)
    : kind_(kind)
{
    if (kind_ == Addons)
        model_ = std::make_unique<App::Private::PkAddonModel>();
    else if (kind_ == Assets)
        model_ = std::make_unique<App::Private::PkAssetModel>();
    else
        model_ = std::make_unique<App::Private::PkDemoModel>();
}

CatalogueStandIn::~CatalogueStandIn() = default;

QAbstractItemModel* CatalogueStandIn::packageModel() const
{
    return model_.get();
}

void CatalogueStandIn::openFolderById(const QVariant& id)
{
    record("openFolderById", id);
}

QVariant CatalogueStandIn::findById(const QByteArray& id) const
{
    return records_.value(id);
}

QVariant CatalogueStandIn::add(const QVariantMap& fields, bool installed)
{
    QVariant value;
    if (kind_ == Addons) {
        const auto addon = recordOf<Pk::Addon>(fields);
        static_cast<App::Private::PkAddonModel*>(model_.get())->addAddon(addon, installed);
        value = QVariant::fromValue(addon);
    } else if (kind_ == Assets) {
        const auto asset = recordOf<Pk::Asset>(fields);
        static_cast<App::Private::PkAssetModel*>(model_.get())->addAsset(asset, installed);
        value = QVariant::fromValue(asset);
    } else {
        const auto demo = recordOf<Pk::Demo>(fields);
        static_cast<App::Private::PkDemoModel*>(model_.get())->addDemo(demo, installed);
        value = QVariant::fromValue(demo);
    }
    const QByteArray id = fields.value(QStringLiteral("id")).toString().toUtf8();
    records_.insert(id, value);
    // Written straight to the map and not through setInstalled(), so adding a record emits no
    // installed signal.
    installed_.insert(id, installed);
    return value;
}

void CatalogueStandIn::showFlag(const QByteArray& id, Flag flag, bool value)
{
    if (flag == Flag::Installed)
        model_->setInstalled(id, value);
    else
        model_->setBlocked(id, value);
}

void CatalogueStandIn::reset()
{
    // The views hold the model: it stays, emptied.
    if (kind_ == Addons)
        static_cast<App::Private::PkAddonModel*>(model_.get())->clear();
    else if (kind_ == Assets)
        static_cast<App::Private::PkAssetModel*>(model_.get())->clear();
    else
        static_cast<App::Private::PkDemoModel*>(model_.get())->clear();
    records_.clear();
    forget();
}

DocStandIn::DocStandIn()
    : model_(std::make_unique<App::Private::DocModel>())
{
}

DocStandIn::~DocStandIn() = default;

QAbstractItemModel* DocStandIn::packageModel() const
{
    return model_.get();
}

void DocStandIn::open(const QVariant& id)
{
    record("open", id);
}

void DocStandIn::add(const QString& version)
{
    Pk::Doc doc;
    doc.version = version.toUtf8();
    doc.id = "doc" + doc.version;
    model_->addDoc(doc);
}

void DocStandIn::reset()
{
    model_->clear();
    forget();
}

ToolsStandIn::ToolsStandIn()
    : model_(std::make_unique<App::Private::ToolsModel>())
{
}

ToolsStandIn::~ToolsStandIn() = default;

QAbstractItemModel* ToolsStandIn::model() const
{
    return model_.get();
}

void ToolsStandIn::openFolderById(const QVariant& id)
{
    record("openFolderById", id);
}

// Replaces the whole list. The flags are part of the rows here, and one left out counts as false.
void ToolsStandIn::setTools(const QVariantList& rows)
{
    model_->clear();
    for (const QVariant& row : rows) {
        const QVariantMap fields = row.toMap();
        Pk::Tool tool;
        tool.id = fields.value(QStringLiteral("id")).toString().toUtf8();
        tool.version = fields.value(QStringLiteral("version")).toString().toUtf8();
        tool.title = fields.value(QStringLiteral("title")).toString();
        tool.name = tool.title;
        tool.description = fields.value(QStringLiteral("description")).toString();
        tool.documentationUrl = fields.value(QStringLiteral("documentationUrl")).toUrl();
        tool.cardImage = fields.value(QStringLiteral("cardImage")).toUrl();
        model_->addTool(tool, fields.value(QStringLiteral("isInstalled")).toBool(),
                        fields.value(QStringLiteral("isBlocked")).toBool());
    }
}

void ToolsStandIn::reset()
{
    model_->clear();
    clearCalls();
}

// The presenter takes the provider out of registries_, so registries_ has to be declared, and so
// built, before presenter_ and destroyed after it. fs_ is used again by later calls and must stay
// alive.
SampleTest::SampleTest(Fs::FileSystem* fs, Cf::ConfigFile* config, App::SettingsPresenter* settings)
    : fs_(fs)
    , registries_(std::make_unique<FixtureSdk::PackageRegistries>(fs, config))
    , presenter_(std::make_unique<App::SamplePresenter>(fs, registries_->provider.get(), settings))
{
}

SampleTest::~SampleTest() = default;

// Returns the new SDK's id, or an empty string if the folder cannot be built or the registry
// refuses it. With extra the SDK gets twelve more categories of four samples each, 48 in all, some
// with overlong texts.
QString SampleTest::addSdk(const QString& name, bool extra)
{
    FixtureSdk::Options options = FixtureSdk::withSamples({});
    options.internalId = QStringLiteral("sdk_samples_") + name;
    if (extra) {
        // Holds tags as plain text; it is escaped before it goes into the XML, so the parsed
        // description has them again.
        const QString longDescription = QStringLiteral(
            "Shows how a <b>scene</b> is built from code: nodes, materials and lights are made, "
            "placed and animated frame by frame, with the camera following the player and the "
            "sound sources moving along <i>with it</i>.<script>alert(1)</script>");
        // meta is a position in samplesMetaPaths(), so that list needs at least four entries. The
        // first and last rows give the same category names, cpp0 to cpp2, but under different
        // positions and folders.
        const struct
        {
            int meta;
            const char* type;
            const char* prefix;
        } kinds[] = { { 0, "cpp", "source/samples/more" },
                      { 1, "csharp", "source/csharp/samples/more" },
                      { 2, "script", "data/samples/more" },
                      { 3, "cpp", "source/samples/party" } };
        for (const auto& kind : kinds) {
            const QString metaPath = FixtureSdk::samplesMetaPaths().at(kind.meta);
            // Continues the fixture's own XML if there is one. The empty default still has the
            // closing tag that the replace below looks for; without it the sections would be lost.
            QByteArray xml = options.samplesMeta.value(metaPath, "<samples></samples>");
            QByteArray sections;
            // Category 0 has a picture, 1 an overlong title, and 2 neither.
            for (int c = 0; c < 3; ++c) {
                const QByteArray category = QByteArray(kind.type) + QByteArray::number(c);
                const QString image = QLatin1String(kind.prefix) + QStringLiteral("/.meta/")
                    + QString::fromLatin1(category) + QStringLiteral(".png");
                if (c == 0)
                    options.sampleImages << image;
                sections += "<section name=\"" + category + "\" title=\""
                    + (c == 1 ? QByteArray("A category whose title is much too long to fit "
                                           "on its card in one line at any window size "
                                           "the program allows, so it is elided")
                              : QByteArray("Category " + category))
                    + "\"" + (c == 0 ? " image=\"" + image.toUtf8() + "\"" : QByteArray())
                    + "><description>About it</description>";
                // Sample 1 has the long title, 2 the long description, 0 and 3 short ones.
                for (int n = 0; n < 4; ++n) {
                    const QByteArray sample = category + "_" + QByteArray::number(n);
                    const QString path = QLatin1String(kind.prefix) + QLatin1Char('/')
                        + QString::fromLatin1(sample);
                    // A script sample is a single file, such as data/samples/more/script0_0.cpp,
                    // and the others are folders with a readme. The path attribute below has
                    // neither suffix.
                    options.sampleFiles
                        << (QByteArray(kind.type) == "script" ? path + QStringLiteral(".cpp")
                                                              : path + QStringLiteral("/readme"));
                    sections += "<sample type=\"" + QByteArray(kind.type) + "\" name=\"" + sample
                        + "\" path=\"" + path.toUtf8() + "\"><title>"
                        + (n == 1 ? QByteArray("A sample with a title long enough to "
                                               "need three lines of its column, and then "
                                               "some more words")
                                  : QByteArray("Sample " + sample))
                        + "</title><description>"
                        + (n == 2 ? longDescription.toHtmlEscaped().toUtf8()
                                  : QByteArray("Short &lt;b&gt;one&lt;/b&gt;"))
                        + "</description><project>" + sample + "</project></sample>";
                }
                sections += "</section>";
            }
            // Goes in before the closing tag, so samples already in the file stay.
            xml.replace("</samples>", sections + "</samples>");
            options.samplesMeta.insert(metaPath, xml);
        }
    }
    const QString folder = Fs::join(fs_->dataPath(), QStringLiteral("sample-sdks/") + name);
    if (!FixtureSdk::build(folder, options))
        return {};
    return QString::fromUtf8(registries_->sdks->add(folder).value_or(QByteArray()));
}

void SampleTest::select(const QString& id)
{
    presenter_->selectSdk(id.toUtf8());
}

// Must be called before the program under test starts, as a child process takes its environment at
// that point. Each call names a new file, sample-record-1.txt and so on, so one program's record
// is not taken for another's.
QString SampleTest::nextRecord()
{
    const QString file
        = Fs::join(fs_->dataPath(), QStringLiteral("sample-record-%1.txt").arg(++records_));
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(file));
    return file;
}

// The program comes first, without its folder, then its arguments. An empty list means that no
// record could be read, so a test can ask again until there is one.
QStringList SampleTest::record(const QString& file) const
{
    const auto record = FixtureSdk::readStandInRecord(file);
    if (!record)
        return {};
    return QStringList { QFileInfo(record->program).fileName() } + record->arguments;
}

// Only the selection goes: added SDKs stay registered, and the record numbers go on.
void SampleTest::reset()
{
    presenter_->selectSdk({});
}
