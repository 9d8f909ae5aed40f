/*
 * Drives the real SDK presenter for the QML tests and records what it shows outwards: messages,
 * opened addresses and folder dialogs end in string lists that the tests read and that changed()
 * announces. The constructor redirects those outlets; start() then builds the client,
 * installation, registry, service, provider and presenter in the order they depend on each other,
 * so helpers that use the presenter or its model need it first. Cards come either from the
 * registry, through addSdk(), or straight from the model, through addInstallCard(), with tasks_
 * owning the fake tasks. reset() undoes both kinds between tests.
 */
#include "sdktest.h"

#include "app/sdk/PkSdkModel.h"
#include "app/sdk/SdkPresenter.h"
#include "base/ostype.h"
#include "fixturesdk.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "qmlutils/filedialogwrapper.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTest>

namespace {

// A package task that the test drives: its card shows the progress given.
class TestTask : public Pk::Task
{
public:
    using Pk::Task::Task;

    // The card reads a download as its first half, so 40 becomes 40000 of 50000, which is 80% of
    // the download and 40% of the card; 50 fills the download.
    Type type() const override { return Download; }
    // A download fills the first half of a card: the total is halved so the card shows `percent`.
    void show(double percent) { setProgress(qint64(percent * 1000), 50000); }
};

// An unknown key is no error: it gives Brenna, so a misspelt edition still makes a valid SDK.
Pr::Edition editionOf(const QString& key)
{
    return Pr::parseEdition(key.toUtf8()).value_or(Pr::Edition::Brenna);
}

Pr::SdkType typeOf(const QString& key)
{
    return Pr::parseSdkType(key.toUtf8()).value_or(Pr::SdkType::Bin);
}

const char* const schemes[] = { "file", "http", "https" };

} // namespace

// Both texts go in by one arg() call, so a %1 or %2 inside a title or message stays as it is.
// onMessage is called without a check and must be set before the presenter shows something.
void RecordingNotifier::showInfo(const QString& title, const QString& message)
{
    onMessage(QStringLiteral("info|%1|%2").arg(title, message));
}

void RecordingNotifier::showSuccess(const QString& title, const QString& message)
{
    onMessage(QStringLiteral("success|%1|%2").arg(title, message));
}

void RecordingNotifier::showWarning(const QString& title, const QString& message)
{
    onMessage(QStringLiteral("warning|%1|%2").arg(title, message));
}

void RecordingNotifier::showError(const QString& title, const QString& message)
{
    onMessage(QStringLiteral("error|%1|%2").arg(title, message));
}

SdkTest::SdkTest()
{
    notifier_.onMessage = [this](const QString& message) {
        messages_ << message;
        emit changed();
    };
    // Qt calls the handler by the slot's name, so openUrl must stay an invokable slot under that
    // name.
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");

    // The samples-pack list's roles: id, version, name, title, desc, sizes.
    samplesPacks_.setItemRoleNames({ { 257, "id" },
                                     { 258, "version" },
                                     { 265, "name" },
                                     { 266, "title" },
                                     { 267, "desc" },
                                     { 268, "sizeToDownload" },
                                     { 269, "sizeOnDisk" } });
    // The role numbers below must match the map above, or a delegate finds no value. The sizes are
    // 1 MiB to download and 4 MiB on disk; appendRow() hands the item to the model.
    auto* pack = new QStandardItem;
    pack->setData(QByteArray("samples_pack_cpp2.20.0linux"), 257);
    pack->setData(QStringLiteral("2.20.0"), 258);
    pack->setData(QStringLiteral("cpp"), 265);
    pack->setData(QStringLiteral("C++ Samples"), 266);
    pack->setData(QStringLiteral("Sample projects in C++"), 267);
    pack->setData(qulonglong(1024 * 1024), 268);
    pack->setData(qulonglong(4 * 1024 * 1024), 269);
    samplesPacks_.appendRow(pack);

    answerDialogs();
}

// Hooks and handlers that point here go first. The presenter goes before the tasks its model may
// still point to, and then each object before those it was built from.
SdkTest::~SdkTest()
{
    stopCapture();
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    presenter_.reset();
    qDeleteAll(tasks_);
    provider_.reset();
    service_.reset();
    registry_.reset();
    installation_.reset();
    client_.reset();
}

bool SdkTest::start()
{
    // Put back below once the Installation exists, so that settings which go by the organization
    // name still find the runner's.
    const QString organization = QCoreApplication::organizationName();
    TestSupport::keepLoopbackOffProxies();
    client_ = std::make_unique<TestSupport::RestClient>(QUrl(), TestSupport::RestClient::NoBan);
    const bool started = client_->start();
    // The presenter's own settings file and data folder; the window's settings stay apart.
    installation_ = std::make_unique<TestSupport::Installation>(1);
    QCoreApplication::setOrganizationName(organization);
    Rest::IRestService* rest = started ? client_->rest() : nullptr;
    registry_ = std::make_unique<Pk::SdkRegistry>(
        installation_->fs.get(), installation_->config.get(), QStringLiteral("sdk/installed"));
    service_ = std::make_unique<Pk::SdkService>(installation_->fs.get(),
                                                installation_->config.get(), rest);
    provider_ = std::make_unique<Pk::SdkProvider>(rest);
    presenter_ = std::make_unique<App::SdkPresenter>(installation_->config.get(), provider_.get(),
                                                     service_.get(), registry_.get(), &notifier_);
    if (!started)
        return false;
    online_ = TestSupport::waitFor(presenter_->fetchSdks()).has_value();
    TestSupport::waitFor(presenter_->fetchRevokedSdks());
    return online_;
}

App::Private::PkSdkModel* SdkTest::model() const
{
    return static_cast<App::Private::PkSdkModel*>(presenter_->packageModel());
}

QString SdkTest::makeSdkFolder(const QString& edition, const QString& version, const QString& type,
                               const QString& os)
{
    FixtureSdk::Options options;
    options.version = version;
    options.edition = editionOf(edition);
    options.type = typeOf(type);
    options.os = os == QLatin1String("windows") ? Utils::Win : Utils::Linux;
    const QString folder = folders_.filePath(
        QStringLiteral("sdk-%1-%2-%3").arg(++folderCount_).arg(edition, version));
    if (!FixtureSdk::build(folder, options))
        return {};
    if (options.os == Utils::Win) {
        // The fixture's manifest names Linux whatever the files are: a Windows SDK's names
        // Windows.
        QFile manifest(folder + QStringLiteral("/manifest"));
        if (!manifest.open(QIODevice::ReadWrite))
            return {};
        QByteArray text = manifest.readAll();
        // Only the os element and values that end in _linux change: sdk_x_linux< becomes
        // sdk_x_windows<, while linux elsewhere in the text stays.
        text.replace("<os>linux</os>", "<os>windows</os>").replace("_linux<", "_windows<");
        // Cutting the file to zero also moves the position back to its start, where the new text
        // has to begin.
        manifest.resize(0);
        manifest.write(text);
    }
    return folder;
}

QString SdkTest::addSdk(const QString& edition, const QString& version, const QString& type)
{
    const QString folder = makeSdkFolder(edition, version, type);
    const Pk::Result<QByteArray> id = registry_->add(folder);
    return id ? QString::fromUtf8(*id) : QString();
}

void SdkTest::removeSdk(const QString& id)
{
    registry_->remove(id.toUtf8());
}

// Sorted so that tests can compare the list whatever the registry's order. It is a copy, which
// lets reset() remove entries while it walks it.
QStringList SdkTest::installedSdkIds() const
{
    QStringList ids;
    for (const auto& entry : registry_->entries())
        ids << QString::fromUtf8(entry.package.id);
    ids.sort();
    return ids;
}

QString SdkTest::sdkPath(const QString& id) const
{
    return registry_->find(id.toUtf8()).path;
}

bool SdkTest::exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

QString SdkTest::newFolder()
{
    const QString folder = folders_.filePath(QStringLiteral("folder-%1").arg(++folderCount_));
    QDir().mkpath(folder);
    return folder;
}

void SdkTest::holdDownloads(bool hold)
{
    if (!online_)
        return;
    if (hold)
        client_->service().fault(QJsonObject { { QStringLiteral("stall"), true } });
    else
        client_->service().reset();
}

// Counted per SDK so that acquires and releases stay paired: after two calls with true and one
// with false, one use is left, which reset() gives back. A false without an earlier true does
// nothing.
void SdkTest::setInUse(const QString& id, bool inUse)
{
    if (inUse) {
        presenter_->acquireSdkUse(id.toUtf8());
        ++uses_[id];
    } else if (uses_.value(id) > 0) {
        presenter_->releaseSdkUse(id.toUtf8());
        --uses_[id];
    }
}

Pk::Task* SdkTest::taskFor(const QString& id, double percent)
{
    // A reference into the hash, so the assignment below also stores the new task. A later call
    // for the same id finds it and only moves its progress; the casts hold because only TestTask
    // objects get in here.
    Pk::Task*& task = tasks_[id];
    if (!task)
        task = new TestTask(id.toUtf8(), id);
    static_cast<TestTask*>(task)->show(percent);
    return task;
}

void SdkTest::setBusy(const QString& id, bool busy, double percent)
{
    const QByteArray key = id.toUtf8();
    if (busy) {
        model()->block(key);
        Pk::Task* task = taskFor(id, 0);
        model()->setTask(key, task);
        static_cast<TestTask*>(task)->show(percent);
    } else {
        // The model lets go of the task before it is deleted, or it would keep a dangling pointer.
        // For an id without a task take() gives null, and deleting that does nothing.
        model()->setTask(key, nullptr);
        model()->unblock(key);
        delete tasks_.take(id);
    }
}

QString SdkTest::addInstallCard(const QString& edition, const QString& version, double percent)
{
    Pk::Sdk sdk;
    sdk.edition = editionOf(edition);
    sdk.type = Pr::SdkType::Bin;
    // Taken from the parsed edition, not from the argument, so the id fits the edition used after
    // a fallback. With key brenna and version 2.20.0 the id is sdk_brenna_bin_linux-2.20.0.
    const QByteArray editionKey = Pr::editionKey(sdk.edition).toUtf8();
    sdk.internalId = "sdk_" + editionKey + "_bin_linux";
    sdk.version = version.toUtf8();
    sdk.id = sdk.internalId + '-' + sdk.version;
    sdk.resource = "sdk";
    sdk.editionId = editionKey + "-bin";
    sdk.name = Pk::sdkDisplayName("bin", editionKey);
    sdk.osType = Utils::Linux;
    const QString id = QString::fromUtf8(sdk.id);
    Pk::Task* task = taskFor(id, 0);
    model()->addInstallItem(sdk, task);
    static_cast<TestTask*>(task)->show(percent);
    return id;
}

// Takes the whole record from the card, changes one field and writes it back, so the other fields
// stay. An id without a card is ignored.
void SdkTest::setCardName(const QString& id, const QString& name)
{
    const int row = model()->indexOf(id.toUtf8());
    if (row < 0)
        return;
    Pk::Sdk sdk = model()->index(row, 0).data(App::Private::PkSdkModel::SdkRole).value<Pk::Sdk>();
    sdk.name = name;
    model()->updateSdk(id.toUtf8(), sdk);
}

void SdkTest::setCardVersion(const QString& id, const QString& version)
{
    const int row = model()->indexOf(id.toUtf8());
    if (row < 0)
        return;
    Pk::Sdk sdk = model()->index(row, 0).data(App::Private::PkSdkModel::SdkRole).value<Pk::Sdk>();
    sdk.version = version.toUtf8();
    model()->updateSdk(id.toUtf8(), sdk);
}

// The hook reads the answer when a dialog opens, so it holds for each later dialog until the next
// call or reset().
void SdkTest::answerDialogs(const QString& path)
{
    dialogAnswer_ = path;
}

void SdkTest::startCapture()
{
    if (capture_)
        return;
    capture_ = std::make_unique<TestSupport::LogCapture>(
        [](const TestSupport::LogCapture::Line&) { return true; },
        TestSupport::LogCapture::PassEverything);
}

// The counters are positions in the capture's lines, so they go back to zero with it; otherwise
// the next capture's first lines would be skipped.
void SdkTest::stopCapture()
{
    capture_.reset();
    warningsTaken_ = 0;
    logsTaken_ = 0;
}

// Each call filters the capture's lines anew and skips those handed out before: after three
// warnings the count is 3, and with two more the next call returns those two.
QStringList SdkTest::takeWarnings()
{
    if (!capture_)
        return {};
    QStringList taken;
    for (const TestSupport::LogCapture::Line& line : capture_->lines()) {
        if (TestSupport::LogCapture::isWarningOrCritical(line))
            taken << line.text;
    }
    const QStringList fresh = taken.mid(warningsTaken_);
    warningsTaken_ = taken.size();
    return fresh;
}

QStringList SdkTest::takeLogs()
{
    if (!capture_)
        return {};
    QStringList taken;
    for (const TestSupport::LogCapture::Line& line : capture_->lines()) {
        if (line.type == QtDebugMsg || line.type == QtInfoMsg)
            taken << line.text;
    }
    const QStringList fresh = taken.mid(logsTaken_);
    logsTaken_ = taken.size();
    return fresh;
}

// A test never shows a real dialog: the hook answers every one. The window stand-ins' reset
// takes hooks away, so every reset puts it back.
void SdkTest::answerDialogs()
{
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [this](const QmlUtils::FileDialogWrapper& dialog) -> std::optional<QString> {
            dialogs_ << QStringLiteral("%1|%2|%3")
                            .arg(dialog.title(), dialog.directory(),
                                 dialog.selectDirectory() ? QStringLiteral("true")
                                                          : QStringLiteral("false"));
            emit changed();
            if (dialogAnswer_.isEmpty())
                return std::nullopt;
            return dialogAnswer_;
        });
}

void SdkTest::reset()
{
    // What a test left queued is cancelled, and gone before the next test starts; a held
    // download is let go only then, so that it cannot finish after all.
    QByteArrayList queued;
    // The ids are copied first because cancelling changes the queue.
    for (const Pk::Task* task : service_->queue())
        queued << task->id();
    for (const QByteArray& id : qAsConst(queued))
        service_->cancel(id);
    // Events run for up to ten seconds until the queue is empty. After that the reset goes on with
    // a warning.
    if (!QTest::qWaitFor([this] { return service_->queue().isEmpty(); }, 10000))
        qWarning("Package tasks outlived the test: %d", int(service_->queue().size()));
    holdDownloads(false);
    // The model drops its pointers here, before qDeleteAll() below frees the tasks.
    for (const QString& id : tasks_.keys()) {
        model()->setTask(id.toUtf8(), nullptr);
        model()->unblock(id.toUtf8());
    }
    // Install cards are not registered: they go by the model.
    for (int row = model()->rowCount() - 1; row >= 0; --row) {
        // Rows are walked from the last to the first, so removing one does not shift those still
        // to come.
        const QModelIndex index = model()->index(row, 0);
        if (index.data(App::Private::PkSdkModel::StateRole).toString() == QLatin1String("Install"))
            model()->removeSdk(index.data(App::IdRole).toByteArray());
    }
    qDeleteAll(tasks_);
    tasks_.clear();
    for (auto it = uses_.cbegin(); it != uses_.cend(); ++it) {
        for (int i = 0; i < it.value(); ++i)
            presenter_->releaseSdkUse(it.key().toUtf8());
    }
    uses_.clear();
    // The folders go too: an install of the same SDK in a later test would find its folder
    // taken.
    for (const QString& id : installedSdkIds()) {
        // Read first, while the SDK is still registered and its path can be looked up.
        const QString path = sdkPath(id);
        registry_->remove(id.toUtf8());
        QDir(path).removeRecursively();
    }
    messages_.clear();
    openedUrls_.clear();
    dialogs_.clear();
    dialogAnswer_.clear();
    answerDialogs();
    emit changed();
}

bool SdkTest::fetchLatestSdk()
{
    return online_ && TestSupport::waitFor(presenter_->fetchLatestSdk()).has_value();
}

void SdkTest::forgetSeenVersions()
{
    installation_->config->remove(QStringLiteral("sdk/last_seen_version"));
    installation_->config->remove(QStringLiteral("sdk/last_announced_version"));
}

// Called by QDesktopServices in place of the system's handler, so no browser or file manager
// opens.
void SdkTest::openUrl(const QUrl& url)
{
    openedUrls_ << url.toString();
    emit changed();
}
