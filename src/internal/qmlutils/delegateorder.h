#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace QmlUtils {

// Keeps a view's delegate among the view's other delegates in the order of their rows. A view
// appends each delegate it makes to its content item, so the rows made again after a scroll back
// come last there, and Tab, which walks the children in their order, reaches them last. Put one
// into each delegate: `DelegateOrder { delegate: root; row: index }`.
class DelegateOrder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)

public:
    explicit DelegateOrder(QObject* parent = nullptr);

    QQuickItem* delegate() const;
    void setDelegate(QQuickItem* delegate);
    int row() const { return row_; }
    void setRow(int row);

signals:
    void delegateChanged();
    void rowChanged();

private:
    // Moves the delegate just before the first sibling of a later row, or just after the last
    // sibling of an earlier one.
    void place();

    QPointer<QQuickItem> delegate_;
    QMetaObject::Connection parentConnection_;
    int row_ = -1;
};

} // namespace QmlUtils
