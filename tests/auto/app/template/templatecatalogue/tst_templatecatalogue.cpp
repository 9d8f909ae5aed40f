/*
 * Feeds a TemplateCatalogue hand-built answers and checks what it stores, shows and signals.
 * takeTemplates delivers the first page with one version; takeVersions then delivers a further
 * page or an error, so the template list has to arrive first. The tests compare the row models
 * with the catalogue's own lookups, since both must agree after a page, a clear and a refill. The
 * last test puts App::TemplateProjectOptions on top of the same catalogue and derives a project
 * configuration and API choices from it.
 */
#include "app/template/TemplateCatalogue.h"
#include "app/template/TemplateModels.h"
#include "app/template/TemplateProjectOptions.h"
#include "package/registry.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using App::TemplateCatalogue;

namespace {

// The same text gives the same id, for example "1" gives "template_vr1linux". That makes a
// repeated "1" in a later page a duplicate, and lets tests recompute an id for lookups.
Pk::TemplateVersion version(const QString& text)
{
    Pk::TemplateVersion v;
    v.name = QStringLiteral("vr");
    v.version = text;
    v.id = "template_vr" + text.toUtf8() + "linux";
    v.dependencies = QStringList { QStringLiteral("2.21.0") };
    v.os = Utils::Linux;
    v.precision = QStringLiteral("both");
    v.binaryTypes = QStringList { QStringLiteral("release") };
    // One choice for each host that projectOptions() sets: its API model must show one row on
    // either host, with different data.
    v.api = QStringList { QStringLiteral("gnumakecpp"), QStringLiteral("vs2015cpp") };
    return v;
}

// The VR template as the service's first page has it: its first version of `count`.
Pk::Template vrTemplate(int count)
{
    Pk::Template t;
    t.name = QStringLiteral("vr");
    t.topic = QStringLiteral("base");
    t.title = QStringLiteral("VR");
    t.versions = { version(QStringLiteral("1")) };
    // The total may exceed the one version held here. With 3, two versions are outstanding and
    // hasMoreVersions() must be true; with 1 it must be false.
    t.versionsCount = count;
    return t;
}

} // namespace

class tst_TemplateCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void clearEmptiesTheRows();
    void projectOptions();

private:
    QTemporaryDir home_;
    // Incremented before each Installation, so every test and data row gets its own number.
    int counter_ = 0;
};

void tst_TemplateCatalogue::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // isolated home.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_TemplateCatalogue::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("more");
    QTest::addColumn<int>("lastPageSignals");

    // Version 1 is held and 2 and 3 arrive, so 3 rows reach the count of 3: nothing more to load,
    // one signal.
    QTest::newRow("a page that completes the versions")
        << 3 << false << QStringList { "2", "3" } << 3 << false << 1;
    // The repeated 1 is dropped, leaving 2 rows of 3, so more stays true and no signal is sent.
    QTest::newRow("a page with a version already held")
        << 3 << false << QStringList { "1", "2" } << 2 << true << 0;
    // hasMoreVersions() is already false before this page, yet the signal is still expected once.
    QTest::newRow("an empty last page") << 1 << false << QStringList {} << 1 << false << 1;
    // An error keeps the row already held and leaves more at true, without announcing a last page.
    QTest::newRow("a failed page") << 3 << true << QStringList {} << 1 << true << 0;
}

void tst_TemplateCatalogue::pages()
{
    QFETCH(int, count);
    QFETCH(bool, failed);
    QFETCH(QStringList, page);
    QFETCH(int, rows);
    QFETCH(bool, more);
    QFETCH(int, lastPageSignals);

    TestSupport::Installation inst(++counter_);
    Pk::TemplateRegistry registry(inst.fs.get(), inst.config.get(),
                                  QStringLiteral("template/installed"));
    TemplateCatalogue catalogue(nullptr, &registry);
    catalogue.takeTemplates(QVector<Pk::Template> { vrTemplate(count) });
    QCOMPARE(catalogue.templateModel()->rowCount(), 1);
    QCOMPARE(catalogue.categoryModel()->rowCount(), 1);
    QCOMPARE(catalogue.hasMoreVersions(QStringLiteral("vr")), count > 1);

    // Both spies start after takeTemplates(), so they count what takeVersions() sends and nothing
    // earlier.
    QSignalSpy lastPage(&catalogue, &TemplateCatalogue::hasMoreVersionsChanged);
    QSignalSpy loading(&catalogue, &TemplateCatalogue::isLoadingVersionsChanged);
    QVector<Pk::TemplateVersion> versions;
    for (const QString& text : qAsConst(page))
        versions.append(version(text));
    if (failed)
        catalogue.takeVersions(tl::make_unexpected(Pk::Error::RemoteError), QStringLiteral("vr"));
    else
        catalogue.takeVersions(versions, QStringLiteral("vr"));

    QCOMPARE(catalogue.versionModel()->rowCount(), rows);
    QCOMPARE(catalogue.findTemplate(QStringLiteral("vr")).versions.size(), rows);
    QCOMPARE(catalogue.hasMoreVersions(QStringLiteral("vr")), more);
    QCOMPARE(lastPage.count(), lastPageSignals);
    QVERIFY(!catalogue.isLoadingVersions(QStringLiteral("vr")));
    // One notice with false as its second argument must come for a failed page too; otherwise a
    // view would stay in its loading state.
    QCOMPARE(loading.count(), 1);
    QCOMPARE(loading.first().at(1).toBool(), false);
}

void tst_TemplateCatalogue::clearEmptiesTheRows()
{
    TestSupport::Installation inst(++counter_);
    Pk::TemplateRegistry registry(inst.fs.get(), inst.config.get(),
                                  QStringLiteral("template/installed"));
    TemplateCatalogue catalogue(nullptr, &registry);
    catalogue.takeTemplates(QVector<Pk::Template> { vrTemplate(1) });
    QCOMPARE(catalogue.findVersion(version(QStringLiteral("1")).id).version, QStringLiteral("1"));

    // Has to empty three models together; a row left in one of them would show up as a second row
    // after the refill below.
    catalogue.clear();
    QCOMPARE(catalogue.templateModel()->rowCount(), 0);
    QCOMPARE(catalogue.versionModel()->rowCount(), 0);
    QCOMPARE(catalogue.categoryModel()->rowCount(), 0);
    // A new answer after a sign-out fills the rows again, none of them twice.
    catalogue.takeTemplates(QVector<Pk::Template> { vrTemplate(1) });
    QCOMPARE(catalogue.templateModel()->rowCount(), 1);
    QCOMPARE(catalogue.versionModel()->rowCount(), 1);
}

// The options of a new project come from the catalogue alone when no SDK is known.
void tst_TemplateCatalogue::projectOptions()
{
    TestSupport::Installation inst(++counter_);
    Pk::TemplateRegistry registry(inst.fs.get(), inst.config.get(),
                                  QStringLiteral("template/installed"));
    Pk::SdkRegistry sdks(inst.fs.get(), inst.config.get(), QStringLiteral("sdk/installed"));
    TemplateCatalogue catalogue(nullptr, &registry);
    App::TemplateProjectOptions options(&catalogue, &registry, nullptr, &sdks);
    catalogue.takeTemplates(QVector<Pk::Template> { vrTemplate(1) });
    const QByteArray id = version(QStringLiteral("1")).id;

    // The unknown SDK does not make the call fail: the template fields are filled from the
    // catalogue and sdkId stays empty.
    const Pr::Config config = options.createConfig(id, "sdk_unknown");
    QCOMPARE(config.templateId, id);
    QCOMPARE(config.templateName, QStringLiteral("vr"));
    QCOMPARE(config.templateVersion, QStringLiteral("1"));
    QVERIFY2(config.sdkId.isEmpty(), "an unknown SDK was written into the configuration");
    QVERIFY(!config.id.isEmpty());
    QVERIFY2(options.createConfig(id, {}).id != config.id, "two configurations share an id");

    QVERIFY(!options.areTemplatesSupported({}));
    QVERIFY(!options.findSdk("sdk_unknown"));
    catalogue.setHostOs(Utils::Win);
    // The caller owns the returned model. Both models are read after the host has changed again,
    // so each must keep the choices of the host set when it was made.
    std::unique_ptr<QAbstractItemModel> windows(options.getApiModel(id));
    catalogue.setHostOs(Utils::Linux);
    std::unique_ptr<QAbstractItemModel> linux(options.getApiModel(id));
    QCOMPARE(windows->rowCount(), 1);
    QCOMPARE(linux->rowCount(), 1);
    QVERIFY2(windows->index(0, 0).data() != linux->index(0, 0).data(),
             "the API choices ignore the host the catalogue is made for");
}

QTEST_MAIN(tst_TemplateCatalogue)
#include "tst_templatecatalogue.moc"
