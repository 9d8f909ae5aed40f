#pragma once

#include <QSortFilterProxyModel>

namespace App::SamplesPack {

// Keeps the samples packs of one SDK: the part of a row's internal id before the first "/" must
// equal `sdkId`. With no SDK id set, no row passes.
class SdkIdFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QByteArray sdkId READ sdkId WRITE setSdkId)

public:
    // The samples-pack list's role holding the internal id.
    static constexpr int InternalIdRole = 264;

    explicit SdkIdFilterModel(QObject* parent = nullptr);

    QByteArray sdkId() const { return sdkId_; }
    void setSdkId(const QByteArray& sdkId);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QByteArray sdkId_;
};

} // namespace App::SamplesPack
