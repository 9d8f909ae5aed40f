#include "testsupport/geometrycheck.h"

#include "testsupport/logcapture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVector>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>

namespace TestSupport {

namespace {

// Half a pixel either way is rounding, not a fault.
constexpr qreal kSlack = 1.0;

bool inherits(const QObject* object, const char* className)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

QVariant read(const QObject* object, const char* name)
{
    const int index = object->metaObject()->indexOfProperty(name);
    return index < 0 ? QVariant() : object->metaObject()->property(index).read(object);
}

QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return qvariant_cast<QQuickItem*>(read(object, name));
}

QString shownText(const QQuickItem* item)
{
    const QVariant text = read(item, "text");
    if (!text.isValid() || !text.canConvert<QString>())
        return QString();
    return text.toString();
}

bool isText(const QQuickItem* item)
{
    return inherits(item, "QQuickText");
}

bool isPopupItem(const QQuickItem* item)
{
    return inherits(item, "QQuickPopupItem");
}

bool isFlickable(const QQuickItem* item)
{
    return inherits(item, "QQuickFlickable");
}

// What shows one page or view: what it shows belongs within it. A loader that takes its size
// from what it loads says nothing.
bool isPage(const QQuickItem* item)
{
    if (inherits(item, "QQuickLoader"))
        return item->width() > 0 && item->height() > 0;
    return inherits(item, "QQuickStackView") || inherits(item, "QQuickStackLayout")
        || inherits(item, "QQuickSwipeView");
}

bool isArrangingParent(const QQuickItem* item)
{
    if (inherits(item, "QQuickBasePositioner"))
        return true;
    // A stack layout shows one child at a time over the same box.
    return inherits(item, "QQuickLayout") && !inherits(item, "QQuickStackLayout");
}

// Something a person reads or uses: a control, an input, or a text that says something.
bool isControl(const QQuickItem* item)
{
    if (inherits(item, "QQuickControl") || inherits(item, "QQuickTextInput")
        || inherits(item, "QQuickTextEdit"))
        return true;
    return isText(item) && !shownText(item).trimmed().isEmpty();
}

bool shows(const QQuickItem* item)
{
    return item && item->isVisible() && item->opacity() > 0.0;
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool holds(const QRectF& box, const QRectF& rect)
{
    return rect.left() >= box.left() - kSlack && rect.top() >= box.top() - kSlack
        && rect.right() <= box.right() + kSlack && rect.bottom() <= box.bottom() + kSlack;
}

QString number(qreal value)
{
    return QString::number(value, 'f', value == qRound(value) ? 0 : 1);
}

QString describeRect(const QRectF& rect)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(number(rect.x()), number(rect.y()), number(rect.width()), number(rect.height()));
}

QString typeName(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    static const QRegularExpression qmlSuffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    name.remove(qmlSuffix);
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

struct Holder
{
    QRectF box;
    QString name;
};

class Walker
{
public:
    explicit Walker(const QHash<const QQuickItem*, QObject*>& popups)
        : popups_(popups)
    {
    }

    QStringList faults;

    void walk(const QQuickItem* item, const Holder& holder, bool outsideReported)
    {
        if (!item || !item->isVisible())
            return;
        if (item->opacity() <= 0.0) {
            walkTransparent(item);
            return;
        }
        const QRectF rect = sceneRect(item);
        const bool control = isControl(item);
        const bool empty = item->width() <= 0 || item->height() <= 0;
        if (control && empty && !outsideReported) {
            add(item,
                QStringLiteral("has no size: %1x%2")
                    .arg(number(item->width()), number(item->height())));
            outsideReported = true;
        } else if (control && !empty && !outsideReported && !holds(holder.box, rect)) {
            add(item,
                QStringLiteral("lies outside %1: %2 is not within %3")
                    .arg(holder.name, describeRect(rect), describeRect(holder.box)));
            outsideReported = true;
        }
        if (isText(item))
            checkText(item);
        if (inherits(item, "QQuickControl") && !empty)
            checkParts(item, rect);
        if (isArrangingParent(item))
            checkOverlaps(item);
        if (isFlickable(item) && !empty)
            checkScrolling(item, rect);

        Holder inner = holder;
        if (isPopupItem(item)) {
            inner = { rect, QStringLiteral("its popup %1").arg(describePopup(item)) };
        } else if (isPage(item)) {
            inner = { rect, QStringLiteral("its page %1").arg(describeItem(item)) };
        } else if (item->clip() && !isFlickable(item)) {
            inner = { rect, QStringLiteral("its clipping %1").arg(describeItem(item)) };
        }
        const QQuickItem* content = isFlickable(item) ? itemProperty(item, "contentItem") : nullptr;
        for (const QQuickItem* child : item->childItems()) {
            if (child == content)
                walk(child, contentArea(item, content), outsideReported);
            else if (isFlickable(item))
                walk(child, { rect, QStringLiteral("its scroll area %1").arg(describeItem(item)) },
                     outsideReported);
            else
                walk(child, inner, outsideReported);
        }
    }

    // A visible item drawn transparent keeps its place and size: it fades in where it is (the
    // actions of a row while hovered or reached by Tab), so its texts are as cut then as now.
    // Only the texts are looked at: where it lies is the shown state's business.
    void walkTransparent(const QQuickItem* item)
    {
        if (!item->isVisible())
            return;
        if (isText(item))
            checkText(item);
        for (const QQuickItem* child : item->childItems())
            walkTransparent(child);
    }

    QString describePopup(const QQuickItem* popupItem) const
    {
        const QObject* popup = popups_.value(popupItem);
        if (!popup)
            return describeItem(popupItem);
        QString text = typeName(popup);
        if (!popup->objectName().isEmpty())
            text += QLatin1Char('#') + popup->objectName();
        return text;
    }

private:
    void add(const QQuickItem* item, const QString& what)
    {
        faults << QStringLiteral("%1 %2").arg(path(item), what);
    }

    QString path(const QQuickItem* item) const
    {
        QStringList names;
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (isPopupItem(up)) {
                names.prepend(describePopup(up));
                break;
            }
            if (!up->objectName().isEmpty())
                names.prepend(up->objectName());
        }
        names << (isPopupItem(item) ? describePopup(item) : describeItem(item));
        return names.join(QLatin1Char('/'));
    }

    // Scrolling content counts by the area it scrolls over, not by the window onto it.
    Holder contentArea(const QQuickItem* flickable, const QQuickItem* content) const
    {
        const qreal contentWidth = read(flickable, "contentWidth").toReal();
        const qreal contentHeight = read(flickable, "contentHeight").toReal();
        const QRectF area(read(flickable, "originX").toReal(), read(flickable, "originY").toReal(),
                          contentWidth >= 0 ? contentWidth : content->width(),
                          contentHeight >= 0 ? contentHeight : content->height());
        const QRectF box = content->mapRectToScene(area).united(sceneRect(flickable));
        return { box, QStringLiteral("the scrolled content of %1").arg(describeItem(flickable)) };
    }

    void checkText(const QQuickItem* item)
    {
        const QString text = shownText(item);
        if (text.trimmed().isEmpty() || item->width() <= 0 || item->height() <= 0)
            return;
        // Text.ElideNone
        const bool elides = read(item, "elide").toInt() != 3;
        if (elides) {
            if (read(item, "truncated").toBool()) {
                if (insideWhole(item))
                    add(item, QStringLiteral("is elided where the whole text must show"));
                else if (const QQuickItem* button = buttonHolding(item))
                    add(item,
                        QStringLiteral("is elided in the button %1: a button's word must show "
                                       "whole")
                            .arg(describeItem(button)));
                else if (isTitle(item))
                    add(item, QStringLiteral("is elided: a title must show whole"));
                else if (isCardTitle(item) && !tipShowsWhole(item))
                    add(item,
                        QStringLiteral("is elided on a card with no tip that shows it whole "
                                       "(a WholeTextTip inside the text)"));
            }
            return;
        }
        const qreal contentWidth = read(item, "contentWidth").toReal();
        if (contentWidth > item->width() + kSlack) {
            add(item,
                QStringLiteral("is cut off: the text needs %1 pixels, its box is %2 wide")
                    .arg(number(contentWidth), number(item->width())));
        } else if (read(item, "truncated").toBool()) {
            add(item, QStringLiteral("is cut off: lines beyond its line limit are dropped"));
        }
    }

    // A control's own content and indicator belong inside its box: where they stick out they
    // are drawn over the neighbours, or not at all.
    void checkParts(const QQuickItem* control, const QRectF& rect)
    {
        for (const char* part : { "contentItem", "indicator" }) {
            const QQuickItem* item = itemProperty(control, part);
            if (!shows(item) || item->width() <= 0 || item->height() <= 0)
                continue;
            // A control whose content is a scroll area (ScrollView) or a popup's own box.
            if (item->parentItem() != control)
                continue;
            const QRectF partRect = sceneRect(item);
            if (!holds(rect, partRect))
                add(item,
                    QStringLiteral("(the %1 of %2) lies outside it: %3 is not within %4")
                        .arg(QLatin1String(part), describeItem(control), describeRect(partRect),
                             describeRect(rect)));
        }
    }

    // Content beyond the view needs a scroll bar that shows it is there, and the bar must not
    // lie over the content's controls.
    void checkScrolling(const QQuickItem* flickable, const QRectF& view)
    {
        const QQuickItem* content = itemProperty(flickable, "contentItem");
        if (!content)
            return;
        QVector<const QQuickItem*> bars;
        QVector<const QQuickItem*> owners { flickable };
        if (flickable->parentItem() && inherits(flickable->parentItem(), "QQuickScrollView"))
            owners << flickable->parentItem();
        for (const QQuickItem* owner : owners) {
            for (const QQuickItem* child : owner->childItems()) {
                if (inherits(child, "QQuickScrollBar") && barShows(child))
                    bars << child;
            }
        }
        // A list may use a scroll indicator instead of a bar: it shows while the list moves and
        // takes no room, so it is a cue but never lies "over" the content.
        QVector<const QQuickItem*> indicators;
        for (const QQuickItem* owner : owners) {
            for (const QQuickItem* child : owner->childItems()) {
                if (inherits(child, "QQuickScrollIndicator"))
                    indicators << child;
            }
        }
        const auto shownBar = [&bars, &indicators](Qt::Orientation orientation) {
            for (const auto* list : { &bars, &indicators }) {
                for (const QQuickItem* bar : *list) {
                    if (read(bar, "orientation").toInt() == orientation)
                        return true;
                }
            }
            return false;
        };
        const qreal contentHeight = read(flickable, "contentHeight").toReal();
        const qreal contentWidth = read(flickable, "contentWidth").toReal();
        if (contentHeight > flickable->height() + kSlack && !shownBar(Qt::Vertical))
            add(flickable,
                QStringLiteral("hides part of its content: it is %1 pixels high in a "
                               "view of %2 and no vertical scroll bar or indicator shows")
                    .arg(number(contentHeight), number(flickable->height())));
        if (contentWidth > flickable->width() + kSlack && !shownBar(Qt::Horizontal))
            add(flickable,
                QStringLiteral("hides part of its content: it is %1 pixels wide in a "
                               "view of %2 and no horizontal scroll bar or indicator shows")
                    .arg(number(contentWidth), number(flickable->width())));
        for (const QQuickItem* bar : qAsConst(bars)) {
            const QRectF barRect = sceneRect(bar).intersected(view);
            if (barRect.isEmpty())
                continue;
            QVector<const QQuickItem*> covered;
            collectControlsUnder(content, barRect, covered);
            for (const QQuickItem* control : qAsConst(covered))
                add(control,
                    QStringLiteral("lies under the scroll bar of %1").arg(describeItem(flickable)));
        }
    }

    // Styles keep a bar that is not needed in place but draw its handle transparent until the
    // user scrolls; a person sees it only when it is always on or its handle is drawn.
    static bool barShows(const QQuickItem* bar)
    {
        if (!shows(bar) || bar->width() <= 0 || bar->height() <= 0
            || read(bar, "size").toReal() >= 1.0)
            return false;
        // ScrollBar.AlwaysOn
        if (read(bar, "policy").toInt() == 2)
            return true;
        return shows(itemProperty(bar, "contentItem"));
    }

    static void collectControlsUnder(const QQuickItem* item, const QRectF& area,
                                     QVector<const QQuickItem*>& found)
    {
        for (const QQuickItem* child : item->childItems()) {
            if (!shows(child) || child->width() <= 0 || child->height() <= 0)
                continue;
            // The outermost control is enough; its parts are under the bar with it.
            if (isControl(child)) {
                const QRectF both = sceneRect(child).intersected(area);
                if (both.width() > kSlack && both.height() > kSlack)
                    found << child;
                continue;
            }
            collectControlsUnder(child, area, found);
        }
    }

    void checkOverlaps(const QQuickItem* parent)
    {
        QVector<const QQuickItem*> shown;
        for (const QQuickItem* child : parent->childItems()) {
            if (shows(child) && child->width() > 0 && child->height() > 0)
                shown << child;
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRectF a(shown[i]->position(), shown[i]->size());
                const QRectF b(shown[j]->position(), shown[j]->size());
                const QRectF both = a.intersected(b);
                if (both.width() > kSlack && both.height() > kSlack)
                    add(shown[j],
                        QStringLiteral("overlaps its sibling %1 in %2 by %3x%4")
                            .arg(describeItem(shown[i]), describeItem(parent), number(both.width()),
                                 number(both.height())));
            }
        }
    }

    // The button whose label `text` is: the nearest control holding it, when that is a button.
    static const QQuickItem* buttonHolding(const QQuickItem* text)
    {
        for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
            if (inherits(up, "QQuickControl"))
                return inherits(up, "QQuickAbstractButton") ? up : nullptr;
        }
        return nullptr;
    }

    // Whether the item lies on a card of a grid (a grid view's or a grid positioner's): a card
    // keeps its size in the grid, and its title shows whole on the page the card opens.
    static bool onGridCard(const QQuickItem* item)
    {
        for (const QQuickItem* up = item; up && up->parentItem(); up = up->parentItem()) {
            if (inherits(up->parentItem(), "QQuickGrid"))
                return true;
            const QQuickItem* view = up->parentItem()->parentItem();
            if (view && inherits(view, "QQuickGridView")
                && read(view, "contentItem").value<QQuickItem*>() == up->parentItem())
                return true;
        }
        return false;
    }

    // A heading of the kit, or a text named as a title or a name.
    static bool titleLike(const QQuickItem* text, bool orName)
    {
        const QString type = typeName(text);
        if (type == QLatin1String("H4Text") || type == QLatin1String("H5Text")
            || type == QLatin1String("H6Text"))
            return true;
        const QString name = text->objectName();
        return name.endsWith(QLatin1String("Title"), Qt::CaseSensitive)
            || (orName && name.endsWith(QLatin1String("Name"), Qt::CaseSensitive));
    }

    // A title outside a grid's cards: it must show whole.
    static bool isTitle(const QQuickItem* text)
    {
        return !onGridCard(text) && titleLike(text, false);
    }

    // The title or name of a card in a grid: the card keeps its size, so it may elide when a tip
    // shows it whole.
    static bool isCardTitle(const QQuickItem* text)
    {
        return onGridCard(text) && titleLike(text, true);
    }

    // Whether a tip inside the text (an attached ToolTip of the text or of one of its children)
    // holds the whole text.
    static bool tipShowsWhole(const QQuickItem* text)
    {
        QVector<const QObject*> holders { text };
        for (const QQuickItem* child : text->childItems())
            holders << child;
        const QString whole = shownText(text);
        for (const QObject* holder : qAsConst(holders)) {
            for (const QObject* attached : holder->children()) {
                if (inherits(attached, "QQuickToolTipAttached")
                    && read(attached, "text").toString() == whole)
                    return true;
            }
        }
        return false;
    }

    bool insideWhole(const QQuickItem* item) const
    {
        for (const QQuickItem* up = item; up; up = up->parentItem()) {
            if (!up->objectName().isEmpty() && whole_.contains(up->objectName()))
                return true;
        }
        return false;
    }

    const QHash<const QQuickItem*, QObject*>& popups_;

public:
    QStringList whole_;
};

QVector<QObject*> allObjects(QQuickWindow* window)
{
    QSet<QObject*> seen;
    QVector<QObject*> found;
    auto take = [&](QObject* root) {
        for (QObject* object : root->findChildren<QObject*>()) {
            if (!seen.contains(object)) {
                seen.insert(object);
                found << object;
            }
        }
    };
    take(window);
    take(window->contentItem());
    return found;
}

// The popups' boxes (their items in the overlay) and the popups behind them.
QHash<const QQuickItem*, QObject*> popupsByItem(QQuickWindow* window)
{
    QHash<const QQuickItem*, QObject*> popups;
    for (QObject* object : allObjects(window)) {
        if (!inherits(object, "QQuickPopup"))
            continue;
        const QQuickItem* content = itemProperty(object, "contentItem");
        const QQuickItem* background = itemProperty(object, "background");
        const QQuickItem* box = content ? content->parentItem()
            : background                ? background->parentItem()
                                        : nullptr;
        if (box && isPopupItem(box))
            popups.insert(box, object);
    }
    return popups;
}

// What keeps moving: a popup in its enter or exit transition, a stack view in a transition, an
// item waiting for its polish, objects still being created asynchronously (a loader's item).
// Empty when nothing does.
QString stillMoving(QQuickWindow* window)
{
    if (const QQmlEngine* engine = qmlEngine(window)) {
        const QQmlIncubationController* incubation = engine->incubationController();
        if (incubation && incubation->incubatingObjectCount() > 0)
            return QStringLiteral("the asynchronous creation of %1 objects")
                .arg(incubation->incubatingObjectCount());
    }
    for (QObject* object : allObjects(window)) {
        if (inherits(object, "QQuickPopup")) {
            if (read(object, "visible").toBool() != read(object, "opened").toBool())
                return QStringLiteral("the popup %1")
                    .arg(typeName(object) + QLatin1Char('#') + object->objectName());
        } else if (inherits(object, "QQuickStackView")) {
            if (read(object, "busy").toBool())
                return QStringLiteral("the stack view %1")
                    .arg(describeItem(static_cast<QQuickItem*>(object)));
        }
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            if (item->isVisible() && QQuickTest::qIsPolishScheduled(item))
                return QStringLiteral("the polish of %1").arg(itemPath(item));
        }
    }
    return QString();
}

// Whether Tab reaches the item: a control taking focus from Tab, a text input, or an item
// that asks for it.
bool takesTabFocus(const QQuickItem* item)
{
    if (!item || !shows(item) || !item->isEnabled() || item->width() <= 0 || item->height() <= 0)
        return false;
    if (inherits(item, "QQuickControl"))
        return (read(item, "focusPolicy").toInt() & Qt::TabFocus) == Qt::TabFocus;
    return item->activeFocusOnTab() || inherits(item, "QQuickTextInput")
        || inherits(item, "QQuickTextEdit");
}

// The box an item's place is mirrored in: its parent's, or, for the content of a scrolled view,
// the view's. A view lays its content out from its own edges, and right to left its content item
// is shifted (the view scrolls to the far end), not mirrored.
QRectF mirrorBox(const QQuickItem* parent)
{
    const QQuickItem* view = parent->parentItem();
    if (view && inherits(view, "QQuickFlickable")
        && read(view, "contentItem").value<QQuickItem*>() == parent)
        return sceneRect(view);
    return sceneRect(parent);
}

// Whether an animation of the item's own runs now (a runner along a busy bar): its place
// depends on the moment, not on the direction.
bool runsAnimation(const QQuickItem* item)
{
    for (const QObject* child : item->children()) {
        if (inherits(child, "QQuickAbstractAnimation") && read(child, "running").toBool())
            return true;
    }
    return false;
}

struct NamedPlace
{
    QRectF box;
    QRectF mirrorBox;
};

// Every shown named item below `item` with a size, by its path: its box in scene coordinates, and
// the box it is mirrored in. An item that an animation moves is left out.
void collectNamed(const QQuickItem* item, QHash<QString, QVector<NamedPlace>>& places)
{
    if (!shows(item))
        return;
    const QQuickItem* parent = item->parentItem();
    if (!item->objectName().isEmpty() && item->width() > 0 && item->height() > 0 && parent
        && !runsAnimation(item))
        places[itemPath(item)].append({ sceneRect(item), mirrorBox(parent) });
    for (const QQuickItem* child : item->childItems())
        collectNamed(child, places);
}

// The places keyed by path; items of one path (the cells of a grid) get their count in reading
// order (top down, then from the leading edge), which the order of a view's children is not.
// The box an item is mirrored in goes under its key and a line break.
QHash<QString, QRectF> namedPlaces(QQuickWindow* window)
{
    QHash<QString, QVector<NamedPlace>> byPath;
    collectNamed(window->contentItem(), byPath);
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    QHash<QString, QRectF> places;
    for (auto it = byPath.begin(); it != byPath.end(); ++it) {
        QVector<NamedPlace>& list = it.value();
        std::stable_sort(
            list.begin(), list.end(), [rightToLeft](const NamedPlace& a, const NamedPlace& b) {
                const qreal ay = std::round(a.box.y() - a.mirrorBox.y());
                const qreal by = std::round(b.box.y() - b.mirrorBox.y());
                if (ay != by)
                    return ay < by;
                return rightToLeft ? a.box.right() > b.box.right() : a.box.x() < b.box.x();
            });
        for (int i = 0; i < list.size(); ++i) {
            const QString key
                = i == 0 ? it.key() : QStringLiteral("%1 [%2]").arg(it.key()).arg(i + 1);
            places.insert(key, list.at(i).box);
            places.insert(key + QStringLiteral("\n"), list.at(i).mirrorBox);
        }
    }
    return places;
}

// The path of a key without the count of a repeated path (" [2]").
QString basePath(const QString& key)
{
    static const QRegularExpression count(QStringLiteral(" \\[\\d+\\]$"));
    return QString(key).remove(count);
}

// A few pixels either way: rounding and a text's width in another language.
constexpr qreal kMirrorSlack = 4.0;

// Each item is compared within its parent (a scrolled view's content within the view): where the
// parent keeps its size, the item's place in it is mirrored. (The parent, when named, is compared
// in its own parent the same way; a row whose neighbour text is longer in the other language is no
// mirroring fault.)
// Items of a repeated path (the cards of a grid) may stand in another order in the other
// direction (a model sorted as its rows come): each is compared with every left-to-right one of
// its path, and mirrors when it sits at the mirrored place of one of them.
QStringList compareMirrored(const QHash<QString, QRectF>& leftToRight,
                            const QHash<QString, QRectF>& rightToLeft)
{
    QHash<QString, QStringList> keysByPath;
    for (auto it = leftToRight.constBegin(); it != leftToRight.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1Char('\n')))
            keysByPath[basePath(it.key())] << it.key();
    }
    QStringList faults;
    for (auto it = rightToLeft.constBegin(); it != rightToLeft.constEnd(); ++it) {
        if (it.key().endsWith(QLatin1Char('\n')))
            continue;
        const QString parentKey = it.key() + QLatin1Char('\n');
        if (!rightToLeft.contains(parentKey))
            continue;
        const QRectF rtl = it.value();
        const QRectF rtlParent = rightToLeft.value(parentKey);
        const qreal x = rtl.x() - rtlParent.x();
        QStringList candidates = keysByPath.value(basePath(it.key()));
        // The same key first: its place is the one named in a fault.
        if (candidates.removeOne(it.key()))
            candidates.prepend(it.key());
        bool compared = false;
        bool mirrors = false;
        qreal firstMirroredX = 0;
        for (const QString& key : qAsConst(candidates)) {
            const QRectF ltr = leftToRight.value(key);
            const QRectF ltrParent = leftToRight.value(key + QLatin1Char('\n'));
            // Only items that keep their size and their line in a parent that keeps its width:
            // where a size changes, the layout itself differs (a longer text), not its direction.
            if (qAbs(rtl.width() - ltr.width()) > 1.0 || qAbs(rtl.height() - ltr.height()) > 1.0
                || qAbs((rtl.y() - rtlParent.y()) - (ltr.y() - ltrParent.y())) > kMirrorSlack
                || qAbs(rtlParent.width() - ltrParent.width()) > 1.0)
                continue;
            const qreal mirroredX = rtlParent.width() - (ltr.x() - ltrParent.x()) - ltr.width();
            if (!compared)
                firstMirroredX = mirroredX;
            compared = true;
            if (qAbs(x - mirroredX) <= kMirrorSlack) {
                mirrors = true;
                break;
            }
        }
        if (compared && !mirrors)
            faults << QStringLiteral("%1 does not mirror: right to left it is at x %2 in its "
                                     "parent, the mirror of its left-to-right place is x %3")
                          .arg(it.key(), number(x), number(firstMirroredX));
    }
    faults.sort();
    return faults;
}

} // namespace

QString describeItem(const QQuickItem* item)
{
    QString text = typeName(item);
    if (!item->objectName().isEmpty())
        text += QLatin1Char('#') + item->objectName();
    QString shown = shownText(item);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    shown.remove(tags);
    shown = shown.simplified();
    if (!shown.isEmpty()) {
        if (shown.size() > 40)
            shown = shown.left(39) + QChar(0x2026);
        text += QStringLiteral(" \"%1\"").arg(shown);
    }
    return text;
}

QString itemPath(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    }
    names << describeItem(item);
    return names.join(QLatin1Char('/'));
}

QStringList GeometryCheck::programLogCategories()
{
    return { QStringLiteral("Quillane"), QStringLiteral("Rest"), QStringLiteral("Config"),
             QStringLiteral("Net"),      QStringLiteral("Fs"),   QStringLiteral("Project"),
             QStringLiteral("Pk"),       QStringLiteral("Utils") };
}

GeometryCheck::GeometryCheck(const QString& outputFolder, const QStringList& ownCategories)
    : folder_(outputFolder)
    , warnings_(std::make_unique<LogCapture>(
          [ownCategories](const LogCapture::Line& line) {
              // Qt's software scene graph stops its animation timer once too often when a
              // window's last animation ends between two frames; nothing of the views causes it.
              static const QLatin1String animationDriver(
                  "QUnifiedTimer::stopAnimationDriver: driver is not running");
              return LogCapture::isWarningOrCritical(line) && !ownCategories.contains(line.category)
                  && !line.text.contains(animationDriver);
          },
          LogCapture::PassEverything))
{
    QDir().mkpath(folder_);
    // A layout that keeps asking for another polish never gives the event loop back; stop with
    // the reason rather than hang until the test runner's time-out.
    warnings_->setListener([this](const LogCapture::Line& line) {
        if (!line.text.contains(QLatin1String("polish() loop")))
            return;
        if (++polishLoops_ == 50)
            qFatal("The window is caught in a layout loop: %s", qPrintable(line.text));
    });
}

GeometryCheck::~GeometryCheck() = default;

QStringList GeometryCheck::takeWarnings()
{
    QStringList taken;
    for (const QString& text : warnings_->texts())
        taken << QStringLiteral("QML warning: %1").arg(text);
    warnings_->clear();
    return taken;
}

QString GeometryCheck::pictureName(const QQuickWindow* window, const QString& state)
{
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return QStringLiteral("%1-%2x%3-%4.png")
        .arg(state)
        .arg(window->width())
        .arg(window->height())
        .arg(rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
}

bool GeometryCheck::settle(QQuickWindow* window, int timeoutMs)
{
    return waitUntilStill(window, timeoutMs).isEmpty();
}

QString GeometryCheck::waitUntilStill(QQuickWindow* window, int timeoutMs)
{
    QImage frame;
    return waitUntilStill(
        window, timeoutMs, [] { return false; }, frame);
}

QString GeometryCheck::waitUntilStill(QQuickWindow* window, int timeoutMs,
                                      const std::function<bool()>& giveUp, QImage& frame)
{
    if (!QTest::qWaitForWindowExposed(window, timeoutMs)) {
        frame = window->grabWindow();
        return QStringLiteral("the window was never shown");
    }
    QString moving;
    const bool still = QTest::qWaitFor(
        [window, &moving, &giveUp] {
            moving = stillMoving(window);
            return moving.isEmpty() || giveUp();
        },
        timeoutMs);
    // A frame after the last change, so that the picture shows what was checked.
    frame = window->grabWindow();
    return still && moving.isEmpty()
        ? QString()
        : QStringLiteral("the window did not settle: %1 kept going").arg(moving);
}

QString GeometryCheck::settleChecked(QQuickWindow* window, QImage& frame)
{
    // A layout that never settles floods the log; waiting out the time adds nothing to that.
    const int before = warnings_->lines().size();
    return waitUntilStill(
        window, 5000, [this, before] { return warnings_->lines().size() > before + 20; }, frame);
}

QStringList GeometryCheck::settleAndPicture(QQuickWindow* window, const QString& state)
{
    QStringList faults;
    // The frame drawn once the window stood still is the picture: nothing changes between.
    QImage picture;
    const QString moving = settleChecked(window, picture);
    if (!moving.isEmpty())
        faults << moving;
    const QString file = QDir(folder_).filePath(pictureName(
        window, pictureSuffix_.isEmpty() ? state : state + QLatin1Char('-') + pictureSuffix_));
    // The fastest compression but none (quality 80 of 100): the pictures are for looking at,
    // and the default level took a tenth of a geometry test's processor time.
    if (picture.isNull() || !picture.save(file, "PNG", 80))
        faults << QStringLiteral("could not write the picture %1").arg(file);
    return faults;
}

QStringList GeometryCheck::checkFocusPicture(QQuickWindow* window)
{
    QQuickItem* item = window->activeFocusItem();
    if (!takesTabFocus(item)) {
        QQuickItem* start = item ? item : window->contentItem();
        item = start->nextItemInFocusChain(true);
        if (!takesTabFocus(item))
            return {};
    }
    const QRectF windowRect(0, 0, window->width(), window->height());
    // The ring may lie just outside the control.
    const QRectF area = sceneRect(item).adjusted(-4, -4, 4, 4).intersected(windowRect);
    if (area.isEmpty())
        return {};
    item->forceActiveFocus(Qt::TabFocusReason);
    // Behind a modal popup, say: the keyboard cannot reach it either.
    if (!item->hasActiveFocus())
        return {};
    // Without focus first: a control that already had it (from a click) keeps that reason when
    // given it again, and shows no keyboard focus then.
    item->setFocus(false);
    const bool lost = !item->hasActiveFocus();
    const QImage unfocused = window->grabWindow();
    item->forceActiveFocus(Qt::TabFocusReason);
    const QImage focused = window->grabWindow();
    if (!lost || focused.isNull() || unfocused.isNull() || focused.size() != unfocused.size())
        return {};
    const qreal scale = focused.width() / qreal(window->width());
    const QRect pixels(QPointF(area.topLeft() * scale).toPoint(),
                       QPointF(area.bottomRight() * scale).toPoint());
    if (focused.copy(pixels) != unfocused.copy(pixels))
        return {};
    return {
        QStringLiteral("%1 draws nothing different when it has keyboard focus").arg(itemPath(item))
    };
}

namespace {

// The name a Tab order is told by: the item's own, else its nearest named ancestor's.
QString focusName(const QQuickItem* item)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return up->objectName();
    }
    return QString();
}

// The first shown control under `item` (popups in the overlay included, whoever owns them) that
// Tab reaches and that goes by `name`.
QQuickItem* tabStop(QQuickItem* item, const QString& name)
{
    if (takesTabFocus(item) && focusName(item) == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = tabStop(child, name))
            return found;
    }
    return nullptr;
}

// Whether `next` comes after `previous` as a person reads, when the two share a row.
bool readsAfter(const QQuickItem* previous, const QQuickItem* next, bool rightToLeft)
{
    const QRectF a = sceneRect(previous);
    const QRectF b = sceneRect(next);
    const bool sameRow = qAbs(a.center().y() - b.center().y()) < qMin(a.height(), b.height()) / 2;
    if (!sameRow)
        return true;
    return rightToLeft ? b.center().x() < a.center().x() : b.center().x() > a.center().x();
}

// What the focus goes to with each of `presses` presses of Tab (Shift+Tab `backwards`).
QStringList tabWalk(QQuickWindow* window, int presses, bool backwards,
                    QVector<QQuickItem*>* reached = nullptr)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QQuickItem* focused = window->activeFocusItem();
        names << (focused ? focusName(focused) : QStringLiteral("nothing"));
        if (reached)
            *reached << focused;
    }
    return names;
}

} // namespace

QStringList GeometryCheck::checkTabOrder(QQuickWindow* window, const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QQuickItem* first = tabStop(window->contentItem(), names.first());
    if (!first)
        return { QStringLiteral("Tab order: no shown control %1").arg(names.first()) };
    const QPointer<QQuickItem> before = window->activeFocusItem();
    first->forceActiveFocus(Qt::TabFocusReason);
    QStringList faults;
    QVector<QQuickItem*> reached { first };
    const QStringList forwards
        = QStringList(names.first()) + tabWalk(window, names.size() - 1, false, &reached);
    if (forwards != names) {
        faults << QStringLiteral("Tab order: %1, expected %2")
                      .arg(forwards.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
    } else {
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        for (int i = 1; i < reached.size(); ++i) {
            if (!readsAfter(reached.at(i - 1), reached.at(i), rightToLeft))
                faults << QStringLiteral("Tab order: %1 comes after %2 but stands before it in "
                                         "its row")
                              .arg(names.at(i), names.at(i - 1));
        }
        QStringList back = tabWalk(window, names.size() - 1, true);
        back.prepend(names.last());
        std::reverse(back.begin(), back.end());
        if (back != names)
            faults << QStringLiteral("Shift+Tab order: %1, expected %2")
                          .arg(back.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
    }
    if (before)
        before->forceActiveFocus(Qt::OtherFocusReason);
    return faults;
}

QStringList GeometryCheck::checkWindow(QQuickWindow* window, const QString& state)
{
    QStringList faults = settleAndPicture(window, state);

    const QHash<const QQuickItem*, QObject*> popups = popupsByItem(window);
    Walker walker(popups);
    walker.whole_ = wholeTexts_;
    const Holder windowBox { QRectF(0, 0, window->width(), window->height()),
                             QStringLiteral("the window") };
    QQuickItem* root = window->contentItem();
    QVector<QQuickItem*> popupItems;
    for (QQuickItem* child : root->childItems()) {
        if (inherits(child, "QQuickOverlay")) {
            for (QQuickItem* onTop : child->childItems()) {
                if (isPopupItem(onTop))
                    popupItems << onTop;
            }
            continue;
        }
        walker.walk(child, windowBox, false);
    }
    // Popups are held by the window; their content by the popup's own box.
    for (QQuickItem* popupItem : popupItems)
        walker.walk(popupItem, windowBox, false);
    faults << walker.faults;

    const QString key
        = QStringLiteral("%1-%2x%3").arg(state).arg(window->width()).arg(window->height());
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        const auto reference = references_.constFind(key);
        if (reference != references_.constEnd())
            faults << compareMirrored(reference.value(), namedPlaces(window));
    } else if (keepsReference_) {
        references_.insert(key, namedPlaces(window));
    }
    faults << checkFocusPicture(window);
    faults << takeWarnings();
    return faults;
}

QStringList GeometryCheck::checkItem(QQuickItem* root, const QString& state)
{
    QStringList faults;
    if (QQuickWindow* window = root->window())
        faults = settleAndPicture(window, state);
    const QHash<const QQuickItem*, QObject*> popups;
    Walker walker(popups);
    walker.whole_ = wholeTexts_;
    walker.walk(root, { sceneRect(root), QStringLiteral("the view") }, false);
    faults << walker.faults << takeWarnings();
    return faults;
}

} // namespace TestSupport
