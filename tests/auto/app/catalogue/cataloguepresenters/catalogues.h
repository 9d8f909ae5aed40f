#pragma once

// One installation per catalogue page (add-ons, assets, demos, documentation, tools) with its
// registry, service and presenter, and the same page driven through its QML names, so that the
// shared cases run over every kind and each kind's own cases stay short.

#include "app/addon/AddonPresenter.h"
#include "app/addon/PkAddonModel.h"
#include "app/asset/AssetPresenter.h"
#include "app/asset/PkAssetModel.h"
#include "app/demo/DemoPresenter.h"
#include "app/demo/PkDemoModel.h"
#include "app/doc/DocPresenter.h"
#include "app/tools/ToolsModel.h"
#include "app/tools/ToolsPresenter.h"
#include "appenums.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "navigation/navigationservice.h"
#include "notify/messagenotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/packageprovider.h"
#include "testsupport/catalogue.h"
#include "testsupport/cataloguesetup.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/models.h"
#include "testsupport/packageservices.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QJsonObject>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Catalogues {

// A fixture package's options: the name, version and title a test gives, made for this host.
template<class Options>
Options named(const QString& name, const QString& version, const QString& title)
{
    Options options;
    options.name = name;
    options.version = version;
    options.title = title;
    options.os = Utils::Linux;
    return options;
}

template<typename T> std::optional<Pk::Error> errorOf(const Pk::Result<T>& result)
{
    if (result)
        return std::nullopt;
    return result.error();
}

// A page as the views see it: the presenter's invokables and signals by name, its list by role
// name, and the service and registry under it.
class Page
{
public:
    virtual ~Page() = default;

    virtual QObject* presenterObject() = 0;
    virtual QAbstractItemModel* model() const = 0;
    virtual Pk::PackageService& packageService() = 0;
    // A provider on the test's client.
    virtual void setProvider() = 0;
    // Waits for the fetch; its error when it failed.
    virtual std::optional<Pk::Error> fetchError() = 0;
    virtual void reset() = 0;
    virtual bool registered(const QByteArray& id) const = 0;
    virtual QString folderOf(const QByteArray& id) const = 0;
    virtual QList<QByteArray> installedIds() const = 0;
    // A package titled so, placed in the data folder by hand and registered; its id.
    virtual QByteArray installByHand(const QString& title) = 0;
    // A package made for that SDK version, placed by hand and registered; its id.
    virtual QByteArray installForVersion(const QString&) { return {}; }
    virtual QSignalSpy& messageSpy() = 0;

    bool fetch() { return !fetchError(); }
    bool signIn()
    {
        setProvider();
        return fetch();
    }
    bool hasSignals() const { return presenterMethod("blocked(QByteArray)") >= 0; }
    // The tools page asks the registry and the service; the others have invokables for them.
    bool isInstalled(const QByteArray& id)
    {
        if (presenterMethod("isInstalled(QVariant)") < 0)
            return registered(id);
        return ask("isInstalled", id);
    }
    bool isBlocked(const QByteArray& id)
    {
        if (presenterMethod("isBlocked(QVariant)") < 0)
            return packageService().isQueued(id);
        return ask("isBlocked", id);
    }
    void install(const QByteArray& id) { call("install", id); }
    void uninstall(const QByteArray& id) { call("uninstall", id); }
    // The documentation opens its help file, the others their folder.
    void open(const QByteArray& id)
    {
        call(presenterMethod("open(QVariant)") >= 0 ? "open" : "openFolderById", id);
    }
    // The row's value of the role of that name; invalid when the model has no such role or row.
    QVariant roleNamed(const QByteArray& id, const QByteArray& name) const
    {
        const int role = model()->roleNames().key(name, -1);
        if (role < 0)
            return {};
        return TestSupport::dataOfKey(*model(), App::IdRole, id, role);
    }
    bool hasRole(const QByteArray& name) const { return model()->roleNames().key(name, -1) >= 0; }
    // Every row's values of every role, in row order.
    QStringList snapshot() const
    {
        QStringList rows;
        const QHash<int, QByteArray> names = model()->roleNames();
        for (int row = 0; row < model()->rowCount(); ++row) {
            QStringList values;
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                values << QString::fromLatin1(it.value()) + QLatin1Char('=')
                        + model()->index(row, 0).data(it.key()).toString();
            values.sort();
            rows << values.join(QLatin1Char(' '));
        }
        return rows;
    }
    QList<QByteArray> cardIds() const
    {
        return TestSupport::byteArrayColumn(*model(), App::IdRole);
    }

private:
    int presenterMethod(const char* signature) const
    {
        QObject* object = const_cast<Page*>(this)->presenterObject();
        return object->metaObject()->indexOfMethod(signature);
    }
    void call(const char* name, const QByteArray& id)
    {
        QVERIFY2(QMetaObject::invokeMethod(presenterObject(), name, Q_ARG(QVariant, id)), name);
    }
    bool ask(const char* name, const QByteArray& id)
    {
        bool answer = false;
        const bool called = QMetaObject::invokeMethod(
            presenterObject(), name, Q_RETURN_ARG(bool, answer), Q_ARG(QVariant, id));
        [&] { QVERIFY2(called, name); }();
        return answer;
    }
};

// The pages of the kinds built on TestSupport::CatalogueSetup.
template<typename Registry, typename Service, typename Presenter, typename Provider>
class SetupPage : public TestSupport::CatalogueSetup<Registry, Service, Presenter>, public Page
{
public:
    using Base = TestSupport::CatalogueSetup<Registry, Service, Presenter>;
    using Base::Base;

    QObject* presenterObject() override { return &this->Base::presenter; }
    Pk::PackageService& packageService() override { return this->Base::service; }
    void setProvider() override { this->Base::presenter.setProvider(new Provider(this->rest_)); }
    void reset() override { this->Base::presenter.reset(); }
    bool registered(const QByteArray& id) const override { return this->registry.contains(id); }
    QString folderOf(const QByteArray& id) const override { return this->registry.find(id).path; }
    QList<QByteArray> installedIds() const override
    {
        QList<QByteArray> ids = this->registry.entries().keys();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    QSignalSpy& messageSpy() override { return this->Base::messages; }
    // The tools page names its list "model", the others "packageModel".
    QAbstractItemModel* model() const override
    {
        if constexpr (std::is_base_of_v<App::CataloguePresenter, Presenter>)
            return this->Base::presenter.packageModel();
        else
            return this->Base::presenter.model();
    }

protected:
    // The package in folder, registered; its id, or nothing.
    QByteArray registerFolder(const QString& folder)
    {
        const Pk::Result<QByteArray> id = this->registry.add(folder);
        return id ? *id : QByteArray();
    }
};

// One installation with the add-on services and the presenter on them.
class AddonSetup
    : public SetupPage<Pk::AddonRegistry, Pk::AddonService, App::AddonPresenter, Pk::AddonProvider>
{
public:
    using Roles = App::Private::PkAddonModel::Roles;

    AddonSetup(int number, Rest::IRestService* rest)
        : SetupPage(number, rest, QStringLiteral("addon/installed"))
    {
    }

    // An add-on placed in the data folder by hand, registered.
    QByteArray install(FixtureSdk::AddonOptions options)
    {
        options.os = Utils::Linux;
        const QString folder = installation.data(QStringLiteral("addons/") + options.name);
        if (!FixtureSdk::buildAddon(folder, options))
            return {};
        return registerFolder(folder);
    }

    static FixtureSdk::AddonOptions addon(const QString& name, const QString& version,
                                          const QString& title, const QString& card = {},
                                          const QStringList& images = {})
    {
        auto options = named<FixtureSdk::AddonOptions>(name, version, title);
        options.cardImageAddress = card;
        options.imageAddresses = images;
        return options;
    }

    bool signIn(Rest::IRestService* rest = nullptr)
    {
        Base::presenter.setProvider(new Pk::AddonProvider(rest ? rest : rest_));
        return fetch();
    }

    std::optional<Pk::Error> fetchError() override
    {
        return errorOf(TestSupport::waitFor(Base::presenter.fetchAddons()));
    }
    QByteArray installByHand(const QString& title) override
    {
        return install(addon(QStringLiteral("road_builder"), QStringLiteral("2.14.0"), title));
    }
    Pk::Addon record(const QByteArray& id) const
    {
        return Base::role(id, Roles::AddonRole).value<Pk::Addon>();
    }
};

// One installation with the demo services and the presenter on them.
class DemoSetup
    : public SetupPage<Pk::DemoRegistry, Pk::DemoService, App::DemoPresenter, Pk::DemoProvider>
{
public:
    using Roles = App::Private::PkDemoModel::Roles;

    DemoSetup(int number, Rest::IRestService* rest)
        : SetupPage(number, rest, QStringLiteral("demo/installed"))
    {
    }

    // A demo placed in the data folder by hand, registered; its card picture named by address.
    QByteArray install(const QString& name, const QString& version, const QString& title,
                       const QString& card = {})
    {
        const auto options = named<FixtureSdk::DemoOptions>(name, version, title);
        const QString folder = installation.data(QStringLiteral("demos/") + name + version);
        if (!FixtureSdk::buildDemo(folder, options))
            return {};
        if (!card.isEmpty()) {
            // The manifest names the card picture the way the catalogue gave it.
            QFile manifest(folder + QStringLiteral("/manifest"));
            if (!manifest.open(QIODevice::ReadOnly))
                return {};
            QByteArray text = manifest.readAll();
            manifest.close();
            text.replace("</manifest>",
                         "<images><card_image>" + card.toUtf8()
                             + "</card_image></images></manifest>");
            if (!TestSupport::writeFile(folder + QStringLiteral("/manifest"), text))
                return {};
        }
        return registerFolder(folder);
    }

    std::optional<Pk::Error> fetchError() override
    {
        return errorOf(TestSupport::waitFor(Base::presenter.fetchDemos()));
    }
    QByteArray installByHand(const QString& title) override
    {
        return install(QStringLiteral("harbor"), QStringLiteral("2.14.0"), title);
    }
    QByteArray installForVersion(const QString& version) override
    {
        return install(QStringLiteral("demo"), version, QStringLiteral("Demo"));
    }
    Pk::Demo record(const QByteArray& id) const
    {
        return Base::role(id, Roles::DemoRole).value<Pk::Demo>();
    }
};

// One installation with the documentation services and the presenter on them.
class DocSetup
    : public SetupPage<Pk::DocRegistry, Pk::DocService, App::DocPresenter, Pk::DocProvider>
{
public:
    DocSetup(int number, Rest::IRestService* rest)
        : SetupPage(number, rest, QStringLiteral("doc/installed"))
    {
    }

    // Documentation of that version placed in the data folder by hand, registered.
    QByteArray install(const QString& version)
    {
        const QString folder = installation.data(QStringLiteral("docs/docs_") + version);
        const QByteArray manifest = "<manifest><version>" + version.toUtf8()
            + "</version><release_date>2024-06-01</release_date></manifest>";
        if (!TestSupport::writeFile(folder + QStringLiteral("/manifest"), manifest))
            return {};
        return registerFolder(folder);
    }

    std::optional<Pk::Error> fetchError() override
    {
        return errorOf(TestSupport::waitFor(Base::presenter.fetchDocs()));
    }
    QByteArray installByHand(const QString&) override { return install(QStringLiteral("1.9")); }
    QByteArray installForVersion(const QString& version) override { return install(version); }
    QStringList rows() const
    {
        QStringList rows;
        const QHash<int, QByteArray> names = model()->roleNames();
        const int idRole = names.key("docId");
        const int versionRole = names.key("version");
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            rows << QString::fromLatin1(index.data(idRole).toByteArray()) + QLatin1Char(':')
                    + index.data(versionRole).toString();
        }
        return rows;
    }
};

// One installation with the tool services and the presenter on them.
class ToolSetup
    : public SetupPage<Pk::ToolRegistry, Pk::ToolService, App::ToolsPresenter, Pk::ToolProvider>
{
public:
    ToolSetup(int number, Rest::IRestService* rest)
        : SetupPage(number, rest, QStringLiteral("tool/installed"))
    {
    }

    QByteArray installByHand(const FixtureSdk::ToolOptions& options)
    {
        const QString folder = installation.data(QStringLiteral("tools/") + options.name);
        if (!FixtureSdk::buildTool(folder, options))
            return {};
        return registerFolder(folder);
    }

    // The profiler 1.0, its card picture named by the catalogue's address.
    static FixtureSdk::ToolOptions profiler(const QString& title)
    {
        auto options = named<FixtureSdk::ToolOptions>(QStringLiteral("profiler"),
                                                      QStringLiteral("1.0"), title);
        options.cardImageAddress
            = QStringLiteral("http://127.0.0.1:1/images/152x152/profiler_1_0.png");
        return options;
    }

    std::optional<Pk::Error> fetchError() override
    {
        return errorOf(TestSupport::waitFor(Base::presenter.fetchTools()));
    }
    QByteArray installByHand(const QString& title) override
    {
        return installByHand(profiler(title));
    }
    QString lastMessage() const
    {
        if (Base::messages.isEmpty())
            return {};
        return Base::messages.last().at(1).toString() + QStringLiteral(": ")
            + Base::messages.last().at(2).toString();
    }
};

// One installation: the six registries the project side reads (the asset and SDK ones among
// them), the asset service and the presenter.
class AssetSetup : public Page
{
public:
    using Roles = App::Private::PkAssetModel::Roles;

    AssetSetup(int number, Rest::IRestService* rest)
        : installation(number)
        , rest_(rest)
        , registries(installation.fs.get(), installation.config.get())
        , service(installation.fs.get(), installation.config.get(), rest)
        , navigation(QStringList { QStringLiteral("SdkQuillane") })
        , presenter(&service, registries.assets.get(), registries.provider.get(), &notifier,
                    &navigation)
        , messages(notifier.attached(), &Utils::Private::MessageNotifyAttached::showMessage)
        , shown(&navigation, &Nav::INavigationService::showAsset)
    {
    }

    // An SDK of that version, registered; its id.
    QByteArray addSdk(const QString& version)
    {
        FixtureSdk::Options options;
        options.version = version;
        options.internalVersion = 53;
        options.os = Utils::Linux;
        const QString folder = installation.data(QStringLiteral("sdks/") + version);
        if (!FixtureSdk::build(folder, options))
            return {};
        const Pk::Result<QByteArray> id = registries.sdks->add(folder);
        return id ? *id : QByteArray();
    }

    QByteArray installAsset(const QString& name, const QString& version, const QString& title,
                            const QString& card = {})
    {
        auto options = named<FixtureSdk::AddonOptions>(name, version, title);
        options.cardImageAddress = card;
        const QString folder = installation.data(QStringLiteral("assets/") + name + version);
        if (!FixtureSdk::buildAddon(folder, options))
            return {};
        const Pk::Result<QByteArray> id = registries.assets->add(folder);
        return id ? *id : QByteArray();
    }

    QVariant role(const QByteArray& id, int role) const
    {
        return TestSupport::dataOfKey(*model(), App::IdRole, id, role);
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& message : messages)
            texts << message.at(1).toString() + QStringLiteral(": ") + message.at(2).toString();
        return texts;
    }

    QObject* presenterObject() override { return &presenter; }
    QAbstractItemModel* model() const override { return presenter.packageModel(); }
    Pk::PackageService& packageService() override { return service; }
    void setProvider() override { presenter.setProvider(new Pk::AssetProvider(rest_)); }
    std::optional<Pk::Error> fetchError() override
    {
        return errorOf(TestSupport::waitFor(presenter.fetchAssets()));
    }
    void reset() override { presenter.reset(); }
    bool registered(const QByteArray& id) const override { return registries.assets->contains(id); }
    QString folderOf(const QByteArray& id) const override
    {
        return registries.assets->find(id).path;
    }
    QList<QByteArray> installedIds() const override
    {
        QList<QByteArray> ids = registries.assets->entries().keys();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    QByteArray installByHand(const QString& title) override
    {
        return installAsset(QStringLiteral("hand_made"), QStringLiteral("1.0"), title);
    }
    QSignalSpy& messageSpy() override { return messages; }

    TestSupport::Installation installation;
    Rest::IRestService* rest_;
    FixtureSdk::PackageRegistries registries;
    Pk::AssetService service;
    Utils::MessageNotifyService notifier;
    Nav::NavigationService navigation;
    App::AssetPresenter presenter;
    QSignalSpy messages;
    QSignalSpy shown;
};

// The catalogue page tests' cases start from the stand-in with its client: started once, with a
// test's own changes to the fixture, its log and answers back to the fixture's before each case
// and its faults lifted after it. A test with other needs declares those slots itself.
class StandInTest : public QObject
{
    Q_OBJECT

protected:
    // The test's changes to the stand-in's catalogue fixture; none by default.
    virtual std::function<void(QJsonObject&)> fixtureEdit() const { return {}; }

    TestSupport::DevService& service() { return catalogue_.service(); }
    int requests(const QString& path) { return catalogue_.requests(path); }

    TestSupport::CatalogueClient catalogue_;
    int counter_ = 0;

private slots:
    void initTestCase()
    {
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(catalogue_.start(fixtureEdit()));
    }

    void init() { catalogue_.reset(); }

    void cleanup() { catalogue_.liftFaults(); }
};

// What a catalogue page's test class starts from: the stand-in, and a fresh installation for each
// case.
template<class Setup> class Bench : public StandInTest
{
protected:
    std::unique_ptr<Setup> setup()
    {
        return std::make_unique<Setup>(++counter_, catalogue_.rest());
    }
};

// A fixture edit: a copy of the `kind` entry `from` under `to`, with changes laid over it and a
// download of size bytes that unpacks to unpacked bytes.
inline std::function<void(QJsonObject&)> sizedEntry(const QString& kind, const QByteArray& from,
                                                    const QByteArray& to, QJsonObject changes,
                                                    quint64 size, quint64 unpacked)
{
    changes.insert(QStringLiteral("size"), QString::number(size));
    changes.insert(QStringLiteral("uncompressed_size"), QString::number(unpacked));
    return [=](QJsonObject& fixture) {
        TestSupport::addFixtureEntry(fixture, kind, from, to, changes);
    };
}

// The ids of the stand-in fixture's packages that the tests name.
namespace Ids {
const QByteArray road("road_builder2.14.0linux");
const QByteArray river("river_kit2.14.0linux");
const QByteArray terrain("terrain_tools1.0.0linux");
const QByteArray harbor("harbor2.14.0linux");
const QByteArray canyon("canyon2.14.0linux");
const QByteArray oilRig("oil_rig2.20.0linux");
const QByteArray city("city_blocks2.15.1linux");
const QByteArray forest("forest_pack2.15.1linux");
const QByteArray oldForest("forest_pack2.14.0linux");
const QByteArray rock("rock_pack1.2linux");
const QByteArray profilerOld("tool_profiler1.0linux");
const QByteArray profilerNew("tool_profiler1.2linux");
const QByteArray navmeshLinux("tool_navmesh2.0linux");
const QByteArray navmeshCross("tool_navmesh2.0cross");
const QByteArray packer("tool_asset_packer1.0linux");
} // namespace Ids

} // namespace Catalogues
