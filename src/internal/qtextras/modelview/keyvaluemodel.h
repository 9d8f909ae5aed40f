/*
 * Fills a tree model with one top-level item per pair, in the order given, and exposes the two
 * halves as roles. Both types must be storable in a QVariant, since the items hand them out that
 * way.
 */
#pragma once

#include "qtextras/modelview/treemodel.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

namespace QtExtras {

namespace KeyValueModelRoles {
Q_NAMESPACE

enum Roles {
    // Starts above Qt::UserRole to stay clear of Qt's own roles.
    KeyRole = Qt::UserRole + 1,
    ValueRole,
};
Q_ENUM_NS(Roles)
} // namespace KeyValueModelRoles

namespace Private {

template<typename K, typename V> class KeyValueItem : public TreeItem
{
public:
    KeyValueItem(K key, V value)
        : key_(std::move(key))
        , value_(std::move(value))
    {
    }

    QVariant data(int /*column*/, int role) const override
    {
        // The value also answers DisplayRole, so views and proxies that know nothing of these
        // roles still show the text.
        switch (role) {
        case Qt::DisplayRole:
        case KeyValueModelRoles::ValueRole:
            return QVariant::fromValue(value_);
        case KeyValueModelRoles::KeyRole:
            return QVariant::fromValue(key_);
        default:
            return {};
        }
    }

private:
    K key_;
    V value_;
};

} // namespace Private

// A flat list of (key, text) pairs: enum choices and named values for combo boxes.
template<typename K, typename V = QString> class KeyValueModel : public TreeModel
{
public:
    explicit KeyValueModel(const std::vector<std::pair<K, V>>& pairs, QObject* parent = nullptr)
        : TreeModel(parent)
    {
        // The pairs are copied into the items, so the vector may be gone afterwards.
        for (const auto& [key, value] : pairs)
            root()->appendChild(new Private::KeyValueItem<K, V>(key, value));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        // Only these two names reach QML; DisplayRole has none here.
        return { { KeyValueModelRoles::KeyRole, QByteArrayLiteral("key") },
                 { KeyValueModelRoles::ValueRole, QByteArrayLiteral("value") } };
    }
};

} // namespace QtExtras
