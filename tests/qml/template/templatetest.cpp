/*
 * Runs the real template presenter against a local REST service that serves a made-up catalogue,
 * and gives QML tests the controls to drive it. start() writes the catalogue, launches the
 * service, and builds registries, services, providers and presenter in that order; methods that
 * use the presenter or a registry need it to have run. Tests then build template and SDK folders
 * on disk, register SDKs, and read back ids, paths and configurations. Errors, dialogs and
 * warnings are logged for checking, and reset() empties the registries and the error and dialog
 * logs between tests.
 */
#include "templatetest.h"

#include "app/template/TemplatePresenter.h"
#include "fixturesdk.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/core/types.h"
#include "qmlutils/filedialogwrapper.h"
#include "testsupport/devservice.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace {

// One catalogue version as the stand-in serves it; `extra` overrides fields.
QJsonObject version(const QString& name, const QString& number, const QString& os,
                    const QString& dependency, const QJsonObject& extra = {})
{
    QJsonObject v = QJsonDocument::fromJson(R"({
        "features": "", "custom_app": "", "starting_world": "", "api": "csdnc,cmakecpp",
        "precision": "double", "bin_type": "development", "plugins": "",
        "uncompressed_size": "3145728", "size": "1048576", "is_available": true })")
                        .object();
    v.insert(QStringLiteral("internal_id"),
             QString(QStringLiteral("template_") + name + number + os));
    v.insert(QStringLiteral("version"), number);
    v.insert(QStringLiteral("os"), os);
    v.insert(QStringLiteral("dependency"), dependency);
    // Applied last so it wins over the defaults, as when "precision" goes from "double" to "both".
    for (auto it = extra.begin(); it != extra.end(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// Text that does not parse gives an empty object without a message, so a typo in a literal
// silently drops all its fields.
QJsonObject fields(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The catalogue of these tests: three categories; a template of many pages, other-OS versions
// among them, whose later pages support a newer SDK; markup in texts that must stay text.
QJsonArray templates()
{
    const QString vr = QStringLiteral("vr");
    const QString linux = QStringLiteral("linux");
    const QString windows = QStringLiteral("windows");
    QJsonArray vrVersions;
    vrVersions << version(vr, QStringLiteral("2.21.0.0_10"), linux, QStringLiteral("2.21.0"),
                          fields(R"({ "features": "Stereo <b>rendering</b><script>x()</script>",
                                      "api": "csdnc,cmakecpp,gnumakecpp,vs2015cpp",
                                      "precision": "both",
                                      "bin_type": "development,release" })"))
               << version(vr, QStringLiteral("2.21.0.0_9"), linux, QStringLiteral("2.21.0"))
               << version(vr, QStringLiteral("2.21.0.0_8"), windows, QStringLiteral("2.21.0"))
               << version(vr, QStringLiteral("2.20.0.0_7"), linux, QStringLiteral("2.20.0"))
               << version(vr, QStringLiteral("2.20.0.0_6"), windows, QStringLiteral("2.20.0"))
               << version(vr, QStringLiteral("2.20.0.0_5"), linux, QStringLiteral("2.20.0"))
               << version(vr, QStringLiteral("2.22.0.2_1"), linux, QStringLiteral("2.22.0.2"));

    QJsonObject empty = fields(R"({
        "name": "empty_cpp", "topic": "base", "title": "Empty <b>C++</b>",
        "description": "An <b>empty</b> project.<script>alert(1)</script><a href=\"file:///etc\">x</a>",
        "card_image": "/images/320x180/empty_cpp.png", "images": [], "products": ["brenna"], "versions_count": 1,
        "is_empty_template": true })");
    empty.insert(
        QStringLiteral("versions"),
        QJsonArray { version(QStringLiteral("empty_cpp"), QStringLiteral("2.20.0.0_1"), linux,
                             QStringLiteral("2.20.0"), fields(R"({ "api": "gnumakecpp,cmakecpp",
                                                  "precision": "float" })")) });
    QJsonObject vrTemplate = fields(R"({
        "name": "vr", "topic": "vr", "title": "Virtual Reality",
        "description": "Head-mounted displays and controllers.",
        "card_image": "/images/320x180/vr.png", "images": [],
        "products": ["brenna", "caldrin"], "is_empty_template": false, "first_page": 2 })");
    // Counted from the array, 7 at present, so it follows when a version is added; the other two
    // templates state 1 by hand.
    vrTemplate.insert(QStringLiteral("versions_count"), vrVersions.size());
    vrTemplate.insert(QStringLiteral("versions"), vrVersions);
    // The only template without a description, and the only one offered for "caldrin" alone.
    QJsonObject uav = fields(R"({
        "name": "aviation_uav", "topic": "aviation", "title": "UAV", "description": "",
        "card_image": "/images/320x180/aviation_uav.png", "images": [], "products": ["caldrin"],
        "versions_count": 1,
        "is_empty_template": false })");
    uav.insert(QStringLiteral("versions"),
               QJsonArray { version(QStringLiteral("aviation_uav"), QStringLiteral("2.21.0.0_1"),
                                    linux, QStringLiteral("2.21.0")) });
    return { empty, vrTemplate, uav };
}

} // namespace

TemplateTest::TemplateTest()
{
    // From the start a folder dialog is cancelled rather than shown, since an open dialog would
    // leave the test waiting for a user.
    answerDialogs({});
}

TemplateTest::~TemplateTest()
{
    // The capture and the dialog hook go first. Then the presenter, which was given pointers to
    // the five objects released after it; the installation and the client, which supply the file
    // system, configuration and REST service, go last.
    stopCapture();
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    presenter_.reset();
    sdkProvider_.reset();
    sdkRegistry_.reset();
    provider_.reset();
    service_.reset();
    registry_.reset();
    installation_.reset();
    client_.reset();
}

bool TemplateTest::start()
{
    // Kept so it can be put back once the helpers below are built; Qt derives default settings and
    // data locations from this name.
    const QString organization = QCoreApplication::organizationName();
    TestSupport::keepLoopbackOffProxies();
    // The stand-in's own catalogue with the templates of these tests.
    QFile source(TestSupport::sourcePath(QStringLiteral("tools/devservice/fixture.json")));
    // A failure here or in the write below returns before a presenter exists. A service that does
    // not start is treated differently: the presenter is still built.
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QJsonObject fixture = QJsonDocument::fromJson(source.readAll()).object();
    // Replaces only this key; the rest of the fixture is served unchanged.
    fixture.insert(QStringLiteral("templates"), templates());
    const QString fixturePath = folders_.filePath(QStringLiteral("fixture.json"));
    QFile file(fixturePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(fixture).toJson()) <= 0)
        return false;
    // Closed to flush the text to disk before the service is pointed at it.
    file.close();

    client_ = std::make_unique<TestSupport::RestClient>(QUrl(), TestSupport::RestClient::NoBan);
    // The fixture has to be set before the service starts.
    client_->service().setFixture(fixturePath);
    const bool started = client_->start();
    installation_ = std::make_unique<TestSupport::Installation>(1);
    QCoreApplication::setOrganizationName(organization);
    // Null when the service did not start; the objects below are built all the same, and start()
    // reports false afterwards.
    Rest::IRestService* rest = started ? client_->rest() : nullptr;
    Fs::FileSystem* fs = installation_->fs.get();
    Cf::ConfigFile* config = installation_->config.get();
    registry_
        = std::make_unique<Pk::TemplateRegistry>(fs, config, QStringLiteral("templates/installed"));
    service_ = std::make_unique<Pk::TemplateService>(fs, config, rest);
    provider_ = std::make_unique<Pk::TemplateProvider>(rest);
    sdkRegistry_ = std::make_unique<Pk::SdkRegistry>(fs, config, QStringLiteral("sdk/installed"));
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(rest);
    presenter_ = std::make_unique<App::TemplatePresenter>(
        provider_.get(), service_.get(), registry_.get(), sdkProvider_.get(), sdkRegistry_.get());
    // Connected before initialize(), so an error raised there is logged too. Each entry reads
    // "title|message".
    connect(presenter_.get(), &App::TemplatePresenter::errorOccurred, this,
            [this](const QString& title, const QString& message) {
                errors_ << title + QLatin1Char('|') + message;
                emit changed();
            });
    presenter_->initialize();
    if (!started)
        return false;
    online_ = TestSupport::waitFor(sdkProvider_->fetch()).has_value();
    // refetch() stands first so that the templates are requested even when the SDK fetch failed.
    return refetch() && online_;
}

bool TemplateTest::refetch()
{
    // True only if a request was made and its result arrived; the call waits for it.
    const auto future = presenter_->fetchTemplates();
    return future && TestSupport::waitFor(future).has_value();
}

void TemplateTest::signOut()
{
    presenter_->reset();
}

bool TemplateTest::signIn(bool offline)
{
    presenter_->initialize();
    // Offline, this method asks for no catalogue and reports success at once.
    return offline || refetch();
}

QString TemplateTest::makeTemplateFolder(const QString& name, const QString& version,
                                         const QVariantMap& fields)
{
    // The counter goes up on every call, so the same name twice gives template-1-vr and
    // template-2-vr. addSdk() and newFolder() share it.
    const QString folder
        = folders_.filePath(QStringLiteral("template-%1-%2").arg(++folderCount_).arg(name));
    // The fallback serves only a missing key; a key present with an empty text stays empty.
    auto text = [&fields](const char* key, const QString& fallback) {
        return fields.value(QLatin1String(key), fallback).toString();
    };
    // Splits at commas and skips empty parts: "a,,b" gives a and b, and an empty text gives an
    // empty list.
    auto list = [&fields](const char* key, const QString& fallback) {
        return fields.value(QLatin1String(key), fallback)
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    FixtureSdk::TemplateOptions options;
    options.name = name;
    options.version = version;
    // Fixed, whatever system the tests run on.
    options.os = Utils::Linux;
    options.topic = text("topic", QStringLiteral("base"));
    options.title = text("title", name);
    options.description = text("description", QString());
    options.dependencies = list("dependency", QStringLiteral("2.20.0"));
    options.apis = list("api", QStringLiteral("csdnc"));
    options.precision = text("precision", QStringLiteral("double"));
    options.binaryTypes = list("binary_type", QStringLiteral("development"));
    options.plugins = list("plugins", QString());
    // Taken as a real list, unlike the comma-separated fields above.
    options.products
        = fields.value(QStringLiteral("products"), QStringList { QStringLiteral("brenna") })
              .toStringList();
    options.isEmptyTemplate = fields.value(QStringLiteral("empty")).toBool();
    options.cardImage = text("cardImage", QStringLiteral("card.png"));
    // The folder is only built, not registered; an empty result means the build failed.
    return FixtureSdk::buildTemplate(folder, options) ? folder : QString();
}

QString TemplateTest::addSdk(const QString& edition, const QString& version)
{
    FixtureSdk::Options options;
    options.version = version;
    // An unknown edition text falls back to Brenna, while the products list keeps the text as
    // given.
    options.edition = Pr::parseEdition(edition.toUtf8()).value_or(Pr::Edition::Brenna);
    options.products = QStringList { edition };
    const QString folder = folders_.filePath(
        QStringLiteral("sdk-%1-%2-%3").arg(++folderCount_).arg(edition, version));
    if (!FixtureSdk::build(folder, options))
        return {};
    // The id comes from the registry. An empty string stands for either failure, building the
    // folder or adding it.
    const Pk::Result<QByteArray> id = sdkRegistry_->add(folder);
    return id ? QString::fromUtf8(*id) : QString();
}

void TemplateTest::removeSdk(const QString& id)
{
    sdkRegistry_->remove(id.toUtf8());
}

QStringList TemplateTest::installedTemplateIds() const
{
    QStringList ids;
    for (const auto& entry : registry_->entries())
        ids << QString::fromUtf8(entry.package.second.id);
    // Sorted so that a comparison does not depend on the registry's order.
    ids.sort();
    return ids;
}

QVariantMap TemplateTest::configFields(const QVariant& value) const
{
    // A value of another type gives an empty map instead of a default configuration.
    if (!value.canConvert<Pr::Config>())
        return {};
    const Pr::Config config = value.value<Pr::Config>();
    QVariantList appTemplates;
    for (Pr::AppTemplate appTemplate : config.appTemplates)
        appTemplates << int(appTemplate);
    // Enumerations become ints and byte-array ids become strings, so that QML can compare them
    // with plain values.
    return {
        { QStringLiteral("id"), config.id },
        { QStringLiteral("name"), config.name },
        { QStringLiteral("path"), config.path },
        { QStringLiteral("templateInstallationPath"), config.templateInstallationPath },
        { QStringLiteral("templateId"), QString::fromUtf8(config.templateId) },
        { QStringLiteral("sdkId"), QString::fromUtf8(config.sdkId) },
        { QStringLiteral("binType"), int(config.binType) },
        { QStringLiteral("appApi"), int(config.appApi) },
        { QStringLiteral("precision"), int(config.precision) },
        { QStringLiteral("appTemplates"), appTemplates },
        { QStringLiteral("plugins"), config.plugins },
        { QStringLiteral("aiDocs"), config.aiDocs },
        { QStringLiteral("componentSystem"), config.componentSystem },
        { QStringLiteral("editorPlugin"), config.editorPlugin },
        { QStringLiteral("enginePlugin"), config.enginePlugin },
    };
}

QString TemplateTest::templatePath(const QString& id) const
{
    return registry_->find(id.toUtf8()).path;
}

bool TemplateTest::exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

QString TemplateTest::newFolder()
{
    const QString folder = folders_.filePath(QStringLiteral("folder-%1").arg(++folderCount_));
    // Returns an empty string if the folder cannot be made.
    return QDir().mkpath(folder) ? folder : QString();
}

QObject* TemplateTest::pluginModel(const QVariantList& rows)
{
    // Owned by the test object: the picker reads it and the test checks what it wrote.
    auto* model = new QStandardItemModel(this);
    // Views find roles by name, while the setData() calls below use the numbers, so both must
    // change together. The numbers lie above Qt::UserRole, which is 256; 260 is left out.
    model->setItemRoleNames({ { 257, "id" },
                              { 258, "info" },
                              { 259, "sectionName" },
                              { 261, "checked" },
                              { 262, "requiredPlugins" } });
    for (const QVariant& value : rows) {
        const QVariantMap row = value.toMap();
        auto* item = new QStandardItem;
        item->setData(row.value(QStringLiteral("id")).toString(), 257);
        item->setData(row.value(QStringLiteral("info")).toString(), 258);
        // The test's "section" is read as "sectionName" by the views, and "requires" as
        // "requiredPlugins".
        item->setData(row.value(QStringLiteral("section")).toString(), 259);
        item->setData(row.value(QStringLiteral("checked")).toBool(), 261);
        item->setData(row.value(QStringLiteral("requires")).toStringList(), 262);
        // The model takes ownership of the item.
        model->appendRow(item);
    }
    return model;
}

void TemplateTest::answerDialogs(const QString& path)
{
    // There is one hook for the process, so this replaces an earlier answer. It logs
    // "title|directory" before answering, so cancelled dialogs are listed too.
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [this, path](const QmlUtils::FileDialogWrapper& asking) -> std::optional<QString> {
            dialogs_ << asking.title() + QLatin1Char('|') + asking.directory();
            emit changed();
            if (path.isEmpty())
                return std::nullopt;
            return path;
        });
}

void TemplateTest::startCapture()
{
    // A second call keeps the running capture and the lines it already holds.
    if (capture_)
        return;
    // Accepts every line, not just warnings; takeWarnings() does the filtering.
    capture_ = std::make_unique<TestSupport::LogCapture>(
        [](const TestSupport::LogCapture::Line&) { return true; },
        TestSupport::LogCapture::PassEverything);
}

void TemplateTest::stopCapture()
{
    capture_.reset();
    // The count belongs to the capture just dropped. Left at 3, it would hide the first three
    // warnings of the next one.
    warningsTaken_ = 0;
}

QStringList TemplateTest::takeWarnings()
{
    if (!capture_)
        return {};
    QStringList taken;
    for (const TestSupport::LogCapture::Line& line : capture_->lines()) {
        if (TestSupport::LogCapture::isWarningOrCritical(line))
            taken << line.text;
    }
    // The capture is never emptied, so the full list is rebuilt and the part already handed out is
    // skipped: with five warnings and three taken, this returns the last two and remembers five.
    const QStringList fresh = taken.mid(warningsTaken_);
    warningsTaken_ = taken.size();
    return fresh;
}

void TemplateTest::reset()
{
    // Ids are copied first, because removing an entry while walking the registry's entries would
    // change what the loop runs over.
    QList<QByteArray> ids;
    for (const auto& entry : registry_->entries())
        ids << entry.package.second.id;
    for (const QByteArray& id : ids)
        registry_->remove(id);
    QList<QByteArray> sdks;
    for (const auto& entry : sdkRegistry_->entries())
        sdks << entry.package.id;
    for (const QByteArray& id : sdks)
        sdkRegistry_->remove(id);
    // Cleared after the removals, so errors they raise directly do not reach the next test. The
    // log capture keeps running.
    errors_.clear();
    dialogs_.clear();
    // Goes back to cancelling dialogs, whatever answer the last test had set.
    answerDialogs({});
    emit changed();
}
