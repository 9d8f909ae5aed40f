/*
 * Drives a Pr::PackageProvider against real registries and checks the records, error values and
 * signals it produces for SDKs, add-ons, assets, demos and templates. Tests write package folders
 * below a per-test temporary directory and register them through the add helpers, which return the
 * registry's byte id, or an empty one on failure. That id, read as Latin-1 text except for
 * templates, is then passed to the provider and the answer is compared with the options the folder
 * was built from. The registries, file system and configuration are rebuilt before each test
 * function or data row and torn down after it, so no package carries over. Only the isolated home
 * directory lasts for the whole run.
 */
#include "config/configfile.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "package/registry.h"
#include "project/packageprovider.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// The error of one query by its name; none when the query found the package.
std::optional<Pr::Error> queryError(const Pr::PackageProvider& provider, const QString& query,
                                    const QString& id)
{
    // The queries return results with different value types, so the generic lambda reduces each
    // one to its error. An engaged optional means a miss and nullopt means a hit.
    auto errorOf = [](const auto& result) -> std::optional<Pr::Error> {
        if (result)
            return std::nullopt;
        return result.error();
    };
    if (query == QLatin1String("getSdk"))
        return errorOf(provider.getSdk(id));
    if (query == QLatin1String("getAddon"))
        return errorOf(provider.getAddon(id));
    if (query == QLatin1String("getAddonDependencies"))
        return errorOf(provider.getAddonDependencies(id));
    if (query == QLatin1String("getAddonPath"))
        return errorOf(provider.getAddonPath(id));
    if (query == QLatin1String("getAsset"))
        return errorOf(provider.getAsset(id));
    if (query == QLatin1String("getAssetDependencies"))
        return errorOf(provider.getAssetDependencies(id));
    if (query == QLatin1String("getAssetPath"))
        return errorOf(provider.getAssetPath(id));
    if (query == QLatin1String("getDemo"))
        return errorOf(provider.getDemo(id));
    // Templates are looked up by bytes while the other queries take text. Converting back to
    // Latin-1 restores the registry's bytes exactly, provided the caller made the text with
    // fromLatin1.
    if (query == QLatin1String("getTemplate"))
        return errorOf(provider.getTemplate(id.toLatin1()));
    // A misspelled query name in a data row aborts the run here, so it cannot be mistaken for a
    // hit or a miss.
    qFatal("unknown query");
}

} // namespace

class tst_PackageProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sdkRecordFromRegistry();
    void editorOnlySdkHiddenFromList();
    void sdkSignals();
    void addonAssetAndTemplateSignals();
    void missesAreErrors_data();
    void missesAreErrors();
    void idsAreLatin1Bytes();
    void addonConversion_data();
    void addonConversion();
    void assetConversion();
    void listsHoldEveryPackage();
    void demoConversion_data();
    void demoConversion();
    void demoCopiesManifestFields();
    void templateConversion();

private:
    // The add helpers build a package folder and register it. They return an empty id both when
    // the folder could not be built and when the registry refused it, because QVERIFY expands to a
    // plain return and cannot be used in a function that returns a value. Callers therefore have
    // to check the id before using it.
    QByteArray addSdk(const QString& name, const FixtureSdk::Options& options);
    // Package folders are named by `dir`, else by the package name.
    QByteArray addAddon(const FixtureSdk::AddonOptions& options, const QString& dir = {});
    QByteArray addAsset(const FixtureSdk::AddonOptions& options, const QString& dir = {});
    QByteArray addDemo(const FixtureSdk::DemoOptions& options);
    QByteArray addTemplate(const FixtureSdk::TemplateOptions& options, const QString& dir = {});
    // Dereferences temp_, so it works only between init() and cleanup().
    QString folder(const QString& name) const { return temp_->path() + QLatin1Char('/') + name; }

    // Held by value because it has to outlive every test; the members below are pointers so that
    // each test can start from new ones.
    QTemporaryDir home_;
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<Cf::ConfigFile> config_;
    // Built on the raw pointer of config_, so it must be destroyed before config_.
    std::unique_ptr<Fs::FileSystem> fs_;
    // Owns the registries and the provider under test, and is handed raw pointers to both fs_ and
    // config_, so it has to go first.
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
};

void tst_PackageProvider::initTestCase()
{
    // Runs once, ahead of the first init(), so the configuration file and registries are created
    // only after the home directory has been redirected.
    QVERIFY(TestSupport::isolateHome(home_));
}

// Qt Test calls this before every test function and again for each data row, so all rows start
// with empty registries. The order follows the dependencies: the file system takes the
// configuration, and the registries take both.
void tst_PackageProvider::init()
{
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    config_ = TestSupport::freshConfigFile(QStringLiteral("packageprovider"));
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(fs_.get(), config_.get());
}

// Releases in the reverse order of init(), so nothing is destroyed while an object holding a raw
// pointer to it is still alive. The temporary directory goes last, which deletes the package
// folders only after the registries are gone.
void tst_PackageProvider::cleanup()
{
    registries_.reset();
    fs_.reset();
    config_.reset();
    temp_.reset();
}

QByteArray tst_PackageProvider::addSdk(const QString& name, const FixtureSdk::Options& options)
{
    if (!FixtureSdk::build(folder(name), options))
        return {};
    return registries_->sdks->add(folder(name)).value_or(QByteArray());
}

QByteArray tst_PackageProvider::addAddon(const FixtureSdk::AddonOptions& options,
                                         const QString& dir)
{
    // The parentheses are needed because + binds tighter than ?:. With the name "ocean" and no dir
    // the folder is addons/ocean; with dir "model" it is addons/model whatever the manifest's name
    // is.
    const QString path = folder(QStringLiteral("addons/") + (dir.isEmpty() ? options.name : dir));
    if (!FixtureSdk::buildAddon(path, options))
        return {};
    return registries_->addons->add(path).value_or(QByteArray());
}

QByteArray tst_PackageProvider::addAsset(const FixtureSdk::AddonOptions& options,
                                         const QString& dir)
{
    const QString path = folder(QStringLiteral("assets/") + (dir.isEmpty() ? options.name : dir));
    // Assets are built with the same folder builder as add-ons; what makes the package an asset in
    // these tests is the registry it is added to.
    if (!FixtureSdk::buildAddon(path, options))
        return {};
    return registries_->assets->add(path).value_or(QByteArray());
}

QByteArray tst_PackageProvider::addDemo(const FixtureSdk::DemoOptions& options)
{
    // There is no dir parameter here, so the demo's name is also its folder name and two demos in
    // one test need different names.
    const QString path = folder(QStringLiteral("demos/") + options.name);
    if (!FixtureSdk::buildDemo(path, options))
        return {};
    return registries_->demos->add(path).value_or(QByteArray());
}

QByteArray tst_PackageProvider::addTemplate(const FixtureSdk::TemplateOptions& options,
                                            const QString& dir)
{
    const QString path
        = folder(QStringLiteral("templates/") + (dir.isEmpty() ? options.name : dir));
    if (!FixtureSdk::buildTemplate(path, options))
        return {};
    return registries_->templates->add(path).value_or(QByteArray());
}

void tst_PackageProvider::sdkRecordFromRegistry()
{
    FixtureSdk::Options options;
    options.version = "2.21.3";
    options.internalVersion = 58;
    options.edition = Pr::Edition::Velmor;
    options.type = Pr::SdkType::Src;
    const QByteArray id = addSdk("sdk", options);
    QVERIFY2(!id.isEmpty(), "the registry refused the fixture SDK");

    const auto sdk = registries_->provider->getSdk(QString::fromLatin1(id));
    QVERIFY(sdk);
    QCOMPARE(sdk->id, QString::fromLatin1(id));
    // The options set no name, so the expected one is read from the registry entry. The emptiness
    // check that follows keeps two empty names from passing as a match.
    QCOMPARE(sdk->name, registries_->sdks->find(id).package.name);
    QVERIFY(!sdk->name.isEmpty());
    QCOMPARE(sdk->version, QStringLiteral("2.21.3"));
    QCOMPARE(sdk->path, QDir(folder("sdk")).absolutePath());
    QCOMPARE(sdk->internalVersion, quint16(58));
    QCOMPARE(sdk->edition, Pr::Edition::Velmor);
    QCOMPARE(sdk->type, Pr::SdkType::Src);
    // The free conversion function must give the same record as the provider's lookup, which ties
    // the two paths together for every field that the record's comparison covers.
    QCOMPARE(Pr::Private::sdkFromPackage(registries_->sdks->find(id)), *sdk);
}

// An SDK of type BinEditor is left out of getSdks() but can still be fetched by id. A normal SDK
// is installed next to it, so an empty list cannot pass for correct filtering.
void tst_PackageProvider::editorOnlySdkHiddenFromList()
{
    const QByteArray binId = addSdk("bin", {});
    FixtureSdk::Options editorOptions;
    editorOptions.type = Pr::SdkType::BinEditor;
    editorOptions.edition = Pr::Edition::Caldrin;
    const QByteArray editorId = addSdk("editor", editorOptions);
    QVERIFY(!binId.isEmpty());
    QVERIFY2(!editorId.isEmpty(), "the registry refused the editor-only SDK");
    // Confirms that the fixture really has the editor-only layout; otherwise the test would be
    // exercising an ordinary SDK folder with a different type.
    QVERIFY2(!QFileInfo::exists(folder("editor/bin")), "an editor-only SDK has no top folders");

    const QVector<Pr::Sdk> sdks = registries_->provider->getSdks();
    QCOMPARE(sdks.size(), 1);
    QCOMPARE(sdks.first().id, QString::fromLatin1(binId));
    for (const Pr::Sdk& sdk : sdks)
        QVERIFY2(sdk.type != Pr::SdkType::BinEditor, "an editor-only SDK was listed");

    const auto editor = registries_->provider->getSdk(QString::fromLatin1(editorId));
    QVERIFY2(editor, "getSdk did not find the editor-only SDK");
    QCOMPARE(editor->type, Pr::SdkType::BinEditor);
    QCOMPARE(editor->edition, Pr::Edition::Caldrin);
}

// Both spies exist before the first SDK is added, because the signals are expected to have arrived
// by the time add() or remove() returns. No event loop is run in between.
void tst_PackageProvider::sdkSignals()
{
    QSignalSpy added(registries_->provider.get(), &Pr::PackageProvider::sdkAdded);
    QSignalSpy removed(registries_->provider.get(), &Pr::PackageProvider::sdkRemoved);

    const QByteArray binId = addSdk("bin", {});
    QVERIFY(!binId.isEmpty());
    QCOMPARE(added.size(), 1);
    // takeFirst() also empties the spy, so the later checks count only new signals: the
    // editor-only SDK must leave it empty instead of at one.
    QCOMPARE(added.takeFirst().at(0).toString(), QString::fromLatin1(binId));

    FixtureSdk::Options editorOptions;
    editorOptions.type = Pr::SdkType::BinEditor;
    const QByteArray editorId = addSdk("editor", editorOptions);
    QVERIFY(!editorId.isEmpty());
    QVERIFY2(added.isEmpty(), "adding an editor-only SDK was announced");

    // The registry drops the entry before it reports the removal: the editor-only SDK's removal
    // is passed on like any other.
    QVERIFY(registries_->sdks->remove(editorId));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.takeFirst().at(0).toString(), QString::fromLatin1(editorId));
    QVERIFY(registries_->sdks->remove(binId));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.takeFirst().at(0).toString(), QString::fromLatin1(binId));
    QVERIFY(added.isEmpty());
}

// Add-ons, assets and templates each have their own pair of signals. All three packages are added
// before any spy is read, so a signal sent for the wrong kind shows up as a count of two or as a
// foreign id.
void tst_PackageProvider::addonAssetAndTemplateSignals()
{
    QSignalSpy addonAdded(registries_->provider.get(), &Pr::PackageProvider::addonAdded);
    QSignalSpy addonRemoved(registries_->provider.get(), &Pr::PackageProvider::addonRemoved);
    QSignalSpy assetAdded(registries_->provider.get(), &Pr::PackageProvider::assetAdded);
    QSignalSpy assetRemoved(registries_->provider.get(), &Pr::PackageProvider::assetRemoved);
    QSignalSpy templateAdded(registries_->provider.get(), &Pr::PackageProvider::templateAdded);
    QSignalSpy templateRemoved(registries_->provider.get(), &Pr::PackageProvider::templateRemoved);

    const QByteArray addonId = addAddon({});
    FixtureSdk::AddonOptions assetOptions;
    assetOptions.name = "fixture_asset";
    const QByteArray assetId = addAsset(assetOptions);
    const QByteArray templateId = addTemplate({});
    QVERIFY(!addonId.isEmpty());
    QVERIFY(!assetId.isEmpty());
    QVERIFY(!templateId.isEmpty());

    QCOMPARE(addonAdded.size(), 1);
    QCOMPARE(addonAdded.first().at(0), QVariant(QString::fromLatin1(addonId)));
    QCOMPARE(assetAdded.size(), 1);
    QCOMPARE(assetAdded.first().at(0), QVariant(QString::fromLatin1(assetId)));
    QCOMPARE(templateAdded.size(), 1);
    // The template signal carries the registry's bytes unchanged, whereas the add-on and asset
    // signals carry the Latin-1 text of the id.
    QCOMPARE(templateAdded.first().at(0), QVariant(templateId));

    QVERIFY(registries_->addons->remove(addonId));
    QVERIFY(registries_->assets->remove(assetId));
    QVERIFY(registries_->templates->remove(templateId));
    QCOMPARE(addonRemoved.size(), 1);
    QCOMPARE(addonRemoved.first().at(0), QVariant(QString::fromLatin1(addonId)));
    QCOMPARE(assetRemoved.size(), 1);
    QCOMPARE(assetRemoved.first().at(0), QVariant(QString::fromLatin1(assetId)));
    QCOMPARE(templateRemoved.size(), 1);
    QCOMPARE(templateRemoved.first().at(0), QVariant(templateId));
}

// Produces two rows for each of the nine queries, 18 in total. The installed column picks the id
// to ask for: false means a made-up id, true means the installed package's id in upper case.
void tst_PackageProvider::missesAreErrors_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<Pr::Error>("error");

    const struct
    {
        const char* query;
        Pr::Error error;
    } queries[] = {
        { "getSdk", Pr::Error::SdkNotFound },
        { "getAddon", Pr::Error::AddonNotFound },
        { "getAddonDependencies", Pr::Error::AddonNotFound },
        { "getAddonPath", Pr::Error::AddonNotFound },
        { "getAsset", Pr::Error::AssetNotFound },
        { "getAssetDependencies", Pr::Error::AssetNotFound },
        { "getAssetPath", Pr::Error::AssetNotFound },
        { "getDemo", Pr::Error::DemoNotFound },
        { "getTemplate", Pr::Error::TemplateNotFound },
    };
    for (const auto& row : queries) {
        QTest::addRow("%s: unknown id", row.query)
            << QString::fromLatin1(row.query) << false << row.error;
        QTest::addRow("%s: id differing in case", row.query)
            << QString::fromLatin1(row.query) << true << row.error;
    }
}

// Registries compare ids exactly: an id that differs only in case is a miss, reported as the
// error value without a soft assert.
void tst_PackageProvider::missesAreErrors()
{
    QFETCH(QString, query);
    QFETCH(bool, installed);
    QFETCH(Pr::Error, error);

    // Maps each query name to the id of the package it should find. The dependency and path
    // queries reuse the id of their add-on or asset, so five packages serve nine queries. All five
    // are installed in every row, so a miss is never just the result of empty registries.
    QHash<QString, QByteArray> ids;
    ids.insert("getSdk", addSdk("sdk", {}));
    ids.insert("getAddon", addAddon({}));
    FixtureSdk::AddonOptions assetOptions;
    assetOptions.name = "fixture_asset";
    ids.insert("getAsset", addAsset(assetOptions));
    ids.insert("getDemo", addDemo({}));
    ids.insert("getTemplate", addTemplate({}));
    ids.insert("getAddonDependencies", ids.value("getAddon"));
    ids.insert("getAddonPath", ids.value("getAddon"));
    ids.insert("getAssetDependencies", ids.value("getAsset"));
    ids.insert("getAssetPath", ids.value("getAsset"));
    // A query name absent from the hash yields an empty id and fails the next check, so a query
    // added to the data table also needs an entry here and a branch in queryError().
    const QByteArray id = ids.value(query);
    QVERIFY2(!id.isEmpty(), "the fixture package was refused");

    // Every installed package is found by its own id.
    QCOMPARE(queryError(*registries_->provider, query, QString::fromLatin1(id)), std::nullopt);

    const QString asked
        = installed ? QString::fromLatin1(id).toUpper() : QStringLiteral("not_installed_1.0");
    // Upper-casing changes nothing in an id without lower-case letters, and the row would then ask
    // for the real id; this check rules that out.
    QVERIFY(asked != QString::fromLatin1(id));
    // Created after the successful lookup, so the lines it collects belong to the miss alone.
    TestSupport::SoftAssertSpy softAsserts;
    const std::optional<Pr::Error> found = queryError(*registries_->provider, query, asked);
    QVERIFY2(softAsserts.lines().isEmpty(), "a miss reported a soft assert");
    QVERIFY2(found, "a package was found under an id it does not have");
    QCOMPARE(*found, error);
}

// Text ids are the Latin-1 form of the registries' bytes: the id a record carries finds the
// package again whatever bytes its manifest gave it.
void tst_PackageProvider::idsAreLatin1Bytes()
{
    FixtureSdk::AddonOptions options;
    options.name = QStringLiteral("modèle");
    const QByteArray id = addAddon(options, QStringLiteral("model"));
    QVERIFY(!id.isEmpty());
    // The è is stored as the two bytes C3 A8. The id's Latin-1 text therefore shows two characters
    // for it, yet toLatin1() gives back the same bytes, which is what makes the round trip below
    // work.
    QVERIFY2(id.startsWith("mod\xc3\xa8le"), "the reader keeps the manifest's UTF-8 bytes");

    const QVector<Pr::Addon> addons = registries_->provider->getAddons();
    QCOMPARE(addons.size(), 1);
    QCOMPARE(addons.first().id.toLatin1(), id);
    const auto addon = registries_->provider->getAddon(addons.first().id);
    QVERIFY(addon);
    // Only the id stays in raw byte form; the name is decoded from UTF-8, so here it reads as the
    // original word.
    QCOMPARE(addon->name, QStringLiteral("modèle"));
    QCOMPARE(*registries_->provider->getAddonPath(addons.first().id),
             QDir(folder("addons/model")).absolutePath());
}

// thumbPath is relative to the package folder. Without a card image the expected URL stops at the
// images folder itself, with no trailing slash.
void tst_PackageProvider::addonConversion_data()
{
    QTest::addColumn<QString>("cardImage");
    QTest::addColumn<QString>("thumbPath");
    QTest::newRow("card image") << "card.png"
                                << ".meta/images/card.png";
    QTest::newRow("no card image: the images folder") << ""
                                                      << ".meta/images";
}

void tst_PackageProvider::addonConversion()
{
    QFETCH(QString, cardImage);
    QFETCH(QString, thumbPath);

    FixtureSdk::AddonOptions options;
    options.name = "ocean";
    options.version = "2.1.0";
    options.title = "Ocean";
    options.description = "Waves & foam";
    options.externPlugin = "OceanPlugin";
    options.dependencies = QStringList { "sky2.0.0linux", "wind1.0.0linux" };
    options.cardImage = cardImage;
    const QByteArray id = addAddon(options);
    QVERIFY(!id.isEmpty());
    const QString path = QDir(folder("addons/ocean")).absolutePath();

    const auto addon = registries_->provider->getAddon(QString::fromLatin1(id));
    QVERIFY(addon);
    QCOMPARE(addon->id, QString::fromLatin1(id));
    QCOMPARE(addon->version, QStringLiteral("2.1.0"));
    QCOMPARE(addon->name, QStringLiteral("ocean"));
    QCOMPARE(addon->title, QStringLiteral("Ocean"));
    QCOMPARE(addon->description, QStringLiteral("Waves & foam"));
    QCOMPARE(addon->extern_plugin, QStringLiteral("OceanPlugin"));
    // The options leave the operating system unset, so the fixture's default is expected to match
    // the host the test runs on. The asset test sets Utils::Cross explicitly to cover the other
    // case.
    QCOMPARE(addon->os, Utils::Host::osType());
    QCOMPARE(addon->precision, Pr::Precision::Float);
    QCOMPARE(addon->thumb_url, QUrl::fromLocalFile(path + QLatin1Char('/') + thumbPath));
    QVERIFY2(addon->thumb_url.isLocalFile(), "the thumbnail is not a local file URL");
    // Existence is checked only for the row with a card image; in the other row the URL names a
    // folder and not an image.
    if (!cardImage.isEmpty()) {
        QVERIFY2(QFileInfo::exists(addon->thumb_url.toLocalFile()),
                 "the thumbnail URL does not name the card image");
    }

    QCOMPARE(*registries_->provider->getAddonDependencies(QString::fromLatin1(id)),
             options.dependencies);
    QCOMPARE(*registries_->provider->getAddonPath(QString::fromLatin1(id)), path);
}

void tst_PackageProvider::assetConversion()
{
    FixtureSdk::AddonOptions options;
    options.name = "rocks";
    options.version = "1.2.0";
    options.title = "Rocks";
    options.dependencies = QStringList { "ground1.0.0linux" };
    options.cardImage = "rocks.jpg";
    options.os = Utils::Cross;
    const QByteArray id = addAsset(options);
    QVERIFY(!id.isEmpty());
    const QString path = QDir(folder("assets/rocks")).absolutePath();

    const auto asset = registries_->provider->getAsset(QString::fromLatin1(id));
    QVERIFY(asset);
    QCOMPARE(asset->id, QString::fromLatin1(id));
    QCOMPARE(asset->title, QStringLiteral("Rocks"));
    QCOMPARE(asset->os, Utils::Cross);
    QCOMPARE(asset->precision, Pr::Precision::Float);
    QCOMPARE(asset->thumb_url,
             QUrl::fromLocalFile(path + QStringLiteral("/.meta/images/rocks.jpg")));
    QCOMPARE(*registries_->provider->getAssetDependencies(QString::fromLatin1(id)),
             options.dependencies);
    QCOMPARE(*registries_->provider->getAssetPath(QString::fromLatin1(id)), path);
    // Same folder layout, different registry: the add-on lookup must not fall through to the
    // assets.
    QVERIFY2(!registries_->provider->getAddon(QString::fromLatin1(id)),
             "an asset was found as an add-on");
}

void tst_PackageProvider::listsHoldEveryPackage()
{
    QStringList addonIds;
    QStringList assetIds;
    // The names are in ascending order on purpose: ids begin with the package name, so addonIds
    // and assetIds come out already sorted. Only the provider's list is sorted before the
    // comparison, which leaves its order unspecified. A name inserted out of order would break the
    // test.
    for (const char* name : { "a", "b", "c" }) {
        FixtureSdk::AddonOptions options;
        options.name = QString::fromLatin1(name);
        // Package b has no card image, so the list also covers a record whose thumbnail falls back
        // to the images folder.
        options.cardImage = name[0] == 'b' ? QString() : QStringLiteral("card.png");
        addonIds << QString::fromLatin1(addAddon(options));
        options.name += QStringLiteral("_asset");
        assetIds << QString::fromLatin1(addAsset(options));
    }
    QStringList listed;
    for (const Pr::Addon& addon : registries_->provider->getAddons()) {
        listed << addon.id;
        // A listed record must equal the one fetched by its id, so the list cannot return partly
        // filled records.
        QCOMPARE(addon, *registries_->provider->getAddon(addon.id));
    }
    listed.sort();
    QCOMPARE(listed, addonIds);
    listed.clear();
    for (const Pr::Asset& asset : registries_->provider->getAssets()) {
        listed << asset.id;
        QCOMPARE(asset, *registries_->provider->getAsset(asset.id));
    }
    listed.sort();
    QCOMPARE(listed, assetIds);
}

// Covers how manifest text becomes enum values and flags. Unknown, empty or absent precision gives
// Both, and an unknown or empty template gives Empty. Unknown API names are skipped while the
// known ones beside them still count.
void tst_PackageProvider::demoConversion_data()
{
    QTest::addColumn<QString>("precision");
    QTest::addColumn<QString>("projectTemplate");
    QTest::addColumn<QStringList>("apis");
    QTest::addColumn<QString>("runWorkflow");
    QTest::addColumn<Pr::Precision>("expectedPrecision");
    QTest::addColumn<Pr::AppTemplate>("expectedTemplate");
    QTest::addColumn<int>("expectedApis");
    QTest::addColumn<bool>("dotnet");
    QTest::addColumn<bool>("qt");

    // The API flags are combined as an int because the column holds an int; demoConversion()
    // converts the record's flags the same way before comparing.
    const int csAndCmake = int(Pr::AppApi::Cs_Dnc) | int(Pr::AppApi::Cpp_CMake);
    QTest::newRow("known values") << "double"
                                  << "vr-dnc" << QStringList { "csdnc", "cmakecpp" } << "dotnet"
                                  << Pr::Precision::Double << Pr::AppTemplate::VrDnc << csAndCmake
                                  << true << false;
    QTest::newRow("no precision element")
        << QString() << "ig" << QStringList { "csdnc" } << "qt" << Pr::Precision::Both
        << Pr::AppTemplate::Ig << int(Pr::AppApi::Cs_Dnc) << false << true;
    // "fortran" sits between two known names to show that parsing continues past it: the result is
    // still the Cs_Dnc and Cpp_CMake bits together.
    QTest::newRow("unknown values")
        << "quad"
        << "holodeck" << QStringList { "csdnc", "fortran", "cmakecpp" } << "java"
        << Pr::Precision::Both << Pr::AppTemplate::Empty << csAndCmake << false << false;
    QTest::newRow("empty values") << ""
                                  << "" << QStringList {} << "" << Pr::Precision::Both
                                  << Pr::AppTemplate::Empty << 0 << false << false;
    // "DotNet" differs from "dotnet" only in case and must set neither application flag. The
    // single unknown API leaves the flags at 0.
    QTest::newRow("workflow compared exactly")
        << "float"
        << "empty" << QStringList { "fortran" } << "DotNet" << Pr::Precision::Float
        << Pr::AppTemplate::Empty << 0 << false << false;
}

void tst_PackageProvider::demoConversion()
{
    QFETCH(QString, precision);
    QFETCH(QString, projectTemplate);
    QFETCH(QStringList, apis);
    QFETCH(QString, runWorkflow);
    QFETCH(Pr::Precision, expectedPrecision);
    QFETCH(Pr::AppTemplate, expectedTemplate);
    QFETCH(int, expectedApis);
    QFETCH(bool, dotnet);
    QFETCH(bool, qt);

    FixtureSdk::DemoOptions options;
    options.precision = precision;
    options.projectTemplate = projectTemplate;
    options.apis = apis;
    options.runWorkflow = runWorkflow;
    const QByteArray id = addDemo(options);
    QVERIFY2(!id.isEmpty(), "the registry refused the demo");

    const auto demo = registries_->provider->getDemo(QString::fromLatin1(id));
    QVERIFY(demo);
    QCOMPARE(demo->precision, expectedPrecision);
    QCOMPARE(demo->project_template, expectedTemplate);
    QCOMPARE(int(demo->apis), expectedApis);
    QCOMPARE(demo->dotnetApp, dotnet);
    QCOMPARE(demo->qtApp, qt);
    // Holds for every row: a demo that comes from the registry is not marked as a sample.
    QVERIFY(!demo->isSample);
}

// Checks the fields that pass through as plain text or lists, including list order, since
// QStringList comparison is order-sensitive. The parsed enums and flags are covered by
// demoConversion().
void tst_PackageProvider::demoCopiesManifestFields()
{
    FixtureSdk::DemoOptions options;
    options.name = "city";
    options.version = "3.0.1";
    options.command = "city_x64";
    options.args = "-world city";
    options.defines = "CITY=1";
    options.startingWorld = "city_night";
    options.customApp = "City.exe";
    options.precision = "float";
    options.dependencies = QStringList { "roads1.0.0linux" };
    options.plugins = QStringList { "Wall", "Panorama" };
    options.products = QStringList { "engine_pro", "engine_sim" };
    options.envPaths = QStringList { "bin/x64", "lib" };
    const QByteArray id = addDemo(options);
    QVERIFY(!id.isEmpty());

    const auto demo = registries_->provider->getDemo(QString::fromLatin1(id));
    QVERIFY(demo);
    QCOMPARE(demo->id, QString::fromLatin1(id));
    QCOMPARE(demo->version, QStringLiteral("3.0.1"));
    QCOMPARE(demo->name, QStringLiteral("city"));
    QCOMPARE(demo->customApp, QStringLiteral("City.exe"));
    QCOMPARE(demo->startingWorld, QStringLiteral("city_night"));
    QCOMPARE(demo->command, QStringLiteral("city_x64"));
    QCOMPARE(demo->args, QStringLiteral("-world city"));
    QCOMPARE(demo->defines, QStringLiteral("CITY=1"));
    QCOMPARE(demo->path, QDir(folder("demos/city")).absolutePath());
    QCOMPARE(demo->dependencies, options.dependencies);
    QCOMPARE(demo->plugins, options.plugins);
    QCOMPARE(demo->product_ids, options.products);
    QCOMPARE(demo->envPaths, options.envPaths);
    QCOMPARE(demo->precision, Pr::Precision::Float);
}

void tst_PackageProvider::templateConversion()
{
    FixtureSdk::TemplateOptions options;
    // The accented name goes into the manifest while the folder is called "simulator", so the path
    // stays ASCII and is visibly not derived from the name.
    options.name = QStringLiteral("simulateur_été");
    options.version = "1.4.0";
    options.customApp = "Sim.exe";
    options.startingWorld = "runway";
    options.args = "-sim 1";
    options.plugins = QStringList { "Weather", "Ocean" };
    const QByteArray id = addTemplate(options, QStringLiteral("simulator"));
    QVERIFY(!id.isEmpty());
    QVERIFY2(id.contains("\xc3\xa9t\xc3\xa9"), "the template id keeps the manifest's UTF-8 bytes");

    const auto found = registries_->provider->getTemplate(id);
    QVERIFY2(found, "the template was not found by its byte-string id");
    // The record holds the id as Latin-1 text even though the lookup took bytes, while the name on
    // the next line is properly decoded UTF-8.
    QCOMPARE(found->id, QString::fromLatin1(id));
    QCOMPARE(found->name, options.name);
    QCOMPARE(found->version, QStringLiteral("1.4.0"));
    QCOMPARE(found->customApp, QStringLiteral("Sim.exe"));
    QCOMPARE(found->startingWorld, QStringLiteral("runway"));
    QCOMPARE(found->args, QStringLiteral("-sim 1"));
    QCOMPARE(found->plugins, options.plugins);
    QCOMPARE(found->path, QDir(folder("templates/simulator")).absolutePath());

    // The UTF-8 text of the id is other bytes than the registry's: no conversion is made.
    const auto byText = registries_->provider->getTemplate(QString::fromUtf8(id).toLatin1());
    // Decoding the id as UTF-8 turns "été" from the five bytes C3 A9 74 C3 A9 into three
    // characters, which toLatin1() writes as E9 74 E9. No template has that id, so the lookup must
    // fail.
    QVERIFY(!byText);
    QCOMPARE(byText.error(), Pr::Error::TemplateNotFound);
    // Pins the numeric value as well, so inserting or reordering enumerators ahead of this one
    // fails the test.
    QCOMPARE(int(Pr::Error::TemplateNotFound), 10);
}

// Creates a QCoreApplication, so the tests need no display. The moc output is included afterwards
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PackageProvider)
#include "tst_packageprovider.moc"
