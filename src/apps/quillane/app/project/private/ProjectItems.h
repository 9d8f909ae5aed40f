#pragma once

// The rows of the project view's list (ProjectModel): a registered project or a running project
// operation.

#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/projecttaskmanager.h"
#include "qtextras/modelview/treemodel.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace App::Private {

class BaseItem : public QtExtras::TreeItem
{
public:
    ~BaseItem() override;

    QVariant data(int column, int role) const override;

    QString id;
    QString name;
    QString displayName;
    QString sdkName;
    QString sdkVersion;
    quint16 api = 0;
    Pr::Precision precision = Pr::Precision::Float;
    bool isSamplesPackBased = false;
};

class ProjectItem : public BaseItem
{
public:
    ~ProjectItem() override;

    QVariant data(int column, int role) const override;

    // Looks for the thumbnail file; announces it when the item is in a model. True when found.
    bool searchThumbnail();
    // A file that is gone is looked for again; a newer file is announced twice so that views
    // that cache images load it again.
    void refreshThumbnail();

    QString worldName;
    QString path;
    quint16 sdkInternalVersion = 0;
    Pr::Edition sdkEdition = Pr::Edition::Brenna;
    Pr::SdkType sdkType = Pr::SdkType::Bin;
    QDateTime thumbnailModified;
    std::optional<QString> thumbnailPath;
    bool upgradeAvailable = false;
    bool valid = false;
    QString sdkId;
    bool sdkMissing = false;
    Pr::CrossOsState crossOsState = Pr::CrossOsState::SingleOs;

private:
    void announceThumbnail();
};

class TaskItem : public BaseItem
{
public:
    ~TaskItem() override;

    QVariant data(int column, int role) const override;

    quint32 progress = 0;
    quint32 total = 0;
    bool cancellable = false;
    bool cancelled = false;
    Pr::TaskType taskType = Pr::TaskType::Create;
};

} // namespace App::Private
