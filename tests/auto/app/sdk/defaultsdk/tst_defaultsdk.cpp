/*
 * Checks how App::DefaultSdk picks, keeps and stores the default SDK. install() builds a fixture
 * SDK on disk, registers it and adds it to the model, but leaves DefaultSdk uninformed. Each case
 * then calls restore(), onAdded() or onRemoved() itself and looks at the changed signal and the
 * stored setting, and for restore() also at the model's default mark. Every test row gets a new
 * workspace, registry, model and DefaultSdk from init().
 */
#include "app/sdk/DefaultSdk.h"
#include "app/sdk/PkSdkModel.h"
#include "fixturesdk.h"
#include "package/registry.h"
#include "testsupport/workspace.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The tests read and write this setting directly, so it must be the key DefaultSdk uses. The
// registry is given its own key in the same config.
const QString defaultSdkKey = QStringLiteral("sdk/default");

// An SDK a case installs.
struct Installed
{
    Pr::Edition edition;
    QString version;
};

} // namespace

// Lets addColumn() and QFETCH carry the vector in a QVariant. The macro specializes a Qt template,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<Installed>)

class tst_DefaultSdk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreKeepsOrChooses_data();
    void restoreKeepsOrChooses();
    void removedDefaultIsChosenAnew();
    void newSdkBecomesDefaultOnlyWithoutOne();

private:
    // A fixture SDK registered; its id, empty on failure.
    QByteArray install(const Installed& sdk);

    // Declared in order of dependency: registry_ is built on pointers from workspace_, and
    // default_ on pointers from the three above it.
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<Pk::SdkRegistry> registry_;
    std::unique_ptr<App::Private::PkSdkModel> model_;
    std::unique_ptr<App::DefaultSdk> default_;
};

void tst_DefaultSdk::init()
{
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("defaultsdk"));
    QVERIFY(workspace_->work.isValid());
    registry_ = std::make_unique<Pk::SdkRegistry>(workspace_->fs.get(), workspace_->config.get(),
                                                  QStringLiteral("sdk/installed"));
    model_ = std::make_unique<App::Private::PkSdkModel>();
    default_ = std::make_unique<App::DefaultSdk>(workspace_->config.get(), registry_.get(),
                                                 model_.get());
}

void tst_DefaultSdk::cleanup()
{
    // Users go before what they point to, so no object outlives one whose raw pointer it was
    // given.
    default_.reset();
    model_.reset();
    registry_.reset();
    workspace_.reset();
}

QByteArray tst_DefaultSdk::install(const Installed& sdk)
{
    FixtureSdk::Options options;
    options.edition = sdk.edition;
    options.version = sdk.version;
    // Edition and version together name the folder, so two SDKs of the same version but different
    // editions stay apart.
    const QString folder
        = workspace_->path(QStringLiteral("sdks/%1-%2").arg(int(sdk.edition)).arg(sdk.version));
    if (!FixtureSdk::build(folder, options))
        return {};
    const Pk::Result<QByteArray> id = registry_->add(folder);
    // The model gets the package as the registry holds it, so both know it under the same id.
    if (id)
        model_->addSdk(registry_->find(*id).package);
    return id.value_or(QByteArray());
}

// A stored default that is still installed stays; otherwise the greatest edition's newest
// version is chosen, and with nothing installed there is no default at all.
void tst_DefaultSdk::restoreKeepsOrChooses_data()
{
    QTest::addColumn<QVector<Installed>>("installed");
    // An index into installed, or -1 for no stored setting, or -2 for the id of an SDK that was
    // never installed.
    QTest::addColumn<int>("stored");
    // An index into installed, or -1 when no default may remain.
    QTest::addColumn<int>("expected");

    const Installed brenna20 { Pr::Edition::Brenna, QStringLiteral("2.20.0") };
    const Installed brenna22 { Pr::Edition::Brenna, QStringLiteral("2.22.0") };
    const Installed caldrin20 { Pr::Edition::Caldrin, QStringLiteral("2.20.0") };
    const Installed caldrin21 { Pr::Edition::Caldrin, QStringLiteral("2.21.0") };
    // Caldrin 2.21.0 would win a free choice, so getting index 0 shows that the stored id was
    // respected.
    QTest::newRow("stored default still installed")
        << QVector<Installed> { brenna20, caldrin21 } << 0 << 0;
    // The edition is compared before the version: Caldrin 2.20.0 at index 1 beats Brenna 2.22.0.
    QTest::newRow("greatest edition over a newer version")
        << QVector<Installed> { brenna22, caldrin20 } << -1 << 1;
    // The newer one is installed first, so simply taking the latest addition would fail.
    QTest::newRow("newest version of that edition")
        << QVector<Installed> { caldrin21, caldrin20 } << -1 << 0;
    QTest::newRow("stored one gone") << QVector<Installed> { brenna20 } << -2 << 0;
    // Starts with a stale stored id, to show that restore() removes it.
    QTest::newRow("nothing installed") << QVector<Installed>() << -2 << -1;
}

void tst_DefaultSdk::restoreKeepsOrChooses()
{
    QFETCH(QVector<Installed>, installed);
    QFETCH(int, stored);
    QFETCH(int, expected);
    QVector<QByteArray> ids;
    for (const Installed& sdk : installed) {
        ids.append(install(sdk));
        QVERIFY2(!ids.last().isEmpty(), qPrintable(sdk.version));
    }
    if (stored >= 0)
        workspace_->config->setValue(defaultSdkKey, ids.at(stored));
    else if (stored == -2)
        workspace_->config->setValue(defaultSdkKey, QByteArray("sdk_gone-1.0"));
    QSignalSpy changed(default_.get(), &App::DefaultSdk::changed);

    default_->restore();

    const QByteArray expectedId = expected >= 0 ? ids.at(expected) : QByteArray();
    // One signal is expected in every row, even when the stored default is kept or there is none;
    // in the last case it carries an empty id.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toByteArray(), expectedId);
    // Without a default the key itself must be gone, not just hold an empty value.
    QCOMPARE(workspace_->config->contains(defaultSdkKey), expected >= 0);
    if (expected >= 0) {
        QCOMPARE(workspace_->config->value(defaultSdkKey).toByteArray(), expectedId);
        QCOMPARE(default_->sdk().value<Pk::Sdk>().id, expectedId);
        QCOMPARE(default_->version(), registry_->find(expectedId).package.version);
        const int row = model_->indexOf(expectedId);
        QVERIFY(row >= 0);
        QVERIFY2(model_->index(row, 0).data(App::Private::PkSdkModel::IsDefaultSdkRole).toBool(),
                 "the default SDK's card is not marked");
    } else {
        QVERIFY(!default_->sdk().isValid());
        QVERIFY(default_->version().isEmpty());
    }
}

// The default that is uninstalled gives way to the best of the others.
void tst_DefaultSdk::removedDefaultIsChosenAnew()
{
    const QByteArray brenna = install({ Pr::Edition::Brenna, QStringLiteral("2.20.0") });
    const QByteArray caldrin = install({ Pr::Edition::Caldrin, QStringLiteral("2.21.0") });
    QVERIFY(!brenna.isEmpty() && !caldrin.isEmpty());
    // Set before the spy exists, so a signal from this call is not counted.
    default_->set(caldrin);
    QSignalSpy changed(default_.get(), &App::DefaultSdk::changed);

    // Brenna stays in the registry here; only the notice is sent. Removing an SDK that is not the
    // default must change nothing, and Brenna is still there to be chosen below.
    default_->onRemoved(brenna);
    QCOMPARE(changed.count(), 0);

    // The registry drops the SDK before DefaultSdk is told, so the new choice is made among those
    // that remain. The model still has Caldrin's row at this point.
    QVERIFY(registry_->remove(caldrin).has_value());
    default_->onRemoved(caldrin);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toByteArray(), brenna);
    QCOMPARE(workspace_->config->value(defaultSdkKey).toByteArray(), brenna);
}

// A newly installed SDK becomes the default only when there is none installed.
void tst_DefaultSdk::newSdkBecomesDefaultOnlyWithoutOne()
{
    const QByteArray first = install({ Pr::Edition::Brenna, QStringLiteral("2.20.0") });
    QVERIFY(!first.isEmpty());
    default_->onAdded(first);
    QCOMPARE(workspace_->config->value(defaultSdkKey).toByteArray(), first);

    // Caldrin would win the choice made by restore(), so keeping Brenna shows that onAdded() does
    // not rank the newcomer against an existing default.
    const QByteArray second = install({ Pr::Edition::Caldrin, QStringLiteral("2.21.0") });
    QVERIFY(!second.isEmpty());
    QSignalSpy changed(default_.get(), &App::DefaultSdk::changed);
    default_->onAdded(second);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(workspace_->config->value(defaultSdkKey).toByteArray(), first);
}

QTEST_GUILESS_MAIN(tst_DefaultSdk)
#include "tst_defaultsdk.moc"
