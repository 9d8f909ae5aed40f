#pragma once

#include "appenums.h"
#include "package/records.h"
#include "qtextras/modelview/treemodel.h"

namespace App::Private {

// The tool cards, in the order the presenter added them. Read-only: the presenter rebuilds the
// whole list whenever a tool's state changes.
class ToolsModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY updated)
    Q_PROPERTY(bool empty READ empty NOTIFY updated)

public:
    enum Roles {
        TitleRole = App::UserRole + 1,
        DescriptionRole,
        DocumentationUrlRole,
        CardImageRole,
        InstalledRole,
        BlockedRole,
    };
    Q_ENUM(Roles)

    explicit ToolsModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int size() const { return rowCount(); }
    bool empty() const { return rowCount() == 0; }

    void addTool(const Pk::Tool& tool, bool installed, bool blocked);
    void clear();

signals:
    void updated();
};

// The tool's documentation address when it is a web page (http, https); any other address comes
// from a catalogue or manifest we don't control and counts as none.
QUrl webDocumentationUrl(const QUrl& url);

} // namespace App::Private
