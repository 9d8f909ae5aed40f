#include "qmlrunnersetup.h"

#include "app/settings/SettingsPresenter.h"
#include "projectdialogstandins.h"
#include "testsupport/home.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QtTest>

namespace {

// qmlTypeId answers -1 for an unknown type, and 0 can be a real id, so the test is against zero.
bool isRegistered(const char* name)
{
    return qmlTypeId("com.corvane.quillane", 1, 0, name) >= 0;
}

// Starting at propertyOffset leaves out inherited properties such as objectName; read-only ones
// are skipped because they could not be written back.
QVariantMap writableProperties(const QObject* object)
{
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable())
            values.insert(QString::fromLatin1(property.name()), property.read(object));
    }
    return values;
}

} // namespace

QmlRunnerSetup::QmlRunnerSetup(QString organization, WindowStandIns::SdkPresenter sdk)
    : organization_(std::move(organization))
    , sdk_(sdk)
{
}

QmlRunnerSetup::~QmlRunnerSetup() = default;

void QmlRunnerSetup::applicationAvailable()
{
    QVERIFY(TestSupport::isolateHome(home_));
    QCoreApplication::setOrganizationName(organization_);
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
}

void QmlRunnerSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    if (!standIns_) {
        standIns_ = std::make_unique<WindowStandIns>();
        standIns_->registerTypes(sdk_);
        registerOwnTypes();
        registerMissingPresenters();
        startSettings_ = writableProperties(standIns_->settings());
    } else {
        // The files share one process: a storage folder that one file chose would otherwise be
        // the next one's.
        for (auto it = startSettings_.cbegin(); it != startSettings_.cend(); ++it)
            standIns_->settings()->setProperty(it.key().toLatin1().constData(), it.value());
    }
    WindowStandIns::prepareEngine(*engine);
}

void QmlRunnerSetup::registerMissingPresenters()
{
    const char* uri = "com.corvane.quillane";
    if (!isRegistered("Quillane"))
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Quillane.qml")), uri, 1, 0,
                                 "Quillane");
    if (!isRegistered("Project"))
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Project.qml")), uri, 1, 0,
                                 "Project");
    if (!isRegistered("Template"))
        registerTemplateDialogStandIn();
    if (!isRegistered("SamplesPack"))
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/SamplesPack.qml")), uri, 1,
                                 0, "SamplesPack");
}

void QmlRunnerSetup::cleanupTestCase()
{
    releaseOwnTypes();
    standIns_.reset();
}
