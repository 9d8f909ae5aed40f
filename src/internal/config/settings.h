#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

namespace Cf {

class IConfigFile;

// One entry of the projects list.
struct Project
{
    Q_GADGET

public:
    QString id;
    QString filepath; // absolute path of the project file
};

// The projects the user works with, in the order they were added.
class ISettings
{
public:
    virtual ~ISettings() = default;
    virtual QVector<Project> projects() const = 0;
    virtual void addProject(Project project) = 0;
    virtual void removeProject(const QString& id) = 0;
};

// Keeps the list under the key "projects" of the settings file, as a JSON array of
// {"filepath", "id"} objects. Every change rewrites the whole list.
class Settings final : public ISettings
{
public:
    explicit Settings(IConfigFile* file);

    QVector<Project> projects() const override;
    void addProject(Project project) override;
    void removeProject(const QString& id) override;

private:
    void store(const QVector<Project>& projects);

    IConfigFile* file_;
};

} // namespace Cf

Q_DECLARE_METATYPE(Cf::Project)
