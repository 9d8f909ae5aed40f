#include "windowstandins.h"

#include "app/project/private/ProjectModel.h"
#include "cataloguestandins.h"
#include "samplespackstandin.h"

#include "app/queue/QueuePresenter.h"
#include "app/sample/SamplePresenter.h"
#include "app/sdk/PkSdkModel.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "application.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "qmlengine.h"
#include "qmltypes.h"
#include "qmlutils/filedialogwrapper.h"
#include "qmlutils/tintediconprovider.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "utils/richtext.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

#include <utility>
#include <vector>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initStandInResources()
{
    // Resources linked from a static library are not registered by themselves, so this is called
    // explicitly.
    Q_INIT_RESOURCE(windowfakes);
}

WindowTest::WindowTest(Cf::AppSettings* settings, Fs::FileSystem* fs)
    : settings_(settings)
    , fs_(fs)
    // Warnings and errors of the views are collected; every test checks none came.
    , warnings_(&TestSupport::LogCapture::isWarningOrCritical,
                TestSupport::LogCapture::PassEverything)
{
    // Qt calls the handler by its name, so openUrl must stay a slot that takes a QUrl. Links with
    // these three schemes then end up in openedUrls_ instead of starting a browser.
    for (const char* scheme : { "http", "https", "file" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

WindowTest::~WindowTest()
{
    // The dialog hook captures this object and outlives it unless cleared; the same goes for the
    // URL handlers below.
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    for (const char* scheme : { "http", "https", "file" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Clears the logs, the dialog hook, the SDK models and the project rows. Stored settings, the
// layout direction and the collected warnings stay as they are.
void WindowTest::reset()
{
    openedUrls_.clear();
    dialogs_.clear();
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    // Deleted at once, not on the next pass of the event loop, so no view may still be using one
    // of these models from C++.
    qDeleteAll(sdkModels_);
    sdkModels_.clear();
    if (projects_)
        projects_->clear();
    emit changed();
}

QObject* WindowTest::keyValueModel(const QStringList& keys, const QStringList& values)
{
    std::vector<std::pair<QString, QString>> pairs;
    // The keys set the length: keys a, b with the single value x give (a, x) and (b, empty), and
    // surplus values are dropped.
    for (int i = 0; i < keys.size(); ++i)
        pairs.emplace_back(keys.at(i), values.value(i));
    // The parent also keeps the QML engine from claiming and collecting the returned object.
    return new QtExtras::KeyValueModel<QString, QString>(pairs, this);
}

QObject* WindowTest::sdkModel(const QVariantList& rows)
{
    auto* model = new App::Private::PkSdkModel(this);
    // Listed so that reset() can delete it; key-value models are not listed and live as long as
    // this object.
    sdkModels_ << model;
    for (const QVariant& row : rows) {
        const QVariantMap values = row.toMap();
        const Pk::Sdk sdk = sdkRecord(values).value<Pk::Sdk>();
        // A row being installed becomes a download item and skips the rest, so its "isDefault" has
        // no effect.
        if (values.value(QStringLiteral("installing")).toBool()) {
            model->addInstallItem(sdk, nullptr);
            continue;
        }
        // Added before setDefault(), which refers to the row by its id.
        model->addSdk(sdk);
        if (values.value(QStringLiteral("isDefault")).toBool())
            model->setDefault(sdk.id);
    }
    return model;
}

QVariant WindowTest::sdkRecord(const QVariantMap& row) const
{
    Pk::Sdk sdk;
    sdk.id = row.value(QStringLiteral("id")).toString().toUtf8();
    sdk.name = row.value(QStringLiteral("name")).toString();
    sdk.version = row.value(QStringLiteral("version")).toString().toUtf8();
    sdk.editionId = row.value(QStringLiteral("editionId")).toString().toUtf8();
    // A missing or non-numeric value gives 0, and the cast keeps the low 16 bits, so 65537 would
    // become 1.
    sdk.internalVersion = quint16(row.value(QStringLiteral("internalVersion")).toUInt());
    sdk.type
        = row.value(QStringLiteral("editor")).toBool() ? Pr::SdkType::BinEditor : Pr::SdkType::Bin;
    return QVariant::fromValue(sdk);
}

void WindowTest::answerFolderDialogs(const QString& path)
{
    // The hook stays in place for every later dialog until it is replaced or reset. The question
    // is logged before the answer is chosen, so cancelled dialogs are listed too.
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [this, path](const QmlUtils::FileDialogWrapper& asking) -> std::optional<QString> {
            dialogs_ << QVariantMap { { QStringLiteral("title"), asking.title() },
                                      { QStringLiteral("directory"), asking.directory() },
                                      { QStringLiteral("selectDirectory"),
                                        asking.selectDirectory() } };
            emit changed();
            if (path.isEmpty())
                return std::nullopt;
            return path;
        });
}

QString WindowTest::storedLanguage() const
{
    return settings_->language();
}

void WindowTest::setStoredLanguage(const QString& code)
{
    settings_->setLanguage(code);
}

QSize WindowTest::storedResolution() const
{
    return settings_->resolution();
}

QString WindowTest::storedPreset() const
{
    return Pr::resolutionPresetKey(settings_->resolutionPreset());
}

void WindowTest::setStoredResolution(int width, int height)
{
    settings_->setResolution(QSize(width, height));
}

QString WindowTest::dataPath() const
{
    return fs_->dataPath();
}

void WindowTest::setLayoutDirection(int direction)
{
    // Applies to the whole application; a test that changes it has to set it back.
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
}

QStringList WindowTest::takeWarnings()
{
    // Copied before the clear, so each warning is handed out once.
    const QStringList taken = warnings_.texts();
    warnings_.clear();
    return taken;
}

QVariantList WindowTest::childrenNamed(QObject* parent, const QString& objectName) const
{
    QVariantList found;
    if (!parent)
        return found;
    // The search goes through all levels below the parent, not only its direct children.
    for (QObject* child : parent->findChildren<QObject*>(objectName))
        found << QVariant::fromValue(child);
    return found;
}

QString WindowTest::uniqueFileName(const QString& folder, const QString& base) const
{
    return App::uniqueFileName(base, QDir(folder));
}

QString WindowTest::sanitizeRichText(const QString& text) const
{
    return Utils::sanitizeRichText(text);
}

void WindowTest::openUrl(const QUrl& url)
{
    openedUrls_ << url.toString();
    emit changed();
}

QueueTestEntry::QueueTestEntry(QueueTest* queue, const QString& name, int category, int actions,
                               qint64 diskSpaceUsage)
    : App::ITaskAdapter(queue)
    , queue_(queue)
    , name_(name)
    , category_(Category(category))
    , actions_(Actions(actions))
{
    setDiskSpaceUsage(diskSpaceUsage);
}

// Pausing and resuming only log the call; a test that wants the buttons to change calls
// setActions() itself.
void QueueTestEntry::pause()
{
    queue_->record(QStringLiteral("pause ") + name_);
}

void QueueTestEntry::resume()
{
    queue_->record(QStringLiteral("resume ") + name_);
}

void QueueTestEntry::stop()
{
    queue_->record(QStringLiteral("stop ") + name_);
    // The entry is still alive when this returns, because remove() defers the deletion.
    queue_->remove(this);
}

void QueueTestEntry::setProgress(double current, double total)
{
    // QML numbers arrive as doubles; the cast drops the fraction, so 10.7 becomes 10.
    App::ITaskAdapter::setProgress(qint64(current), qint64(total));
}

void QueueTestEntry::setError(int error)
{
    App::ITaskAdapter::setError(error);
}

void QueueTestEntry::setErrorText(const QString& text)
{
    App::ITaskAdapter::setErrorText(text);
}

void QueueTestEntry::setActions(int actions)
{
    // Stored before the state moves, so whoever reads the actions on that change gets the new
    // ones. Adding one makes the state differ from its previous value.
    actions_ = Actions(actions);
    // The state only tells the views when to read the actions again.
    setState(state() + 1);
}

QueueTest::QueueTest() = default;

QObject* QueueTest::add(int category, const QString& name, double current, double total,
                        int actions, int error, double diskSpaceUsage)
{
    auto* entry = new QueueTestEntry(this, name, category, actions, qint64(diskSpaceUsage));
    // Progress and error are set before the signal, so receivers meet a complete entry.
    entry->setProgress(current, total);
    entry->setError(error);
    entries_ << entry;
    emit enqueued(entry);
    return entry;
}

void QueueTest::remove(QObject* entry)
{
    auto* own = qobject_cast<QueueTestEntry*>(entry);
    // A null, foreign or already removed entry stops here, so none is deleted or announced twice.
    if (!own || !entries_.removeOne(own))
        return;
    // As the real adapters do: the receivers still see a live entry.
    own->deleteLater();
    emit dequeued(own);
}

void QueueTest::removeAll()
{
    // Each remove() shortens the list by one, which ends the loop.
    while (!entries_.isEmpty())
        remove(entries_.constLast());
}

void QueueTest::reset()
{
    removeAll();
    calls_.clear();
    emit changed();
}

void QueueTest::record(const QString& call)
{
    calls_ << call;
    emit changed();
}

namespace {

// Every engine shares these objects, which stay ours.
template<typename T> void registerShared(const char* uri, const char* name, T* object)
{
    qmlRegisterSingletonType<T>(uri, 1, 0, name, [object](QQmlEngine* engine, QJSEngine*) {
        // Without this an engine could delete the object on its way out, leaving the other engines
        // and its owner with a dangling pointer.
        engine->setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    });
}

} // namespace

// Members are built in the order the class declares them: the configuration first, since the file
// system and settings take its pointer.
WindowStandIns::WindowStandIns()
    : config_(std::make_unique<Cf::ConfigFile>())
    , fs_(std::make_unique<Fs::FileSystem>(config_.get()))
    , settings_(std::make_unique<Cf::AppSettings>(config_.get()))
    , presenter_(std::make_unique<App::SettingsPresenter>(fs_.get(), settings_.get(), nullptr))
    , test_(std::make_unique<WindowTest>(settings_.get(), fs_.get()))
    , queue_(std::make_unique<App::QueuePresenter>())
    , projects_(std::make_unique<App::Private::ProjectModel>())
    , queueTest_(new QueueTest)
    , addons_(std::make_unique<CatalogueStandIn>(CatalogueStandIn::Addons))
    , assets_(std::make_unique<CatalogueStandIn>(CatalogueStandIn::Assets))
    , demos_(std::make_unique<CatalogueStandIn>(CatalogueStandIn::Demos))
    , docs_(std::make_unique<DocStandIn>())
    , tools_(std::make_unique<ToolsStandIn>())
    , samples_(std::make_unique<SampleTest>(fs_.get(), config_.get(), presenter_.get()))
    , samplesPack_(std::make_unique<SamplesPackStandIn>())
{
    queue_->addAdapter(queueTest_);
    // The project model is built after the test object, so it is handed over here.
    test_->setProjectModel(projects_.get());
}

WindowStandIns::~WindowStandIns()
{
    // Users go before what they point to. Default destruction would take the project model before
    // the test object that holds its pointer.
    samplesPack_.reset();
    samples_.reset();
    tools_.reset();
    docs_.reset();
    demos_.reset();
    assets_.reset();
    addons_.reset();
    queue_.reset();
    test_.reset();
    projects_.reset();
    presenter_.reset();
    settings_.reset();
    fs_.reset();
    config_.reset();
}

void WindowTest::addProject(const QString& id, const QString& name)
{
    Pr::Project project;
    project.settings.name = name;
    // Only the entry for the system the test runs on gets an SDK id.
    project.osSdk(Utils::Host::osType()).sdk.id = QStringLiteral("sdk");
    projects_->addProject(id, project, fs_->dataPath(), true);
}

void WindowStandIns::registerTypes(SdkPresenter sdk)
{
    initStandInResources();
    App::registerQmlTypes();
    // As the program does before its window loads: text widths depend on these.
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& name : fonts.entryList({ QStringLiteral("*.ttf") }))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    // Qt Quick Controls reads the style when it is first loaded, so this has to come before any
    // view.
    QQuickStyle::setStyle(App::qmlStyle());
    QQuickStyle::setFallbackStyle(App::qmlFallbackStyle());
    const char* uri = "com.corvane.quillane";
    registerShared(uri, "Settings", presenter_.get());
    registerShared(uri, "Fs", fs_.get());
    registerShared(uri, "ProjectModel", projects_.get());
    // Singletons given by URL are created anew in each engine, so their state is not shared as
    // that of the C++ objects is.
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/App.qml")), uri, 1, 0, "App");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Session.qml")), uri, 1, 0,
                             "Session");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Rest.qml")), uri, 1, 0, "Rest");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Navigation.qml")), uri, 1, 0,
                             "Navigation");
    // Without it, the views must read "no SDK presenter" as "no SDK".
    if (sdk == WithSdk)
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Sdk.qml")), uri, 1, 0,
                                 "Sdk");
    registerShared(uri, "Addon", addons_.get());
    registerShared(uri, "Asset", assets_.get());
    registerShared(uri, "Demo", demos_.get());
    registerShared(uri, "Doc", docs_.get());
    registerShared(uri, "Tools", tools_.get());
    registerShared(uri, "Sample", samples_->presenter());
    registerShared("Quillane.WindowTest", "SampleTest", samples_.get());
    // The real task queue, fed by the test's entries.
    registerShared(uri, "TaskQueue", queue_.get());
    registerShared("Quillane.WindowTest", "WindowTest", test_.get());
    // A creatable type, not a singleton, because a QML file has to extend it.
    qmlRegisterType<SdkStandInBase>("Quillane.WindowTest", 1, 0, "SdkStandInBase");
    registerShared("Quillane.WindowTest", "QueueTest", queueTest_);
}

void WindowStandIns::registerSamplesPack()
{
    registerShared("com.corvane.quillane", "SamplesPack", samplesPack_.get());
}

void WindowStandIns::prepareEngine(QQmlEngine& engine)
{
    const QStringList paths = App::qmlImportPaths();
    // addImportPath() puts each path in front of the earlier ones. For A, B the loop adds B, then
    // A, and the engine searches A first.
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        engine.addImportPath(*it);
    QmlUtils::addImageProviders(engine);
}
