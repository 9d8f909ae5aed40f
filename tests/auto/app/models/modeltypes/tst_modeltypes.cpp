/*
 * Checks that the model types registered for QML can be created there by name and work when
 * chained together. Registration runs once before the tests, and the QML snippets are then
 * compiled by one shared engine through a common helper that hands the finished object to the
 * test. The last test feeds C++ models into a chain of QML-made proxies and reads the results back
 * through the root object's properties.
 */
#include "app/addon/PkAddonModel.h"
#include "app/models/LazySdkModel.h"
#include "app/models/SdkModel.h"
#include "qmltypes.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

class tst_ModelTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void creatable_data();
    void creatable();
    void registrationIsIdempotent();
    void recordMetaTypes();
    void chainInQml();

private:
    std::unique_ptr<QObject> create(const QByteArray& source);

    // Shared by all tests. Created objects are held in local pointers, so they are gone before the
    // engine is.
    QQmlEngine engine_;
};

void tst_ModelTypes::initTestCase()
{
    // Qt Test calls this slot before the others, so the import in each snippet already resolves.
    App::registerQmlTypes();
}

// The caller owns the result. A snippet that fails to compile or create gives null, with the QML
// errors printed as a warning, so callers have to check it.
std::unique_ptr<QObject> tst_ModelTypes::create(const QByteArray& source)
{
    QQmlComponent component(&engine_);
    component.setData(source, QUrl(QStringLiteral("qrc:/tst_modeltypes.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object;
}

void tst_ModelTypes::creatable_data()
{
    // The name used in QML and the C++ class behind it are separate columns because they can
    // differ: TemplateSdkSortModel, for one, is made by App::Models::SdkSortModel.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("className");

    QTest::newRow("version filter")
        << QByteArray("VersionFilterModel") << QByteArray("App::VersionFilterModel");
    QTest::newRow("add-on sort") << QByteArray("AddonSortModel")
                                 << QByteArray("App::Private::AddonSortModel");
    QTest::newRow("asset filter") << QByteArray("AssetFilterModel")
                                  << QByteArray("App::Private::AssetFilterModel");
    QTest::newRow("demo sort") << QByteArray("DemoSortModel")
                               << QByteArray("App::Private::DemoSortModel");
    QTest::newRow("template SDK sort")
        << QByteArray("TemplateSdkSortModel") << QByteArray("App::Models::SdkSortModel");
    QTest::newRow("installed SDK separator")
        << QByteArray("InstalledSdkSeparateModel")
        << QByteArray("App::Models::InstalledSdkSeparatorModel");
    QTest::newRow("lazy SDK list")
        << QByteArray("LazySdkModel") << QByteArray("App::Models::LazySdkModel");
    QTest::newRow("samples-pack sort") << QByteArray("SamplesPackSortModel")
                                       << QByteArray("App::SamplesPack::SamplesPackSortModel");
    QTest::newRow("samples-pack SDK filter")
        << QByteArray("SdkIdFilterModel") << QByteArray("App::SamplesPack::SdkIdFilterModel");
    QTest::newRow("template category sort")
        << QByteArray("CategorySortModel") << QByteArray("App::Models::CategorySortModel");
    QTest::newRow("template filter sort") << QByteArray("TemplateFilterSortModel")
                                          << QByteArray("App::Models::TemplateFilterSortModel");
}

void tst_ModelTypes::creatable()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, className);

    const std::unique_ptr<QObject> object
        = create("import com.corvane.quillane 1.0\n" + type + " {}\n");
    QVERIFY2(object, type.constData());
    // The snippet has an empty body and declares no properties of its own, so the meta object
    // still carries the plain C++ class name.
    QCOMPARE(QByteArray(object->metaObject()->className()), className);
    // Without a parent, the unique_ptr is the sole owner.
    QVERIFY2(!object->parent(), "a QML-made proxy has a parent");
}

void tst_ModelTypes::registrationIsIdempotent()
{
    // initTestCase has already registered everything, so these are repeat calls; creating a type
    // afterwards shows that the import still works.
    App::registerQmlTypes();
    App::registerCatalogueQmlTypes();
    App::registerTemplateDialogQmlTypes();
    QVERIFY(create("import com.corvane.quillane 1.0\nLazySdkModel {}\n"));
}

void tst_ModelTypes::recordMetaTypes()
{
    for (const char* name : { "Pk::Addon", "Pk::Asset", "Pk::Demo" })
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

void tst_ModelTypes::chainInQml()
{
    // These models live on the stack and are declared before root, so the QML proxies that use
    // them are destroyed first.
    App::Private::PkAddonModel addons;
    Pk::Addon record;
    record.id = "a";
    record.title = QStringLiteral("A");
    record.version = "2.18";
    addons.addAddon(record, false);
    App::Models::SdkModel sdks;
    Pk::Sdk sdk;
    sdk.id = "s";
    sdks.addSdk(sdk, false);
    // The names must be in the context before create(), because the snippet's bindings look up
    // addons and sdks while it is being built.
    engine_.rootContext()->setContextProperty(QStringLiteral("addons"), &addons);
    engine_.rootContext()->setContextProperty(QStringLiteral("sdks"), &sdks);

    // The lazy list gets its source only in Component.onCompleted, once the other bindings are in
    // place; that handler has run by the time create() returns.
    const std::unique_ptr<QObject> root = create(R"(
import QtQml 2.15
import com.corvane.quillane 1.0
QtObject {
    property int reseted: 0
    property var filter: VersionFilterModel { id: filter; sourceModel: addons; version: "2.18_1" }
    property var sorted: AddonSortModel { sourceModel: filter }
    property var assets: AssetFilterModel { installed: true }
    property var lazy: LazySdkModel {
        id: lazy
        onModelReseted: reseted += 1
    }
    property var separated: InstalledSdkSeparateModel { sourceModel: lazy }
    property var templateSort: TemplateSdkSortModel { id: templateSort; sourceModel: sdks }
    Component.onCompleted: lazy.sourceModel = templateSort
}
)");
    QVERIFY(root);
    // The cast gives null if the property holds something other than an item model, hence the
    // check before use.
    auto* sorted = root->property("sorted").value<QAbstractItemModel*>();
    QVERIFY(sorted);
    // The add-on with version 2.18 has to pass the filter set to 2.18_1 and then the sort, leaving
    // one row.
    QCOMPARE(sorted->rowCount(), 1);
    QCOMPARE(root->property("assets").value<QObject*>()->property("installed"), QVariant(true));
    auto* separated = root->property("separated").value<QAbstractItemModel*>();
    QVERIFY(separated);
    // s, separator, extra row
    QCOMPARE(separated->rowCount(), 3);
    // Each modelReseted from the lazy list would add one, so giving it its first source must not
    // send that signal, even though the row count above shows that the SDK arrived.
    QCOMPARE(root->property("reseted").toInt(), 0);
}

QTEST_MAIN(tst_ModelTypes)
#include "tst_modeltypes.moc"
