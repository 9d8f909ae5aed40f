/*
 * Makes the project dialogs' models and the project records known to the QML engine, under two
 * module names. Models that QML instantiates are registered as creatable, those it needs just for
 * their enumerators as uncreatable, and records through their meta-objects. One function does it
 * all in a fixed order: meta types, the converter for template lists, then the models and records.
 * It has to run before QML that imports these names is loaded.
 */
#include "app/project/qmltypes.h"

#include "app/project/private/ChoiceModels.h"
#include "app/project/private/Models.h"
#include "app/project/private/OptionFilterModels.h"
#include "app/project/private/PackageModels.h"
#include "app/project/private/ProjectModel.h"
#include "project/core/types.h"
#include "project/models/pluginmodel.h"
#include "project/tasks.h"

#include <QQmlEngine>

namespace App {

namespace {

// QML files import these names, so changing one breaks every import of it.
const char* const quillaneUri = "com.corvane.quillane";
const char* const projectUri = "com.corvane.project";

// The engine reports this text when QML tries to create one of the uncreatable models.
QString enumsOnly()
{
    return QStringLiteral("Exposes enums only");
}

// The records travel as values; QML reads them but never makes one.
template<typename Record> void registerRecord(const char* name, const QString& reason)
{
    // Works from the static meta-object alone, so Record must have one, but it needs neither to be
    // a QObject nor to have a default constructor.
    qmlRegisterUncreatableMetaObject(Record::staticMetaObject, projectUri, 1, 0, name, reason);
}

} // namespace

void registerProjectQmlTypes()
{
    // Set before the work begins, so a call made during registration returns at once. A second
    // pass would also try to add the same converter again, which QMetaType refuses.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // The records' meta types come first: the registrations below name them.
    Pr::registerMetaTypes();
    // The dialogs bind template lists as script arrays of enum numbers.
    QMetaType::registerConverter<QVariantList, QVector<Pr::AppTemplate>>(
        [](const QVariantList& values) {
            // Length and order of the script array are kept: an array of 0 and 2 gives
            // AppTemplate(0) and AppTemplate(2). An entry that isn't a number becomes
            // AppTemplate(0), because toInt then returns 0. An empty array gives an empty vector.
            QVector<Pr::AppTemplate> templates;
            templates.reserve(values.size());
            for (const QVariant& value : values)
                templates.append(Pr::AppTemplate(value.toInt()));
            return templates;
        });

    using namespace Private;
    // The launcher registers its project list under the same name later on; the later singleton
    // then answers for the name, and the Roles enumerators stay readable through it. Registered
    // the other way round, this type would hide the singleton.
    qmlRegisterUncreatableType<ProjectModel>(quillaneUri, 1, 0, "ProjectModel", enumsOnly());
    qmlRegisterUncreatableType<SdkModel>(quillaneUri, 1, 0, "SdkModel", enumsOnly());
    qmlRegisterUncreatableType<PrAddonModel>(quillaneUri, 1, 0, "PrAddonModel", enumsOnly());
    // Types registered with qmlRegisterType are built by the engine itself, so each must keep a
    // constructor that can be called without arguments.
    qmlRegisterType<PrAddonListModel>(quillaneUri, 1, 0, "PrAddonListModel");
    qmlRegisterType<PrAddonIdFilterModel>(quillaneUri, 1, 0, "PrAddonIdFilterModel");
    qmlRegisterType<PrAddonDepsFilterModel>(quillaneUri, 1, 0, "PrAddonDepsFilterModel");
    qmlRegisterUncreatableType<PrAssetModel>(quillaneUri, 1, 0, "PrAssetModel", enumsOnly());
    qmlRegisterType<PrAssetListModel>(quillaneUri, 1, 0, "PrAssetListModel");
    qmlRegisterType<PrAssetIdFilterModel>(quillaneUri, 1, 0, "PrAssetIdFilterModel");
    qmlRegisterType<PrAssetDepsFilterModel>(quillaneUri, 1, 0, "PrAssetDepsFilterModel");
    qmlRegisterType<CompatibleSdkFilterModel>(quillaneUri, 1, 0, "CompatibleSdkFilterModel");
    qmlRegisterType<SdkSortModel>(quillaneUri, 1, 0, "SdkSortModel");
    qmlRegisterType<BinTypeModel>(quillaneUri, 1, 0, "BinTypeModel");
    qmlRegisterType<AppTemplateModel>(quillaneUri, 1, 0, "AppTemplateModel");
    qmlRegisterType<AppTemplateSdkFilterModel>(quillaneUri, 1, 0, "AppTemplateSdkFilterModel");
    qmlRegisterType<SingleAppTemplateFilterModel>(quillaneUri, 1, 0,
                                                  "SingleAppTemplateFilterModel");
    qmlRegisterType<AppApiModel>(quillaneUri, 1, 0, "AppApiModel");
    qmlRegisterType<AppApiFilterModel>(quillaneUri, 1, 0, "AppApiFilterModel");
    qmlRegisterType<ProjConfigAppApiFilterModel>(quillaneUri, 1, 0, "ProjConfigAppApiFilterModel");
    qmlRegisterType<RunAppModel>(quillaneUri, 1, 0, "RunAppModel");
    qmlRegisterType<DemoSdkFilterModel>(quillaneUri, 1, 0, "DemoSdkFilterModel");
    qmlRegisterType<PrecisionModel>(quillaneUri, 1, 0, "PrecisionModel");
    qmlRegisterType<PrecisionFilterModel>(quillaneUri, 1, 0, "PrecisionFilterModel");
    qmlRegisterType<SinglePrecisionFilterModel>(quillaneUri, 1, 0, "SinglePrecisionFilterModel");
    qmlRegisterType<IdeToolModel>(quillaneUri, 1, 0, "IdeToolModel");
    // Comes from the project library, yet it is registered beside the dialog models and not in the
    // records' module.
    qmlRegisterUncreatableType<Pr::Models::PluginModel>(quillaneUri, 1, 0, "PluginModel",
                                                        enumsOnly());

    // From here on the names belong to the records' module. QML gets such values from properties
    // and roles and reads their fields by name.
    registerRecord<Pr::Sdk>("Sdk", QString());
    registerRecord<Pr::Demo>("Demo", QString());
    registerRecord<Pr::RunSettings>(
        "RunSettings", QStringLiteral("Represents Engine initalizing custom settings."));
    registerRecord<Pr::EditSettings>(
        "EditSettings", QStringLiteral("Represents Editor initializing custom settings."));
    registerRecord<Pr::IdeSettings>("IdeSettings",
                                    QStringLiteral("Represents IDE running custom settings."));
    registerRecord<Pr::VideoSettings>("VideoSettings",
                                      QStringLiteral("Represents global video settings."));
    registerRecord<Pr::Project>("Project", QStringLiteral("Contains user project information."));
    registerRecord<Pr::Config>("Config", QStringLiteral("Represents project file information."));
    registerRecord<Pr::ImportInfo>("ImportInfo",
                                   QStringLiteral("Represents project file information."));
    registerRecord<Pr::CrossOsSdkInfo>(
        "CrossOsSdkInfo",
        QStringLiteral("Info about the SDK a cross-OS upgrade would build from."));
    // Not a record passed by value: this form of registration also makes the pointer type known,
    // so QML can hold a task that C++ hands it.
    qmlRegisterUncreatableType<Pr::AsyncTask>(projectUri, 1, 0, "AsyncTask",
                                              QStringLiteral("Project task delegate."));
    // "Enum" comes with the project library's own registration.
}

} // namespace App
