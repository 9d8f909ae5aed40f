#include "app/models/SdkModel.h"
#include "app/template/TemplateModels.h"
#include "app/template/TemplatePresenter.h"
#include "fixturesdk.h"
#include "package/registry.h"
#include "project/models/pluginmodel.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <memory>

using App::TemplatePresenter;
using App::Models::VersionModel;
using Roles = App::Models::TemplateModel::Roles;

namespace {

const QByteArray vrFirst = "template_vr2.21.0.0_3linux";
const QByteArray emptyCpp = "template_empty_cpp2.21.0.0_1linux";
const QByteArray caldrin21 = "sdk_caldrin_bin_linux-2.21.0";
const QByteArray caldrinEditor21 = "sdk_caldrin_bin_editor_linux-2.21.0";
const QByteArray caldrin22 = "sdk_caldrin_bin_linux-2.22.0.2";

// The package side of one signed-in session on a data folder of its own, and its presenter.
struct Session
{
    // The members are built in the order of their declaration, not of this list. The registries
    // and services take raw pointers from inst, and the presenter takes the addresses of the five
    // package objects, so those must exist first.
    Session(int number, Rest::IRestService* rest)
        : inst(number)
        , sdkProvider(rest)
        , sdkRegistry(inst.fs.get(), inst.config.get(), QStringLiteral("sdk/installed"))
        , templateProvider(rest)
        , templateService(inst.fs.get(), inst.config.get(), rest)
        , templateRegistry(inst.fs.get(), inst.config.get(), QStringLiteral("template/installed"))
        , presenter(&templateProvider, &templateService, &templateRegistry, &sdkProvider,
                    &sdkRegistry)
    {
    }

    // What the shell does at sign-in: the SDK catalogue, then the template presenter.
    bool signIn()
    {
        // The SDK catalogue must be complete before the presenter starts, since the SDK lists it
        // offers are matched against it. A failed fetch ends the sign-in here and leaves the
        // presenter uninitialized.
        if (!TestSupport::waitFor(sdkProvider.fetch()))
            return false;
        // initialize() comes before the first answer. It also connects the registries and brings
        // back a saved download queue, as the sign-out test shows.
        presenter.initialize();
        // The conversion to bool drops the error, so a caller learns just that the sign-in failed.
        // failedFetchCarriesTheError() calls fetchTemplates() itself to look at the result.
        return bool(TestSupport::waitFor(presenter.fetchTemplates()));
    }

    // The presenter owns this model and hands out the same list for its whole life, so callers
    // must not delete it or wrap it in a smart pointer, unlike the models below.
    QAbstractItemModel* templates() { return presenter.getTemplateModel(); }
    // The version rows of every template (the proxies filter nothing with an empty pattern).
    std::unique_ptr<QAbstractItemModel> versions(const QString& name)
    {
        // The caller owns the new model: the presenter gives it no parent and leaves its life to
        // the QML engine. No engine runs here, so without the smart pointer it would leak.
        return std::unique_ptr<QAbstractItemModel>(presenter.getVersionModel(name));
    }
    QStringList categories()
    {
        // The model is a temporary too. The strings are copied out before it is destroyed at the
        // end of the function.
        std::unique_ptr<QAbstractItemModel> model(presenter.getCategoryModel());
        return TestSupport::stringColumn(*model, Qt::DisplayRole);
    }
    QByteArrayList sdkIds(const QByteArray& name)
    {
        // The rows keep the order in which the presenter offers the SDKs, so a comparison with a
        // list also pins that order.
        std::unique_ptr<QAbstractItemModel> model(presenter.getSdkModel(name));
        return TestSupport::byteArrayColumn(*model, App::IdRole);
    }
    QVariant versionData(const QByteArray& id, int role)
    {
        // A role is read in two steps: the presenter tells which template the id belongs to, then
        // that template's version rows are searched for the id. The result is a fresh reading, so
        // it can be compared before and after an action.
        auto all = versions(templateNameOf(id));
        return TestSupport::dataOfKey(*all, VersionModel::IdRole, id, role);
    }
    QString templateNameOf(const QByteArray& id) { return presenter.findVersion(id).name; }
    // Every version row, template by template.
    int versionRows()
    {
        // Adds the rows up per template instead of reading one unfiltered list, so a version
        // counted here is reachable under its template's name. A version left behind without a
        // template row would not be counted.
        int rows = 0;
        for (const QString& name : TestSupport::stringColumn(*templates(), Roles::NameRole))
            rows += versions(name)->rowCount();
        return rows;
    }

    // An SDK folder below the session's folder, registered like an installed one.
    QByteArray addSdk(const QString& folder, const FixtureSdk::Options& options)
    {
        // The folder name is the caller's choice and does not enter the id. That lets the tests
        // pick names that are prefixes of each other, or place two SDKs of one version side by
        // side.
        const QString path = inst.path(folder);
        // An empty id stands for failure, both when the folder could not be built and when the
        // registry refused it. Tests that need the SDK check the returned id first.
        if (!FixtureSdk::build(path, options))
            return {};
        const auto id = sdkRegistry.add(path);
        return id ? *id : QByteArray();
    }

    // Keep this member first and the presenter last. Destruction runs in reverse, so the presenter
    // goes while everything it points to is still alive, and the file system and configuration
    // outlive the registries and services that use them.
    TestSupport::Installation inst;
    Pk::SdkProvider sdkProvider;
    Pk::SdkRegistry sdkRegistry;
    Pk::TemplateProvider templateProvider;
    Pk::TemplateService templateService;
    Pk::TemplateRegistry templateRegistry;
    TemplatePresenter presenter;
};

Pk::TemplateVersion version(const QString& name, const QString& text, const QStringList& deps,
                            const QByteArray& id = {})
{
    Pk::TemplateVersion v;
    v.name = name;
    v.version = text;
    v.id = id.isEmpty() ? "template_" + name.toUtf8() + text.toUtf8() + "linux" : id;
    // These are SDK versions such as "2.21.0", not template versions. The choice of a version to
    // upgrade to depends on them.
    v.dependencies = deps;
    v.os = Utils::Linux;
    return v;
}

// The title equals the name, so a test that expects a title can compare with the name.
// versionsCount matches the versions given, as if the service had sent the complete list on one
// page.
Pk::Template record(const QString& name, const QString& topic,
                    const QVector<Pk::TemplateVersion>& versions)
{
    Pk::Template t;
    t.name = name;
    t.topic = topic;
    t.title = name;
    t.versions = versions;
    t.versionsCount = versions.size();
    return t;
}

// Describes a package to be written to disk. The dependency stays 2.21.0 whatever version is
// passed, and a card picture is named by default, so the test about a missing picture has to clear
// it.
FixtureSdk::TemplateOptions templatePackage(const QString& name, const QString& version,
                                            const QString& topic = QStringLiteral("base"))
{
    FixtureSdk::TemplateOptions options;
    options.name = name;
    options.version = version;
    options.topic = topic;
    options.title = name;
    options.dependencies = QStringList { QStringLiteral("2.21.0") };
    options.products = QStringList { QStringLiteral("caldrin") };
    options.cardImage = QStringLiteral("card.png");
    options.os = Utils::Linux;
    return options;
}

FixtureSdk::Options sdkOptions(const QString& version, quint16 internalVersion)
{
    FixtureSdk::Options options;
    options.version = version;
    options.internalVersion = internalVersion;
    options.edition = Pr::Edition::Caldrin;
    options.internalId = QStringLiteral("sdk_fixture_bin_linux");
    options.products = QStringList { QStringLiteral("caldrin") };
    return options;
}

// Reads the keys of an option model as plain integers, keeping order and duplicates. K has to be
// the enum the model stores: QVariant::value() returns a default-built K when it can't convert,
// which would look like a valid key.
template<typename K> QList<int> keys(QAbstractItemModel* model)
{
    QList<int> list;
    for (int row = 0; row < model->rowCount(); ++row)
        list << int(model->index(row, 0).data(QtExtras::KeyValueModelRoles::KeyRole).value<K>());
    return list;
}

} // namespace

class tst_TemplatePresenter : public QObject
{
    Q_OBJECT

private:
    // QTemporaryDir deletes the folder when the test object is destroyed, so the data of all
    // sessions stays on disk until the end of the run.
    QTemporaryDir home_;
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Raised before each Session is built, also for each row of a data-driven test. Every session
    // thus has a number of its own, and the packages registered or queued by one test don't show
    // up in the next.
    int counter_ = 0;

    // The sessions borrow this pointer. They are local to the test functions, so they are gone
    // before client_ is.
    Rest::IRestService* rest() { return client_.rest(); }

private slots:
    void initTestCase()
    {
        // The home folder is redirected before the client starts, so nothing that follows works on
        // the real user's settings or data.
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    // Qt Test calls this before each test function and each data row. Some tests leave a stalled
    // or failing service behind, and without the reset the next sign-in would meet that fault.
    void init() { client_.service().reset(); }

    void catalogueFillsTheThreeModels()
    {
        Session s(++counter_, rest());
        // Attached while the model is still empty, so the row insertions of the sign-in are
        // checked as well. In this mode a broken model contract fails the running test.
        QAbstractItemModelTester tester(s.templates(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(s.signIn());
        // Topics are shown with a capital first letter. The category list holds each topic once,
        // though several templates may share it.
        QCOMPARE(s.categories(),
                 (QStringList { QStringLiteral("Base"), QStringLiteral("Vr"),
                                QStringLiteral("Aviation") }));
        const QStringList names = TestSupport::stringColumn(*s.templates(), Roles::NameRole);
        // The order is part of the check and is not alphabetical: vr stands before
        // aviation_fixedwing.
        QCOMPARE(names,
                 (QStringList { QStringLiteral("Empty Project"), QStringLiteral("Paged Project"),
                                QStringLiteral("empty_cpp"), QStringLiteral("empty_csharp"),
                                QStringLiteral("vr"), QStringLiteral("aviation_fixedwing"),
                                QStringLiteral("harbour_pilot") }));
        // Only this system's versions: vr's first page holds two of four.
        QCOMPARE(
            TestSupport::byteArrayColumn(*s.versions(QStringLiteral("vr")), VersionModel::IdRole),
            (QByteArrayList { vrFirst, "template_vr2.21.0.0_2linux" }));
        // Markup in a title stays as it came (the views show it as plain text); the description
        // and the features text are cleaned for rich text.
        const QByteArray vr = "vr";
        QCOMPARE(TestSupport::dataOfKey(*s.templates(), Roles::NameRole, vr, Roles::TitleRole)
                     .toString(),
                 QStringLiteral("VR <i>Tour</i>"));
        QCOMPARE(TestSupport::dataOfKey(*s.templates(), Roles::NameRole, vr, Roles::DescriptionRole)
                     .toString(),
                 QStringLiteral("A walk through a <b>virtual</b> hangar."));
        // The description asked for by name must be the same cleaned text as the model's role,
        // because views may use either way.
        QCOMPARE(s.presenter.getTemplateDescription(QStringLiteral("vr")),
                 QStringLiteral("A walk through a <b>virtual</b> hangar."));
        // The card image is the catalogue's address, on the stand-in.
        const QUrl card(
            TestSupport::dataOfKey(*s.templates(), Roles::NameRole, vr, Roles::ThumbnailRole)
                .toString());
        QCOMPARE(card.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(card.path().endsWith(QLatin1String("/vr.png")));
        // The API column names what this system builds, in the keys' order.
        QCOMPARE(
            TestSupport::dataOfKey(*s.templates(), Roles::NameRole, "empty_cpp", Roles::ApiRole)
                .toString(),
            QStringLiteral("C++ (CMake), C++ (GNU Make)"));
        QCOMPARE(s.presenter.getTemplateId(QStringLiteral("empty_cpp"), QStringLiteral("2.20.0")),
                 QStringLiteral("template_empty_cpp2.20.0.0_1linux"));
        // A version that no entry of the template fits gives an empty id. Callers test for that.
        QVERIFY(s.presenter.getTemplateId(QStringLiteral("empty_cpp"), QStringLiteral("2.14.0"))
                    .isEmpty());
        QCOMPARE(s.presenter.getVersionList(QStringLiteral("empty_csharp")),
                 (QStringList { QStringLiteral("2.21.0"), QStringLiteral("2.22.0.2") }));
        QCOMPARE(s.presenter.getTemplateName(QByteArray(vrFirst)),
                 QStringLiteral("VR <i>Tour</i>"));
        QCOMPARE(s.presenter.getTemplateVersion(vrFirst), QStringLiteral("2.21.0.0_3"));
        QCOMPARE(s.presenter.getTemplateSize(vrFirst),
                 qulonglong(s.templateProvider.findVersion(vrFirst)->size));
        // The comparison above would also pass if both sides were zero, so this line makes sure
        // that the catalogue really supplied a size.
        QVERIFY(s.presenter.getTemplateSize(vrFirst) > 0);
        QVERIFY(s.presenter.isTemplateEmpty(QStringLiteral("empty_cpp")));
        QVERIFY(!s.presenter.isTemplateEmpty(QStringLiteral("vr")));
        // An empty name belongs to no template and so doesn't count as an empty project.
        QVERIFY(!s.presenter.isTemplateEmpty(QString()));
        // The model handed out for the template list stays the presenter's.
        QCOMPARE(QQmlEngine::objectOwnership(s.templates()), QQmlEngine::CppOwnership);
    }

    void answerWithoutVersionsOrFailure_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::newRow("a template without versions") << false;
        QTest::newRow("a failed answer") << true;
    }

    void answerWithoutVersionsOrFailure()
    {
        QFETCH(bool, failed);
        // There is no sign-in here. The answers are handed to the presenter directly, so the one
        // record below is its whole content before the case under test.
        Session s(++counter_, rest());
        // A row already there (an installed template) stays either way.
        s.presenter.onTemplatesResponseReceived(QVector<Pk::Template> {
            record(QStringLiteral("kept"), QStringLiteral("base"),
                   { version(QStringLiteral("kept"), QStringLiteral("2.21.0.0_1"), {}) }) });
        // Created after the first answer, so it records the assertions of the second one alone.
        TestSupport::SoftAssertSpy asserts;
        if (failed) {
            // A failed request is an expected event at run time and must not raise an assertion. A
            // template without versions, in the other branch, breaks what the presenter requires
            // of an answer and does raise one.
            s.presenter.onTemplatesResponseReceived(tl::make_unexpected(Pk::Error::RemoteError));
            QVERIFY(asserts.lines().isEmpty());
        } else {
            s.presenter.onTemplatesResponseReceived(QVector<Pk::Template> {
                record(QStringLiteral("hollow"), QStringLiteral("vr"), {}) });
            // The spy keeps the asserted expression as text, so this string must follow any change
            // of that expression in the presenter.
            QCOMPARE(asserts.conditions(),
                     QStringList { QStringLiteral("!value.versions.isEmpty()") });
        }
        QCOMPARE(TestSupport::stringColumn(*s.templates(), Roles::NameRole),
                 QStringList { QStringLiteral("kept") });
        // The rejected record has the topic "vr". If it had been partly taken over, a second
        // category would show up here without a template behind it.
        QCOMPARE(s.categories(), QStringList { QStringLiteral("Base") });
        QVERIFY(s.presenter.getTemplateDescription(QStringLiteral("hollow")).isEmpty());
    }

    void failedFetchCarriesTheError()
    {
        Session s(++counter_, rest());
        // The fault is limited to the template list. It answers 503 there, which the fetch has to
        // turn into an error result.
        client_.service().fault(
            QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/templates" } } });
        // signIn() isn't used because it would reduce the result to a bool. The SDK catalogue
        // isn't fetched either, since no SDK list is read.
        s.presenter.initialize();
        const auto result = TestSupport::waitFor(s.presenter.fetchTemplates());
        QVERIFY(!result);
        // A failed first fetch leaves both models empty and not half filled.
        QCOMPARE(s.templates()->rowCount(), 0);
        QVERIFY(s.categories().isEmpty());
    }

    // The three names test the name filter as a pattern. A dot taken as a wildcard would let "axb"
    // through when "a.b" is asked for, and a match without an end anchor would let "a.bc" through.
    void versionModelMatchesTheNameExactly()
    {
        Session s(++counter_, rest());
        s.presenter.onTemplatesResponseReceived(QVector<Pk::Template> {
            record(QStringLiteral("a.b"), QStringLiteral("base"),
                   { version(QStringLiteral("a.b"), QStringLiteral("2.21.0.0_1"), {}) }),
            record(QStringLiteral("axb"), QStringLiteral("base"),
                   { version(QStringLiteral("axb"), QStringLiteral("2.21.0.0_1"), {}) }),
            record(QStringLiteral("a.bc"), QStringLiteral("base"),
                   { version(QStringLiteral("a.bc"), QStringLiteral("2.21.0.0_1"), {}) }) });
        auto model = s.versions(QStringLiteral("a.b"));
        QAbstractItemModelTester tester(model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(TestSupport::stringColumn(*model, VersionModel::TemplateNameRole),
                 QStringList { QStringLiteral("a.b") });
        // The QML engine deletes an object with JavaScript ownership once nothing refers to it,
        // but not while it has a QObject parent. Both conditions are needed, or each call from QML
        // would leave a model behind.
        QCOMPARE(QQmlEngine::objectOwnership(model.get()), QQmlEngine::JavaScriptOwnership);
        QVERIFY(!model->parent());
    }

    // The service counts every system's versions; this system's list is shorter, so the end of
    // the paging is found by what the service has sent. vr's last page holds only the other
    // system's versions.
    void pagingOverOtherSystemsVersions()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        const QString vr = QStringLiteral("vr");
        // The first page has brought two versions of this system, and the service counts more than
        // it has sent so far.
        QVERIFY(s.presenter.hasMoreVersions(vr));
        // The SDK list follows the versions loaded so far. caldrin22 is missing because no version
        // on the first page supports it, and it appears after the next page.
        QCOMPARE(s.sdkIds(vr.toUtf8()), (QByteArrayList { caldrinEditor21, caldrin21 }));
        // The spies are created after the sign-in, so the counts below belong to paging alone.
        QSignalSpy loading(&s.presenter, &TemplatePresenter::isLoadingVersionsChanged);
        QSignalSpy more(&s.presenter, &TemplatePresenter::hasMoreVersionsChanged);
        QSignalSpy sdks(&s.presenter, &TemplatePresenter::sdkModelChanged);

        s.presenter.loadMoreVersions(vr);
        // The loading state is set before the call returns, so a view can show it, although the
        // answer comes later through the event loop.
        QVERIFY(s.presenter.isLoadingVersions(vr));
        // One page gives two loading signals, true at the start and false at the end. Waiting for
        // the second one means that the answer has been worked in.
        QVERIFY(QTest::qWaitFor([&] { return loading.count() == 2; }, 20000));
        QCOMPARE(loading.at(0), (QVariantList { vr, true }));
        QCOMPARE(loading.at(1), (QVariantList { vr, false }));
        // The signal reports a change. There was more before this page and there still is, so
        // nothing is emitted.
        QCOMPARE(more.count(), 0);
        QCOMPARE(sdks.count(), 1);
        QVERIFY(s.presenter.hasMoreVersions(vr));
        QVERIFY(!s.presenter.isLoadingVersions(vr));
        // The SDK of a version of this page is now on offer.
        QCOMPARE(s.sdkIds(vr.toUtf8()), (QByteArrayList { caldrinEditor21, caldrin21, caldrin22 }));
        // Two rows from the first page and three from this one.
        QCOMPARE(TestSupport::byteArrayColumn(*s.versions(vr), VersionModel::IdRole).size(), 5);

        s.presenter.loadMoreVersions(vr);
        // The spy keeps counting, so the second page's start and end bring it from two to four.
        QVERIFY(QTest::qWaitFor([&] { return loading.count() == 4; }, 20000));
        // This page ends the list: hasMoreVersions() turns from true to false, which is announced
        // once with the new value.
        QCOMPARE(more.count(), 1);
        QCOMPARE(more.at(0), (QVariantList { vr, false }));
        QVERIFY(!s.presenter.hasMoreVersions(vr));
        // Nothing new for this system: no SDK change, and loading ends last.
        QCOMPARE(sdks.count(), 1);
        QCOMPARE(loading.last(), (QVariantList { vr, false }));
        QCOMPARE(TestSupport::byteArrayColumn(*s.versions(vr), VersionModel::IdRole).size(), 5);
    }

    void pagingAnUnknownTemplateOnlyLoads()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        QSignalSpy loading(&s.presenter, &TemplatePresenter::isLoadingVersionsChanged);
        QSignalSpy more(&s.presenter, &TemplatePresenter::hasMoreVersionsChanged);
        QSignalSpy sdks(&s.presenter, &TemplatePresenter::sdkModelChanged);
        const QString name = QStringLiteral("nobody");
        s.presenter.loadMoreVersions(name);
        // Both signals are there as soon as the call returns, without the event loop having run. A
        // name the presenter doesn't know must still get its closing false, or a view would show
        // the loading state for ever.
        QCOMPARE(loading.count(), 2);
        QCOMPARE(loading.at(0), (QVariantList { name, true }));
        QCOMPARE(loading.at(1), (QVariantList { name, false }));
        // Neither the end of the list nor the SDK choice changes for a template that doesn't
        // exist, so the two counts together stay zero.
        QCOMPARE(more.count() + sdks.count(), 0);
        QVERIFY(!s.presenter.hasMoreVersions(name));
    }

    void sdkListMergesFiltersAndMarksInstalled()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // Installed and in the catalogue: listed once, marked installed.
        FixtureSdk::Options options = sdkOptions(QStringLiteral("2.21.0"), 58);
        // With this internal id and version 2.21.0 the fixture gets the very id of a catalogue
        // SDK. Without it the installed copy would be a second, unrelated row.
        options.internalId = QStringLiteral("sdk_caldrin_bin_linux");
        QCOMPARE(s.addSdk(QStringLiteral("caldrin"), options), caldrin21);
        // Of a product no template of caldrin's names: never listed.
        FixtureSdk::Options other = sdkOptions(QStringLiteral("2.21.0"), 58);
        other.internalId = QStringLiteral("sdk_other_bin_linux");
        other.products = QStringList { QStringLiteral("elsewhere") };
        // The registration has to succeed here. Otherwise the SDK would be missing from the list
        // below for the wrong reason, and the product filter would go untested.
        QVERIFY(!s.addSdk(QStringLiteral("other"), other).isEmpty());

        // The model is requested after both SDKs are registered, so it has to merge the catalogue
        // with the registry from the start.
        std::unique_ptr<QAbstractItemModel> model(s.presenter.getSdkModel("vr"));
        QAbstractItemModelTester tester(model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The exact list covers three things at once: no duplicate for the installed SDK, no row
        // for the other product, and the editor before the plain SDK.
        QCOMPARE(TestSupport::byteArrayColumn(*model, App::IdRole),
                 (QByteArrayList { caldrinEditor21, caldrin21 }));
        QCOMPARE(TestSupport::dataOfKey(*model, App::IdRole, caldrin21,
                                        App::Models::SdkModel::InstalledRole),
                 QVariant(true));
        QCOMPARE(TestSupport::dataOfKey(*model, App::IdRole, caldrinEditor21,
                                        App::Models::SdkModel::InstalledRole),
                 QVariant(false));
        QCOMPARE(QQmlEngine::objectOwnership(model.get()), QQmlEngine::JavaScriptOwnership);
        // No catalogue SDK supports this one; an unknown name lists nothing.
        QVERIFY(s.sdkIds("harbour_pilot").isEmpty());
        QVERIFY(s.sdkIds("nobody").isEmpty());
        // The name comes as UTF-8 bytes.
        QCOMPARE(s.sdkIds(QStringLiteral("empty_csharp").toUtf8()).size(), 3);
    }

    // An empty softAssert means that no assertion is expected. The unknown id counts as a caller's
    // mistake and is reported, while the empty id is a normal state in which nothing has been
    // chosen yet, so it gives empty answers quietly.
    void sdkQueries_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("version");
        QTest::addColumn<qulonglong>("size");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("softAssert");
        // The catalogue's size is the archive's: ULLONG_MAX stands for "as the catalogue says".
        QTest::newRow("catalogue") << caldrin22 << "2.22.0.2" << ~qulonglong(0) << false << "";
        QTest::newRow("installed, cut at the underscore")
            << QByteArray("sdk_fixture_bin_linux-2.18.0.1_rc") << "2.18.0.1" << qulonglong(0)
            << true << "";
        QTest::newRow("unknown") << QByteArray("sdk_nobody-1.0") << "" << qulonglong(0) << false
                                 << "sdk";
        QTest::newRow("empty") << QByteArray() << "" << qulonglong(0) << false << "";
    }

    void sdkQueries()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, version);
        QFETCH(qulonglong, size);
        QFETCH(bool, installed);
        QFETCH(QString, softAssert);
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // The fixture SDK is installed for each row, so the catalogue and unknown rows also show
        // that it isn't mistaken for the SDK asked about.
        QCOMPARE(s.addSdk(QStringLiteral("rc"), sdkOptions(QStringLiteral("2.18.0.1_rc"), 55)),
                 QByteArray("sdk_fixture_bin_linux-2.18.0.1_rc"));
        // The data function runs without a session and can't know the catalogue's size. The marker
        // is replaced here, once the catalogue is loaded.
        if (size == ~qulonglong(0))
            size = s.sdkProvider.find(id)->size;
        TestSupport::SoftAssertSpy asserts;
        QCOMPARE(s.presenter.getSdkVersion(id), version);
        QCOMPARE(s.presenter.getSdkSize(id), size);
        QCOMPARE(s.presenter.isSdkInstalled(id), installed);
        // Three queries with the unknown id leave two entries, so one of them accepts such an id
        // without an assertion. A new assertion in any of the three would change the count.
        QCOMPARE(asserts.conditions(),
                 (softAssert.isEmpty() ? QStringList() : QStringList { softAssert, softAssert }));
    }

    void installUninstallAndDelete()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // The chosen root lies inside the session's own data folder, so the installed files don't
        // mix with those of other tests.
        const QString root = s.inst.path(QStringLiteral("chosen"));
        QSignalSpy changed(&s.presenter, &TemplatePresenter::sdkModelChanged);
        s.presenter.install(emptyCpp, root);
        // The install runs through download and unpacking in the event loop. The registry entry is
        // what shows that it is finished, not the return of install().
        QVERIFY(QTest::qWaitFor([&] { return s.templateRegistry.contains(emptyCpp); }, 30000));
        // Kept as a copy, because the registry entry is gone when the folder is checked after the
        // uninstall.
        const QString folder = s.templateRegistry.find(emptyCpp).path;
        QVERIFY2(folder.startsWith(root), qPrintable(folder));
        QCOMPARE(s.versionData(emptyCpp, VersionModel::IsInstalledRole), QVariant(true));
        QVERIFY(s.presenter.isTemplateInstalled(emptyCpp));
        // contains() is used in place of a count, since an install may announce the SDK list more
        // than once. What matters is that this template is named.
        QVERIFY(changed.contains(QVariantList { QStringLiteral("empty_cpp") }));
        // The card comes from the installed folder now.
        const QString thumbnail = TestSupport::dataOfKey(*s.templates(), Roles::NameRole,
                                                         "empty_cpp", Roles::ThumbnailRole)
                                      .toString();
        // The thumbnail role is now a file: URL. toLocalFile() turns it back into a path to
        // compare with the picture in the package.
        QCOMPARE(QUrl(thumbnail).toLocalFile(),
                 QDir(folder).filePath(QStringLiteral(".meta/images/empty_cpp.png")));
        QVERIFY(QFileInfo::exists(QUrl(thumbnail).toLocalFile()));

        // Again: nothing is started for a registered version.
        QSignalSpy enqueued(&s.templateService, &Pk::PackageService::enqueued);
        s.presenter.install(emptyCpp, root);
        // Checked straight after the call. The presenter has to look the version up in the
        // registry before it hands anything to the service.
        QCOMPARE(enqueued.count(), 0);

        // Uninstall: the folder goes, the catalogue's row stays, not installed.
        const int rows = s.templates()->rowCount();
        s.presenter.uninstall(emptyCpp);
        // The registry entry and the folder are waited for one after the other. The entry can go
        // first while the files are still being deleted, so checking the folder at once could
        // fail.
        QVERIFY(QTest::qWaitFor([&] { return !s.templateRegistry.contains(emptyCpp); }, 30000));
        QVERIFY(QTest::qWaitFor([&] { return !QFileInfo::exists(folder); }, 30000));
        QCOMPARE(s.versionData(emptyCpp, VersionModel::IsInstalledRole), QVariant(false));
        QCOMPARE(s.templates()->rowCount(), rows);
        // The installed picture has been deleted with its folder, so a file: address kept here
        // would point to nothing. The card has to fall back to the catalogue's address.
        QVERIFY(!TestSupport::dataOfKey(*s.templates(), Roles::NameRole, "empty_cpp",
                                        Roles::ThumbnailRole)
                     .toString()
                     .startsWith(QLatin1String("file:")));
    }

    void templateWithoutCardPictureKeepsNoFolderThumbnail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cardEnd"); // empty: no thumbnail
        QTest::newRow("imported, unknown to the catalogue") << QStringLiteral("bare") << QString();
        // The import adds a version to a template that already has a card. The catalogue's picture
        // has to survive both the arrival and the removal of a version without one.
        QTest::newRow("a version of a catalogue template")
            << QStringLiteral("vr") << QStringLiteral("/vr.png");
    }

    // A manifest that names no card picture leaves nothing to show from the installed folder:
    // never the pictures folder itself, which the card could not open.
    void templateWithoutCardPictureKeepsNoFolderThumbnail()
    {
        QFETCH(QString, name);
        QFETCH(QString, cardEnd);
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        FixtureSdk::TemplateOptions options = templatePackage(name, QStringLiteral("2.21.0.0_9"));
        // An empty picture name joined to the pictures path would give the folder itself. That is
        // the result this test rules out.
        options.cardImage.clear();
        const QString folder = s.inst.path(QStringLiteral("bare"));
        QVERIFY(FixtureSdk::buildTemplate(folder, options));
        const QByteArray id = "template_" + name.toUtf8() + "2.21.0.0_9linux";
        s.presenter.import(folder);
        // No waiting is needed: a folder import is registered before the call returns.
        QVERIFY(s.templateRegistry.contains(id));
        QCOMPARE(s.versionData(id, VersionModel::IsInstalledRole), QVariant(true));

        const QString thumbnail = TestSupport::dataOfKey(*s.templates(), Roles::NameRole,
                                                         name.toUtf8(), Roles::ThumbnailRole)
                                      .toString();
        if (cardEnd.isEmpty()) {
            QVERIFY2(thumbnail.isEmpty(), qPrintable(thumbnail));
        } else {
            QCOMPARE(QUrl(thumbnail).host(), QStringLiteral("127.0.0.1"));
            QVERIFY2(thumbnail.endsWith(cardEnd), qPrintable(thumbnail));
        }
        // Removed again: the catalogue's card, or no row at all.
        QVERIFY(s.templateRegistry.remove(id));
        const QString after = TestSupport::dataOfKey(*s.templates(), Roles::NameRole, name.toUtf8(),
                                                     Roles::ThumbnailRole)
                                  .toString();
        // For the imported-only template the row is gone, so the lookup gives an invalid value,
        // which reads as an empty string.
        QVERIFY2(cardEnd.isEmpty() ? after.isEmpty() : after.endsWith(cardEnd), qPrintable(after));
    }

    void importRegistersScansAndReports()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // The parent folder has no manifest of its own, so importing it means looking for
        // templates in its subfolders. Of the three, two are usable and one is broken.
        const QString parent = s.inst.path(QStringLiteral("imports"));
        QVERIFY(FixtureSdk::buildTemplate(
            parent + QStringLiteral("/one"),
            templatePackage(QStringLiteral("own_one"), QStringLiteral("2.21.0.0_1"))));
        QVERIFY(FixtureSdk::buildTemplate(parent + QStringLiteral("/two"),
                                          templatePackage(QStringLiteral("own_two"),
                                                          QStringLiteral("2.21.0.0_1"),
                                                          QStringLiteral("training"))));
        QVERIFY(QDir().mkpath(parent + QStringLiteral("/broken")));
        QFile broken(parent + QStringLiteral("/broken/manifest"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The file exists but its tag never closes, so the folder is recognised as a template and
        // then fails in parsing.
        broken.write("<manifest");
        broken.close();

        QSignalSpy errors(&s.presenter, &TemplatePresenter::errorOccurred);
        // The filter keeps just the lines about importing, so other messages logged by the package
        // classes don't disturb the exact comparison.
        TestSupport::LogCapture log([](const TestSupport::LogCapture::Line& line) {
            return line.text.contains(QLatin1String("importing template"));
        });
        s.presenter.import(parent);
        // One broken folder among several is logged and passed over, and the good ones are still
        // registered. The user is told through errorOccurred only when the broken folder was the
        // one chosen, as further down.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(log.texts(QtWarningMsg),
                 QStringList { QStringLiteral(
                     "Error (Invalid file format or the file is broken.) occurred during "
                     "importing template") });
        QVERIFY(s.templateRegistry.contains("template_own_one2.21.0.0_1linux"));
        QVERIFY(s.templateRegistry.contains("template_own_two2.21.0.0_1linux"));
        // own_two brings a topic that no catalogue template has, so the category is created by the
        // import and can be seen to vanish later.
        QVERIFY(s.categories().contains(QStringLiteral("Training")));
        QCOMPARE(s.versionData("template_own_two2.21.0.0_1linux", VersionModel::IsInstalledRole),
                 QVariant(true));

        // The same again, and one of the folders alone: silent.
        s.presenter.import(parent);
        s.presenter.import(parent + QStringLiteral("/one"));
        // A version that is already registered isn't an error, so choosing the same folder twice
        // has no visible effect.
        QCOMPARE(errors.count(), 0);

        // A folder whose own manifest is broken is reported with the registry's text.
        s.presenter.import(parent + QStringLiteral("/broken"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Import Template"));
        QCOMPARE(errors.at(0).at(1).toString(),
                 QStringLiteral("Invalid file format or the file is broken."));
        // Nothing for an empty path.
        s.presenter.import(QString());
        // The count is still one from the broken folder: an empty path, as from a cancelled
        // dialog, must not be reported.
        QCOMPARE(errors.count(), 1);

        // Removing an imported template that the catalogue does not know takes its rows, and
        // the category once it is empty.
        s.templateRegistry.remove("template_own_two2.21.0.0_1linux");
        QVERIFY(!s.categories().contains(QStringLiteral("Training")));
        QCOMPARE(TestSupport::rowOfKey(*s.templates(), Roles::NameRole, "own_two"), -1);
    }

    // Only the templates inside the removed SDK's folder go, not those of an SDK whose folder
    // name merely starts with it.
    void sdkFoldersCarryTemplates()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // Internal version 58 is needed for this test. With 57 the carried templates would stay
        // after the removal, as sdkWithoutTemplateSupportKeepsThem() shows.
        FixtureSdk::Options first = sdkOptions(QStringLiteral("2.20.0"), 58);
        // Each entry pairs the name of a subfolder in the SDK with the package to write there.
        first.templatePackages << qMakePair(
            QStringLiteral("a"),
            templatePackage(QStringLiteral("carried_a"), QStringLiteral("2.20.0.0_1")));
        FixtureSdk::Options second = sdkOptions(QStringLiteral("2.20.0.1"), 58);
        second.templatePackages << qMakePair(
            QStringLiteral("b"),
            templatePackage(QStringLiteral("carried_b"), QStringLiteral("2.20.0.1_1")));
        const QByteArray a = s.addSdk(QStringLiteral("sdk-2.20.0"), first);
        const QByteArray b = s.addSdk(QStringLiteral("sdk-2.20.0.1"), second);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        // Registering the SDK is enough: the presenter finds the templates in its folder and
        // registers them, with no import and no waiting.
        QVERIFY(s.templateRegistry.contains("template_carried_a2.20.0.0_1linux"));
        QVERIFY(s.templateRegistry.contains("template_carried_b2.20.0.1_1linux"));
        QCOMPARE(s.versionData("template_carried_a2.20.0.0_1linux", VersionModel::IsInstalledRole),
                 QVariant(true));

        QVERIFY(s.sdkRegistry.remove(a));
        QVERIFY(!s.templateRegistry.contains("template_carried_a2.20.0.0_1linux"));
        QVERIFY(s.templateRegistry.contains("template_carried_b2.20.0.1_1linux"));
        // The catalogue doesn't know carried_a, so its row goes with the last version. carried_b,
        // from the other SDK, keeps its row.
        QCOMPARE(TestSupport::rowOfKey(*s.templates(), Roles::NameRole, "carried_a"), -1);
        QVERIFY(TestSupport::rowOfKey(*s.templates(), Roles::NameRole, "carried_b") >= 0);
    }

    // An SDK from the service (the editor) that carries a template of the catalogue: installing it
    // marks the version installed, removing it takes only the mark.
    void installedSdkCarriesACatalogueTemplate()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // A Session has no SDK service, so this test brings its own on the same file system and
        // configuration. It is declared after the session and is therefore destroyed before the
        // registry it is connected to.
        Pk::SdkService sdkService(s.inst.fs.get(), s.inst.config.get(), rest());
        // The service downloads and unpacks but registers nothing here, so the test links the two.
        // The registry as context object ends the connection if either side is destroyed.
        connect(&sdkService, &Pk::PackageService::installed, &s.sdkRegistry,
                [&s](const QByteArray&, const QString& path) { s.sdkRegistry.add(path); });
        const std::optional<Pk::Sdk> sdk = s.sdkProvider.find(caldrinEditor21);
        // Checked before the optional is dereferenced below. A missing catalogue entry then fails
        // the test with a message and not with undefined behaviour.
        QVERIFY(sdk);
        QVERIFY(sdkService.install(*sdk, s.inst.path(QStringLiteral("sdks"))));
        QVERIFY(QTest::qWaitFor([&] { return s.sdkRegistry.contains(caldrinEditor21); }, 30000));
        // The presenter reacts to the SDK's registration within the same call, so the carried
        // template is there once the SDK is.
        QVERIFY(s.templateRegistry.contains(emptyCpp));
        QCOMPARE(s.versionData(emptyCpp, VersionModel::IsInstalledRole), QVariant(true));
        const int rows = s.templates()->rowCount();

        QVERIFY(s.sdkRegistry.remove(caldrinEditor21));
        QVERIFY(!s.templateRegistry.contains(emptyCpp));
        QCOMPARE(s.versionData(emptyCpp, VersionModel::IsInstalledRole), QVariant(false));
        // The row count is the same as before the removal, because the catalogue still offers this
        // template. Compare the carried templates above, whose rows disappear.
        QCOMPARE(s.templates()->rowCount(), rows);
    }

    void sameVersionSdkProvidesItsCopy()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // Both SDKs carry the same template name and version, and so the same id, but the registry
        // holds one path for an id. Different internal ids keep the SDKs themselves apart.
        const auto carrying = [](const QString& id) {
            FixtureSdk::Options options = sdkOptions(QStringLiteral("2.21.0"), 58);
            options.internalId = id;
            options.templatePackages << qMakePair(
                QStringLiteral("t"),
                templatePackage(QStringLiteral("shared"), QStringLiteral("2.21.0.0_1")));
            return options;
        };
        const QByteArray first = s.addSdk(QStringLiteral("first"), carrying("sdk_first_linux"));
        const QByteArray second = s.addSdk(QStringLiteral("second"), carrying("sdk_second_linux"));
        const QByteArray shared = "template_shared2.21.0.0_1linux";
        // The copy registered first keeps the id, and the second SDK doesn't replace it. The slash
        // in "first/" ties the check to that very folder.
        QVERIFY(
            s.templateRegistry.find(shared).path.startsWith(s.inst.path(QStringLiteral("first/"))));
        // Removing the SDK whose copy is in use must not lose the template while another installed
        // SDK still carries it. The id stays registered and its path moves to the second folder.
        QVERIFY(s.sdkRegistry.remove(first));
        QVERIFY(s.templateRegistry.contains(shared));
        QVERIFY(s.templateRegistry.find(shared).path.startsWith(
            s.inst.path(QStringLiteral("second/"))));
        QVERIFY(s.sdkRegistry.contains(second));
    }

    void sdkWithoutTemplateSupportKeepsThem()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // 57 against the 58 used elsewhere is the whole difference. The carried template is
        // registered all the same, but it isn't treated as part of the SDK and outlives it.
        FixtureSdk::Options options = sdkOptions(QStringLiteral("2.20.0"), 57);
        options.templatePackages << qMakePair(
            QStringLiteral("t"),
            templatePackage(QStringLiteral("old"), QStringLiteral("2.20.0.0_1")));
        const QByteArray sdk = s.addSdk(QStringLiteral("old"), options);
        QVERIFY(s.templateRegistry.contains("template_old2.20.0.0_1linux"));
        QVERIFY(!s.presenter.areTemplatesSupported(sdk));
        QVERIFY(s.sdkRegistry.remove(sdk));
        QVERIFY(s.templateRegistry.contains("template_old2.20.0.0_1linux"));
    }

    void signOutAndInAgain()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // The counts are taken before any extra page is loaded. They are what a fresh sign-in has
        // to reach again.
        const int templates = s.templates()->rowCount();
        const int versions = s.versionRows();
        QSignalSpy loading(&s.presenter, &TemplatePresenter::isLoadingVersionsChanged);
        s.presenter.loadMoreVersions(QStringLiteral("vr"));
        QVERIFY(QTest::qWaitFor([&] { return loading.count() == 2; }, 20000));
        // The extra page has to add rows, or the count after the second sign-in couldn't show that
        // they were dropped.
        QVERIFY(s.versionRows() > versions);
        // A download held by the stand-in, to be saved with the queue at sign-out.
        client_.service().fault(QJsonObject { { "stall", true } });
        s.presenter.install(emptyCpp, s.inst.path(QStringLiteral("chosen")));
        // The stalled download can't finish, so the version is sure to be still in the queue when
        // reset() is called.
        QVERIFY(s.templateService.isQueued(emptyCpp));

        s.presenter.reset();
        QCOMPARE(s.templates()->rowCount(), 0);
        QVERIFY(s.categories().isEmpty());
        // A filtered model created after the reset is empty as well, so the version rows are
        // really gone and not just their templates.
        QCOMPARE(s.versions(QStringLiteral("vr"))->rowCount(), 0);
        QVERIFY(!s.presenter.isLoadingVersions(QStringLiteral("vr")));
        // The registries no longer reach the presenter.
        QVERIFY(FixtureSdk::buildTemplate(
            s.inst.path(QStringLiteral("later")),
            templatePackage(QStringLiteral("later"), QStringLiteral("2.21.0.0_1"))));
        // The registry itself keeps working while signed out and accepts the template. It becomes
        // visible at the next sign-in, which accounts for the one extra row below.
        QVERIFY(s.templateRegistry.add(s.inst.path(QStringLiteral("later"))));
        QCOMPARE(s.templates()->rowCount(), 0);

        // The saved queue comes back at the next sign-in, here with the program started anew.
        {
            // A new service on the same file system and configuration sees what the old one saved.
            // Creating it loads nothing yet: the queue comes back with initialize().
            Pk::TemplateService restarted(s.inst.fs.get(), s.inst.config.get(), rest());
            TemplatePresenter again(&s.templateProvider, &restarted, &s.templateRegistry,
                                    &s.sdkProvider, &s.sdkRegistry);
            QVERIFY(!restarted.isQueued(emptyCpp));
            again.initialize();
            QVERIFY(restarted.isQueued(emptyCpp));
            // The restored download would still be waiting for the stalled service, so it is
            // cancelled before the second presenter is reset and both go out of scope.
            restarted.cancel(emptyCpp);
            again.reset();
        }
        // The first service has its own queue, which is emptied too, so the coming sign-in doesn't
        // start that download again. The stall has to be lifted next, or the sign-in's own
        // requests would hang.
        s.templateService.cancel(emptyCpp);
        client_.service().reset();

        // In again: the catalogue and the installed templates once each.
        QVERIFY(s.signIn());
        // One more than before is the template named "later". A larger number would mean that the
        // catalogue or the registry had been added twice.
        QCOMPARE(s.templates()->rowCount(), templates + 1);
        // One more version again, and not the rows of the page loaded earlier: paging starts over
        // with the first page.
        QCOMPARE(s.versionRows(), versions + 1);
    }

    // A page of versions that comes after the sign-out belongs to the session that ended: the
    // cleared models stay empty and nobody is told about loading.
    void lateVersionsPageAfterResetChangesNothing()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        const QString vr = QStringLiteral("vr");
        // The provider's count is remembered because it still moves after the sign-out, while the
        // presenter must not. That makes it the sign that the late page has come.
        const int received = s.templateProvider.receivedVersions(vr);
        client_.service().fault(
            QJsonObject { { "stall", true }, { "paths", QJsonArray { "/templates/vr" } } });
        s.presenter.loadMoreVersions(vr);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The log is copied into a local array, so the begin and end iterators belong to
                // the same object.
                const QJsonArray log = client_.service().log();
                return std::any_of(log.cbegin(), log.cend(), [](const QJsonValue& entry) {
                    return entry[QLatin1String("path")].toString()
                        == QLatin1String("/templates/vr");
                });
            },
            20000));
        // Shows that the load is still open, so the reset really interrupts it.
        QVERIFY(s.presenter.isLoadingVersions(vr));

        s.presenter.reset();
        // The spies are created after reset(), so signals sent by the reset itself aren't counted.
        // What they see can come from the late page alone.
        QSignalSpy loading(&s.presenter, &TemplatePresenter::isLoadingVersionsChanged);
        QSignalSpy more(&s.presenter, &TemplatePresenter::hasMoreVersionsChanged);
        QSignalSpy sdks(&s.presenter, &TemplatePresenter::sdkModelChanged);
        // Releases the held answer, which now arrives in a presenter that has been cleared.
        client_.service().fault(QJsonObject { { "stall", false } });
        // The page has reached the provider (and with it the presenter's continuation).
        QVERIFY(QTest::qWaitFor([&] { return s.templateProvider.receivedVersions(vr) > received; },
                                20000));
        QCOMPARE(s.versions(vr)->rowCount(), 0);
        QCOMPARE(s.templates()->rowCount(), 0);
        QVERIFY(s.categories().isEmpty());
        QVERIFY(!s.presenter.isLoadingVersions(vr));
        // Not even the closing false is sent. The loading state already ended with the reset, as
        // the line above checks.
        QCOMPARE(loading.count(), 0);
        QCOMPARE(more.count(), 0);
        QCOMPARE(sdks.count(), 0);
    }

    void blockedVersionIsInUse()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        s.presenter.blockTemplate(vrFirst);
        // The mark is set on the existing row at once, without a reload, and taken back the same
        // way.
        QCOMPARE(s.versionData(vrFirst, VersionModel::IsBeingUsedRole), QVariant(true));
        s.presenter.unblockTemplate(vrFirst);
        QCOMPARE(s.versionData(vrFirst, VersionModel::IsBeingUsedRole), QVariant(false));
    }

    void thumbnailsForAnSdkVersion()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        QStringList files;
        s.presenter.forEachTemplateImage(QStringLiteral("2.20.0"),
                                         [&](const QUrl& url) { files << url.fileName(); });
        QCOMPARE(files, QStringList { QStringLiteral("empty_cpp.png") });
    }

    void createConfigSetsTheTemplateAndSdk()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        const Pr::Config config = s.presenter.createConfig(vrFirst, caldrin21);
        QCOMPARE(config.sdkId, caldrin21);
        // The name comes from the catalogue entry, since this SDK isn't installed in this session.
        // The next line rules out that both sides are empty.
        QCOMPARE(config.sdkName, s.sdkProvider.find(caldrin21)->name);
        QVERIFY(!config.sdkName.isEmpty());
        QCOMPARE(config.sdkVersion, QStringLiteral("2.21.0"));
        QCOMPARE(config.templateId, vrFirst);
        QCOMPARE(config.templateName, QStringLiteral("vr"));
        QCOMPARE(config.templateVersion, QStringLiteral("2.21.0.0_3"));
        // The plugins are those named by the template version, so a project starts with what the
        // template needs.
        QCOMPARE(config.plugins, QStringList { QStringLiteral("VRPlugin") });
        // The id has to parse as a UUID, and the next line requires the form without braces.
        // fromString() accepts both forms, so it wouldn't notice the braces by itself.
        QVERIFY(!QUuid::fromString(config.id).isNull());
        QVERIFY(!config.id.startsWith(QLatin1Char('{')));
        // Everything else as a new configuration has it.
        Pr::Config expected;
        expected.id = config.id;
        expected.sdkId = config.sdkId;
        expected.sdkName = config.sdkName;
        expected.sdkVersion = config.sdkVersion;
        expected.templateId = config.templateId;
        expected.templateName = config.templateName;
        expected.templateVersion = config.templateVersion;
        expected.plugins = config.plugins;
        // Compared with a default-built configuration and not with fixed values, so a new default
        // in Pr::Config doesn't break this test. The template must not preset these fields.
        QCOMPARE(config.binType, expected.binType);
        QCOMPARE(config.appApi, expected.appApi);
        QCOMPARE(config.precision, expected.precision);
        QVERIFY(config.name.isEmpty() && config.path.isEmpty() && config.appTemplates.isEmpty());
        // Each call makes a new id, even for the same template and SDK, so two projects created in
        // a row stay distinct.
        QVERIFY(s.presenter.createConfig(vrFirst, caldrin21).id != config.id);
        // An SDK nobody knows leaves the SDK fields empty.
        const Pr::Config orphan = s.presenter.createConfig(vrFirst, "sdk_nobody-1.0");
        QVERIFY(orphan.sdkId.isEmpty() && orphan.sdkName.isEmpty() && orphan.sdkVersion.isEmpty());
    }

    void optionLists_data()
    {
        QTest::addColumn<QStringList>("binaries");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QStringList>("apis");
        QTest::addColumn<QList<int>>("binaryKeys");
        QTest::addColumn<QList<int>>("precisionKeys");
        QTest::addColumn<QList<int>>("windowsApis");
        QTest::addColumn<QList<int>>("linuxApis");
        // The rows are compared with the output of keys(), so these helpers turn the enum values
        // into integers.
        const auto api = [](Pr::AppApi a) { return int(a); };
        const auto bin = [](Pr::BinType b) { return int(b); };
        const auto prec = [](Pr::Precision p) { return int(p); };
        // The binaries come back as Release, Dev, Release: order and the duplicate are kept.
        // "both" opens into Float and Double. Of the two APIs, Windows gets the Visual Studio one
        // and Linux the make one.
        QTest::newRow("make and Visual Studio, both precisions, duplicate binaries")
            << QStringList { "release", "development", "release" } << "both"
            << QStringList { "gnumakecpp", "vs2015cpp" }
            << QList<int> { bin(Pr::BinType::Release), bin(Pr::BinType::Dev),
                            bin(Pr::BinType::Release) }
            << QList<int> { prec(Pr::Precision::Float), prec(Pr::Precision::Double) }
            << QList<int> { api(Pr::AppApi::Cpp_Vs2015) }
            << QList<int> { api(Pr::AppApi::Cpp_GnuMake) };
        // Text that can't be parsed falls back to one default per list: "fast" gives Dev, "half"
        // gives Double and "cobol" gives Cs_Dnc on both systems. The user thus has something to
        // choose.
        QTest::newRow("unparsable keys")
            << QStringList { "fast" } << "half" << QStringList { "cobol" }
            << QList<int> { bin(Pr::BinType::Dev) } << QList<int> { prec(Pr::Precision::Double) }
            << QList<int> { api(Pr::AppApi::Cs_Dnc) } << QList<int> { api(Pr::AppApi::Cs_Dnc) };
        // An empty list of binaries stays empty, unlike an unparsable entry, which is replaced by
        // a default. "vscs" is offered on Windows alone, "csdnc" on both systems.
        QTest::newRow("float, C# for the framework")
            << QStringList {} << "float" << QStringList { "vscs", "csdnc" } << QList<int> {}
            << QList<int> { prec(Pr::Precision::Float) }
            << QList<int> { api(Pr::AppApi::Cs_Vs), api(Pr::AppApi::Cs_Dnc) }
            << QList<int> { api(Pr::AppApi::Cs_Dnc) };
    }

    void optionLists()
    {
        QFETCH(QStringList, binaries);
        QFETCH(QString, precision);
        QFETCH(QStringList, apis);
        QFETCH(QList<int>, binaryKeys);
        QFETCH(QList<int>, precisionKeys);
        QFETCH(QList<int>, windowsApis);
        QFETCH(QList<int>, linuxApis);
        Session s(++counter_, rest());
        Pk::TemplateVersion v = version(QStringLiteral("opts"), QStringLiteral("2.21.0.0_1"), {});
        // The fields are filled in before record() copies the version. A later change of v
        // wouldn't reach the presenter.
        v.binaryTypes = binaries;
        v.precision = precision;
        v.api = apis;
        s.presenter.onTemplatesResponseReceived(QVector<Pk::Template> {
            record(QStringLiteral("opts"), QStringLiteral("base"), { v }) });
        std::unique_ptr<QAbstractItemModel> bins(s.presenter.getBinariesTypeModel(v.id));
        std::unique_ptr<QAbstractItemModel> precisions(s.presenter.getPrecisionModel(v.id));
        QCOMPARE(keys<Pr::BinType>(bins.get()), binaryKeys);
        QCOMPARE(keys<Pr::Precision>(precisions.get()), precisionKeys);
        // The host system is set explicitly before each API model is requested, so both lists can
        // be tested on any machine.
        s.presenter.setHostOs(Utils::Win);
        std::unique_ptr<QAbstractItemModel> windows(s.presenter.getApiModel(v.id));
        QCOMPARE(keys<Pr::AppApi>(windows.get()), windowsApis);
        s.presenter.setHostOs(Utils::Linux);
        std::unique_ptr<QAbstractItemModel> linux(s.presenter.getApiModel(v.id));
        QCOMPARE(keys<Pr::AppApi>(linux.get()), linuxApis);
        QCOMPARE(QQmlEngine::objectOwnership(linux.get()), QQmlEngine::JavaScriptOwnership);
    }

    void apiText_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("linux");
        // The same two keys give one text per system, because each system shows just the API it
        // can build.
        QTest::newRow("make and Visual Studio")
            << QStringList { "gnumakecpp", "vs2015cpp" } << "C++ (Visual Studio 2015+)"
            << "C++ (GNU Make)";
        // Unlike the option list, which falls back to a default, the text leaves out unknown and
        // empty keys. No stray comma may remain in their place.
        QTest::newRow("unknown keys skipped")
            << QStringList { "cobol", "cmakecpp", "" } << "C++ (CMake)"
            << "C++ (CMake)";
        QTest::newRow("none") << QStringList {} << ""
                              << "";
    }

    void apiText()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, windows);
        QFETCH(QString, linux);
        // A free function with the system as an argument, so no session and no service are needed.
        QCOMPARE(App::Private::templateApiText(keys, Utils::Win), windows);
        QCOMPARE(App::Private::templateApiText(keys, Utils::Linux), linux);
    }

    void insideSdkFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("below") << "/sdks/sdk-2.20.0/templates/a"
                               << "/sdks/sdk-2.20.0" << true;
        QTest::newRow("folder with a separator") << "/sdks/sdk-2.20.0/templates/a"
                                                 << "/sdks/sdk-2.20.0/" << true;
        // This is the case a simple prefix comparison gets wrong, since the longer folder name
        // begins with the shorter one.
        QTest::newRow("sibling with a longer name") << "/sdks/sdk-2.20.0.1/templates/a"
                                                    << "/sdks/sdk-2.20.0" << false;
        // The SDK folder isn't inside itself: something has to follow the separator.
        QTest::newRow("the folder itself") << "/sdks/sdk-2.20.0"
                                           << "/sdks/sdk-2.20.0" << false;
        // Backslashes have to work on each platform that runs the test, so the function can't rely
        // on the native separator.
        QTest::newRow("windows separators") << "C:\\sdks\\sdk-2.20.0\\templates\\a"
                                            << "C:\\sdks\\sdk-2.20.0" << true;
        // Every string starts with the empty string. Without a special case, an SDK with no folder
        // would claim all templates as its own.
        QTest::newRow("no folder") << "/a"
                                   << "" << false;
    }

    void insideSdkFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(App::Private::isInsideSdkFolder(path, folder), inside);
    }

    void toAppTemplate_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<Pr::AppTemplate>("appTemplate");
        // Both C# APIs lead to the same empty project, and the two other APIs tested lead to the
        // plain one.
        QTest::newRow("C# .NET") << Pr::AppApi::Cs_Dnc << Pr::AppTemplate::EmptyDnc;
        QTest::newRow("C# framework") << Pr::AppApi::Cs_Vs << Pr::AppTemplate::EmptyDnc;
        QTest::newRow("CMake") << Pr::AppApi::Cpp_CMake << Pr::AppTemplate::Empty;
        QTest::newRow("script") << Pr::AppApi::CvScript << Pr::AppTemplate::Empty;
    }

    void toAppTemplate()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(Pr::AppTemplate, appTemplate);
        Session s(++counter_, rest());
        QCOMPARE(s.presenter.toAppTemplate(api), appTemplate);
    }

    void upgradeByName_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("oldVersion");
        QTest::addColumn<QString>("expected");
        // Each version supports the SDK named after "@", the new SDK being 2.17.0.
        QTest::newRow("a newer version supports the SDK")
            << QStringList { "2.16.0.0_1@2.17.0", "2.17.0.0_2@2.18.0" } << "2.15.0.0_3"
            << "2.16.0.0_1";
        QTest::newRow("the newest supporting one wins")
            << QStringList { "2.16.0.0_1@2.17.0", "2.17.0.0_2@2.17.0", "2.16.0.0_4@2.17.0" }
            << "2.15.0.0_3"
            << "2.17.0.0_2";
        // The old version is kept although it names SDK 2.15.0 and not 2.17.0, because the one
        // newer entry doesn't support the SDK either.
        QTest::newRow("none newer: the old version stays")
            << QStringList { "2.15.0.0_3@2.15.0", "2.17.0.0_2@2.18.0" } << "2.15.0.0_3"
            << "2.15.0.0_3";
        // The old version isn't among the known ones here, so there is nothing to stay on and the
        // id is empty.
        QTest::newRow("nothing fits") << QStringList { "2.17.0.0_2@2.18.0" } << "2.15.0.0_3"
                                      << "";
    }

    void upgradeByName()
    {
        QFETCH(QStringList, versions);
        QFETCH(QString, oldVersion);
        QFETCH(QString, expected);
        Session s(++counter_, rest());
        QVector<Pk::TemplateVersion> list;
        for (const QString& entry : versions) {
            const QStringList parts = entry.split(QLatin1Char('@'));
            list << version(QStringLiteral("up"), parts.at(0), { parts.at(1) });
        }
        s.presenter.onTemplatesResponseReceived(
            QVector<Pk::Template> { record(QStringLiteral("up"), QStringLiteral("base"), list) });
        const QByteArray id = s.presenter.findTemplateIdToUpgradeOn(
            QStringLiteral("up"), oldVersion, QStringLiteral("2.17.0"));
        QCOMPARE(s.presenter.getTemplateVersion(id), expected);
        // An id that the presenter doesn't know might also give an empty version text. This line
        // makes sure that an expected "nothing" is really an empty id.
        QCOMPARE(id.isEmpty(), expected.isEmpty());
    }

    void namesAndUpgradesBySdk_data()
    {
        QTest::addColumn<QVector<Pr::AppTemplate>>("appTemplates");
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty, CMake") << QVector<Pr::AppTemplate> { Pr::AppTemplate::Empty }
                                      << Pr::AppApi::Cpp_CMake << "basic-cpp";
        // The two separate values stand for one combined kind, and the C++ name for it is that of
        // the IG template.
        QTest::newRow("IG and VR together take the IG template")
            << QVector<Pr::AppTemplate> { Pr::AppTemplate::Vr, Pr::AppTemplate::Ig }
            << Pr::AppApi::Cpp_CMake << "ig-cpp";
        QTest::newRow("VR, C#") << QVector<Pr::AppTemplate> { Pr::AppTemplate::Vr }
                                << Pr::AppApi::Cs_Dnc << "vr-csharp";
    }

    void namesAndUpgradesBySdk()
    {
        QFETCH(QVector<Pr::AppTemplate>, appTemplates);
        QFETCH(Pr::AppApi, api);
        QFETCH(QString, name);
        Session s(++counter_, rest());
        const QByteArray sdk
            = s.addSdk(QStringLiteral("sdk"), sdkOptions(QStringLiteral("2.21.0"), 58));
        QVERIFY(!sdk.isEmpty());
        // Needed although there is no sign-in: it connects the registries, so the template
        // installed further down reaches the presenter.
        s.presenter.initialize();
        // The expected name comes from the same metadata table, asked with the SDK's internal
        // version. Two entries in the list mean the combined IG and VR kind.
        const auto mapping = Pr::SdkMeta::defaultTemplate(
            58, appTemplates.size() == 2 ? Pr::AppTemplate::IgVr : appTemplates.first(), api);
        QVERIFY(mapping);
        QCOMPARE(mapping->templateName, name);
        // No template of that name is known yet, so the title has to come from the metadata table.
        QCOMPARE(s.presenter.getTemplateName(sdk, appTemplates, api), mapping->title);
        // Installed, then known: the best version of that name for the SDK's version.
        s.presenter.onTemplatesResponseReceived(QVector<Pk::Template> { record(
            name, QStringLiteral("base"),
            { version(name, QStringLiteral("2.21.0.0_1"), { QStringLiteral("2.21.0") }),
              version(name, QStringLiteral("2.21.0.0_2"), { QStringLiteral("2.21.0") }),
              version(name, QStringLiteral("2.22.0.0_1"), { QStringLiteral("2.22.0") }) }) });
        QCOMPARE(s.presenter.getTemplateVersion(
                     s.presenter.findTemplateIdToUpgradeOn(sdk, appTemplates, api)),
                 QStringLiteral("2.21.0.0_2"));
        // The package gets the same id as the first version above, so that known version becomes
        // installed.
        QVERIFY(FixtureSdk::buildTemplate(s.inst.path(QStringLiteral("t")),
                                          templatePackage(name, QStringLiteral("2.21.0.0_1"))));
        QVERIFY(s.templateRegistry.add(s.inst.path(QStringLiteral("t"))));
        QCOMPARE(s.presenter.getTemplateVersion(
                     s.presenter.findTemplateIdToUpgradeOn(sdk, appTemplates, api)),
                 QStringLiteral("2.21.0.0_1"));
        // A project that records its template name shows that template's title.
        Pr::Project project;
        project.settings.templateName = name;
        Pr::Sdk projectSdk;
        projectSdk.id = QString::fromUtf8(sdk);
        projectSdk.version = QStringLiteral("2.21.0");
        // The recorded name takes precedence over the project's other settings. The title equals
        // the name because record() and templatePackage() set them so.
        QCOMPARE(s.presenter.getTemplateName(project, projectSdk), name);
        project.settings.templateName.clear();
        project.settings.appTemplates = appTemplates;
        // Without a recorded name the title is derived from the SDK and the template kinds. The
        // API is the one in the project's settings, not the one of the data row.
        QCOMPARE(s.presenter.getTemplateName(project, projectSdk),
                 s.presenter.getTemplateName(sdk, appTemplates, project.settings.api()));
    }

    void emptyArgumentsAssert()
    {
        Session s(++counter_, rest());
        TestSupport::SoftAssertSpy asserts;
        // Each of the first two calls leaves out one of the two required arguments, so the same
        // combined condition is recorded twice.
        QVERIFY(
            s.presenter.getTemplateName(QByteArray("sdk"), {}, Pr::AppApi::Cpp_CMake).isEmpty());
        QVERIFY(s.presenter
                    .findTemplateIdToUpgradeOn(QByteArray(), { Pr::AppTemplate::Empty },
                                               Pr::AppApi::Cpp_CMake)
                    .isEmpty());
        QVERIFY(!s.presenter.isTemplatePlugin(QStringLiteral("v"), QStringLiteral("p"), "none"));
        // No model is made for an SDK that can't be found, so callers have to expect null.
        QVERIFY(!s.presenter.getPluginModel(emptyCpp, "none", {}));
        QVERIFY(!s.presenter.getPluginModel(emptyCpp, QByteArray(), {}));
        QCOMPARE(s.presenter.getFeatures(QByteArray(), Pr::AppApi::Cpp_CMake), 0);
        QVERIFY(s.presenter.getTemplatePlugins(emptyCpp, QByteArray()).isEmpty());
        QVERIFY(!s.presenter.areTemplatesSupported(QByteArray()));
        // Eight calls leave four entries, so several of them accept an empty or unknown id
        // quietly. The list is compared in order, and moving a call above may change it.
        QCOMPARE(asserts.conditions(),
                 (QStringList { "!app_templates.isEmpty() && !sdk_id.isEmpty()",
                                "!app_templates.isEmpty() && !sdk_id.isEmpty()",
                                "sdk_internal_version != 0", "sdk" }));
    }

    void sdkMetadataLists()
    {
        Session s(++counter_, rest());
        QVERIFY(s.signIn());
        // The fixture SDK and the metadata lookups below have to use the same internal version, or
        // the expected plugins and features would belong to another SDK.
        const quint16 v = 58;
        const QByteArray sdk
            = s.addSdk(QStringLiteral("sdk"), sdkOptions(QStringLiteral("2.21.0"), v));
        QVERIFY(s.presenter.areTemplatesSupported(sdk));
        const QVector<Pr::SdkMeta::PluginInfo> plugins
            = Pr::SdkMeta::plugins(v, Pr::Edition::Caldrin);
        // The test uses the entries 0 and 1, so it needs at least two plugins.
        QVERIFY(plugins.size() >= 2);
        // The version names one plugin of the SDK and one that is not there.
        Pk::TemplateVersion tv = version(QStringLiteral("meta"), QStringLiteral("2.21.0.0_1"),
                                         { QStringLiteral("2.21.0") });
        // The unknown name comes first, so the lookup has to pass over it and go on rather than
        // stop there.
        tv.plugins = QStringList { QStringLiteral("NoSuchPlugin"), plugins.at(1).name };
        s.presenter.onTemplatesResponseReceived(QVector<Pk::Template> {
            record(QStringLiteral("meta"), QStringLiteral("base"), { tv }) });
        QCOMPARE(s.presenter.getTemplatePlugins(tv.id, sdk), QStringList { plugins.at(1).name });

        // Ticked: the version's plugins, then the chosen ones, each once.
        std::unique_ptr<QAbstractItemModel> model(
            s.presenter.getPluginModel(tv.id, sdk, { plugins.at(0).name, plugins.at(1).name }));
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model lists all plugins of the SDK, ticked or not. "NoSuchPlugin" gets no row,
        // though the version names it.
        QCOMPARE(model->rowCount(), plugins.size());
        int ticked = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            ticked += model->index(row, 0).data(Pr::Models::PluginModel::CheckedRole).toBool();
        // The version brings plugin 1 and the choice brings 0 and 1. Plugin 1 is named twice but
        // has one row, so two rows are ticked.
        QCOMPARE(ticked, 2);

        // Features: those whose API set holds the API.
        Pr::Features expected;
        // The expected set is put together from the metadata for the same version and edition, so
        // this checks the filtering by API and not a fixed number.
        for (const auto& info : Pr::SdkMeta::featuresForEdition(v, Pr::Edition::Caldrin)) {
            if (info.apis.testFlag(Pr::AppApi::Cpp_CMake))
                expected |= info.feature;
        }
        QCOMPARE(s.presenter.getFeatures(sdk, Pr::AppApi::Cpp_CMake), int(expected));

        // Plugin samples: from the catalogue first, names and vendors without regard to case.
        const auto samples = Pr::SdkMeta::editorPluginSamples(22100).isEmpty()
            ? Pr::SdkMeta::enginePluginSamples(22100)
            : Pr::SdkMeta::editorPluginSamples(22100);
        // The metadata may hold no samples for this version. first() must not be called on an
        // empty list, so the check is left out then.
        if (!samples.isEmpty()) {
            // The vendor is passed in upper case and the name in lower case, so a comparison that
            // minds the case would fail.
            QVERIFY(s.presenter.isTemplatePlugin(samples.first().vendor.toUpper(),
                                                 samples.first().name.toLower(), caldrin21));
        }
        QVERIFY(!s.presenter.isTemplatePlugin(QStringLiteral("nobody"), QStringLiteral("nothing"),
                                              caldrin21));
    }
};

// Creates the application object and its event loop, which the waits and network requests need.
// The include below is required because a class with Q_OBJECT is declared in a source file and its
// generated code has to be compiled here.
QTEST_MAIN(tst_TemplatePresenter)
#include "tst_templatepresenter.moc"
