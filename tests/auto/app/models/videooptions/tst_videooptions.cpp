/*
 * Tests the models that feed the video options: a fixed list of resolutions, a list of graphics
 * APIs whose texts depend on an SDK's internal version, and a filter that hides the APIs a given
 * SDK does not offer. The API list and the filter are set separately: the version given to
 * VideoAppModel changes the wording, while the SDK given to VideoAppFilterModel decides which rows
 * remain. Both must be told when the SDK changes.
 */
#include "app/models/videooptionmodels.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using App::Private::ResolutionPresetModel;
using App::Private::VideoAppFilterModel;
using App::Private::VideoAppModel;

namespace {

Pk::Sdk sdk(const QByteArray& version, Pr::Edition edition, quint16 internalVersion)
{
    Pk::Sdk record;
    record.version = version;
    record.edition = edition;
    record.internalVersion = internalVersion;
    return record;
}

QStringList texts(const QAbstractItemModel& model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data().toString();
    return shown;
}

} // namespace

class tst_VideoOptions : public QObject
{
    Q_OBJECT

private slots:
    void resolutionRows();
    void resolutionRolesOnly();
    void videoAppTexts_data();
    void videoAppTexts();
    void sameVersionKeepsRows();
    void filter_data();
    void filter();
    void nullSdkShowsAll();
    void modelsPassTester();
};

void tst_VideoOptions::resolutionRows()
{
    ResolutionPresetModel model;
    // Two special rows, System and Custom, and then 22 fixed sizes in rows 2 to 23. System answers
    // the ratio role with an invalid value.
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("System"));
    QVERIFY(!model.index(0, 0).data(ResolutionPresetModel::RatioRole).isValid());
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Custom"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("960x540"));
    QCOMPARE(model.index(2, 0).data(ResolutionPresetModel::RatioRole).toString(),
             QStringLiteral("16x9"));
    QCOMPARE(model.index(10, 0).data(ResolutionPresetModel::RatioRole).toString(),
             QStringLiteral("16x10"));
    QCOMPARE(model.index(23, 0).data().toString(), QStringLiteral("2560x2048"));
    QCOMPARE(model.index(23, 0).data(ResolutionPresetModel::RatioRole).toString(),
             QStringLiteral("4x3"));
    const QVariant id = model.index(7, 0).data(ResolutionPresetModel::IdRole);
    QCOMPARE(id.userType(), qMetaTypeId<Pr::ResolutionPreset>());
    QCOMPARE(id.value<Pr::ResolutionPreset>(), Pr::ResolutionPreset::_1920x1080);
}

void tst_VideoOptions::resolutionRolesOnly()
{
    ResolutionPresetModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // Exactly three names: the model replaces Qt's default role names instead of adding to them,
    // so "decoration" and the like are absent.
    QCOMPARE(roles.size(), 3);
    QCOMPARE(roles.value(0), QByteArrayLiteral("display"));
    QCOMPARE(roles.value(257), QByteArrayLiteral("id"));
    QCOMPARE(roles.value(264), QByteArrayLiteral("ratio"));
    QVERIFY(!model.index(4, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(4, 0).data(258).isValid());
}

void tst_VideoOptions::videoAppTexts_data()
{
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<QStringList>("shown");
    const QString dx11 = QStringLiteral("DirectX11");
    // The mark depends on the internal version: DirectX12 and Vulkan carry it at 53 and lose it at
    // 54, while the other three texts stay the same.
    QTest::newRow("53 experimental") << 53
                                     << QStringList { "Auto", dx11, "DirectX12 (Experimental)",
                                                      "OpenGL", "Vulkan (Experimental)" };
    QTest::newRow("54 plain") << 54
                              << QStringList { "Auto", dx11, "DirectX12", "OpenGL", "Vulkan" };
}

void tst_VideoOptions::videoAppTexts()
{
    QFETCH(int, internalVersion);
    QFETCH(QStringList, shown);
    VideoAppModel model;
    QCOMPARE(model.rowCount(), 5);
    model.setSdkInternalVersion(ushort(internalVersion));
    QCOMPARE(texts(model), shown);
    // The key in row 3 is OpenGL in both rows of the table, so a choice can be stored by key
    // whatever the texts say.
    QCOMPARE(model.index(3, 0).data(QtExtras::KeyValueModelRoles::KeyRole).value<Pr::VideoApp>(),
             Pr::VideoApp::OpenGL);
}

void tst_VideoOptions::sameVersionKeepsRows()
{
    VideoAppModel model;
    model.setSdkInternalVersion(60);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Setting 60 again must not rebuild the list, or a view on top of it would lose its current
    // row for nothing.
    model.setSdkInternalVersion(60);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(reset.count(), 0);
}

void tst_VideoOptions::filter_data()
{
    QTest::addColumn<Pk::Sdk>("sdk");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("52: no DirectX12, no Vulkan, OpenGL allowed")
        << sdk("2.16.0", Pr::Edition::Caldrin, 52) << QStringList { "Auto", "DirectX11", "OpenGL" };
    // Brenna and Caldrin differ at 52 only in OpenGL, so that rule looks at the edition as well as
    // the version.
    QTest::newRow("52 brenna: no OpenGL")
        << sdk("2.16.0", Pr::Edition::Brenna, 52) << QStringList { "Auto", "DirectX11" };
    QTest::newRow("53: new APIs appear")
        << sdk("2.18.0", Pr::Edition::Caldrin, 53)
        << QStringList { "Auto", "DirectX11", "DirectX12", "OpenGL", "Vulkan" };
    QTest::newRow("57: DirectX11 gone, OpenGL gone after 2.18.1")
        << sdk("2.20.0", Pr::Edition::Caldrin, 57) << QStringList { "Auto", "DirectX12", "Vulkan" };
}

void tst_VideoOptions::filter()
{
    // This local hides the helper function sdk() for the rest of the method.
    QFETCH(Pk::Sdk, sdk);
    QFETCH(QStringList, shown);
    VideoAppModel source;
    // The source stays at 54 for all rows, so the expected texts are plain even for the SDK with
    // 53, which would be marked experimental if the source were set to it. The filter reads the
    // version from the SDK it is given.
    source.setSdkInternalVersion(54);
    VideoAppFilterModel filter;
    filter.setSourceModel(&source);
    filter.setSdk(QVariant::fromValue(sdk));
    QCOMPARE(texts(filter), shown);
    QVERIFY(filter.sdk().isValid());
}

void tst_VideoOptions::nullSdkShowsAll()
{
    VideoAppModel source;
    VideoAppFilterModel filter;
    filter.setSourceModel(&source);
    QVERIFY(!filter.sdk().isValid());
    // Brenna with 60 leaves three of the five rows; a null variant then lifts the filter
    // altogether.
    filter.setSdk(QVariant::fromValue(sdk("2.20.0", Pr::Edition::Brenna, 60)));
    QCOMPARE(filter.rowCount(), 3);
    filter.setSdk(QVariant());
    QCOMPARE(filter.rowCount(), 5);
    QVERIFY(!filter.sdk().isValid());
}

void tst_VideoOptions::modelsPassTester()
{
    ResolutionPresetModel resolutions;
    QAbstractItemModelTester resolutionTester(&resolutions);
    VideoAppModel apps;
    VideoAppFilterModel filter;
    filter.setSourceModel(&apps);
    // The testers are attached before the version and the SDK change, so they also check the
    // signals sent by those changes.
    QAbstractItemModelTester appTester(&apps);
    QAbstractItemModelTester filterTester(&filter);
    apps.setSdkInternalVersion(53);
    filter.setSdk(QVariant::fromValue(sdk("2.18.0", Pr::Edition::Caldrin, 53)));
    QCOMPARE(filter.rowCount(), 5);
}

// A QCoreApplication is enough here, as the models are read without any view.
QTEST_GUILESS_MAIN(tst_VideoOptions)

#include "tst_videooptions.moc"
