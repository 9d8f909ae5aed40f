#pragma once

#include <QSortFilterProxyModel>

namespace App::SamplesPack {

// Lists samples packs by name in code-unit order (upper case first), so a pack keeps its place
// whatever the language of the window. Sorted from construction on: QML only sets the source.
class SamplesPackSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The samples-pack list's role holding the pack name.
    static constexpr int NameRole = 265;

    explicit SamplesPackSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace App::SamplesPack
