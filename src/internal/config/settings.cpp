/*
 * Keeps the project list in a single value of the settings file, with no copy of its own. Reading
 * turns each form that value can have into Project objects; a change reads the list, alters it and
 * stores it again. The constructor registers the type first, because store() hands over Project
 * objects wrapped in variants.
 */
#include "config/settings.h"

#include "config/iconfigfile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

#include <mutex>

namespace Cf {

namespace {

const QString projectsKey = QStringLiteral("projects");

// The settings file writes list elements of custom types through Qt's converters.
void registerProjectType()
{
    // Qt keeps converters for the whole process and refuses a second one for the same pair of
    // types, so further Settings objects must skip this.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<Cf::Project>("Cf::Project");
        QMetaType::registerConverter<Cf::Project, QJsonValue>([](const Cf::Project& project) {
            return QJsonValue(QJsonObject { { QStringLiteral("id"), project.id },
                                            { QStringLiteral("filepath"), project.filepath } });
        });
    });
}

// A list read from the file is a JSON array; one set in this run is a variant list.
QVariantList toList(const QVariant& value)
{
    // A missing value comes in as an invalid variant and leaves through the default case as an
    // empty list.
    switch (value.userType()) {
    case QMetaType::QJsonValue:
        return value.value<QJsonValue>().toArray().toVariantList();
    case QMetaType::QJsonArray:
        return value.value<QJsonArray>().toVariantList();
    default:
        return value.toList();
    }
}

Project toProject(const QVariant& element)
{
    // JSON objects arrive here as maps; a missing field becomes an empty string.
    if (element.userType() == QMetaType::QVariantMap) {
        const QVariantMap map = element.toMap();
        return Project { map.value(QStringLiteral("id")).toString(),
                         map.value(QStringLiteral("filepath")).toString() };
    }
    if (element.userType() == qMetaTypeId<Project>())
        return element.value<Project>();
    // convert() changes the variant it is called on, so it works on a copy.
    QVariant converted = element;
    if (converted.convert(qMetaTypeId<Project>()))
        return converted.value<Project>();
    // An element of no known form keeps its place in the list, with empty fields.
    return {};
}

} // namespace

Settings::Settings(IConfigFile* file)
    : file_(file)
{
    registerProjectType();
}

QVector<Project> Settings::projects() const
{
    const QVariantList list = toList(file_->value(projectsKey, QVariant()));
    QVector<Project> result;
    result.reserve(list.size());
    for (const QVariant& element : list)
        result.append(toProject(element));
    return result;
}

void Settings::addProject(Project project)
{
    QVector<Project> list = projects();
    list.append(std::move(project));
    store(list);
}

void Settings::removeProject(const QString& id)
{
    QVector<Project> list = projects();
    // Takes out every entry with this id: removing "a" from a, b, a leaves b. An unknown id leaves
    // the list as it was, yet it is still stored.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&id](const Project& project) { return project.id == id; }),
               list.end());
    store(list);
}

void Settings::store(const QVector<Project>& projects)
{
    QVariantList list;
    list.reserve(projects.size());
    for (const Project& project : projects)
        list.append(QVariant::fromValue(project));
    file_->setValue(projectsKey, list);
}

} // namespace Cf
