/*
 * Restacks one delegate among its siblings whenever its row, its parent or the delegate itself
 * changes. The instances do not know each other: each writes its row onto its delegate as a
 * property, and place() reads that property from the siblings.
 */
#include "qmlutils/delegateorder.h"

#include <QQuickItem>

namespace QmlUtils {

namespace {

// Where a delegate keeps its row for its siblings to compare with.
const char kRowProperty[] = "_quillaneDelegateRow";

} // namespace

DelegateOrder::DelegateOrder(QObject* parent)
    : QObject(parent)
{
}

QQuickItem* DelegateOrder::delegate() const
{
    return delegate_.data();
}

void DelegateOrder::setDelegate(QQuickItem* delegate)
{
    if (delegate_ == delegate)
        return;
    // Without this, a former delegate that changes its parent would still trigger place() for the
    // new one.
    disconnect(parentConnection_);
    delegate_ = delegate;
    // The view parents the delegate to its content item only after making it.
    if (delegate_)
        parentConnection_
            = connect(delegate_, &QQuickItem::parentChanged, this, &DelegateOrder::place);
    place();
    emit delegateChanged();
}

void DelegateOrder::setRow(int row)
{
    if (row_ == row)
        return;
    row_ = row;
    place();
    emit rowChanged();
}

void DelegateOrder::place()
{
    if (!delegate_)
        return;
    // Written before the early return below, so siblings also see a row that became negative and
    // skip it.
    delegate_->setProperty(kRowProperty, row_);
    QQuickItem* holder = delegate_->parentItem();
    if (!holder || row_ < 0)
        return;
    QQuickItem* next = nullptr;
    QQuickItem* previous = nullptr;
    int nextRow = 0;
    int previousRow = 0;
    for (QQuickItem* sibling : holder->childItems()) {
        if (sibling == delegate_)
            continue;
        // Children without the property are not managed delegates and have no say in the order.
        const QVariant value = sibling->property(kRowProperty);
        if (!value.isValid())
            continue;
        const int row = value.toInt();
        if (row < 0)
            continue;
        // Finds the nearest row on either side: for row 4 among 9, 2 and 7, next goes from 9 to 7
        // and previous is 2, so the delegate lands before 7. An equal row counts for neither side.
        if (row > row_ && (!next || row < nextRow)) {
            next = sibling;
            nextRow = row;
        } else if (row < row_ && (!previous || row > previousRow)) {
            previous = sibling;
            previousRow = row;
        }
    }
    if (next)
        delegate_->stackBefore(next);
    else if (previous)
        delegate_->stackAfter(previous);
}

} // namespace QmlUtils
