.pragma library

// The arrow keys in a grid of cards: from whatever has the keyboard focus in the card of `cell`,
// to the card beside, above or below it. The grid's own moves know its columns and its
// direction (right to left, Left goes to the next card). The card takes the focus itself when
// Tab reaches it, else its first control does; the reason is the keyboard's, so the focus ring
// shows. Returns whether the key was an arrow; the event is accepted then.
function walk(grid, cell, event) {
    if (!grid || !cell || event.modifiers !== Qt.NoModifier)
        return false
    var moves = {}
    moves[Qt.Key_Left] = "moveCurrentIndexLeft"
    moves[Qt.Key_Right] = "moveCurrentIndexRight"
    moves[Qt.Key_Up] = "moveCurrentIndexUp"
    moves[Qt.Key_Down] = "moveCurrentIndexDown"
    var move = moves[event.key]
    if (move === undefined)
        return false
    event.accepted = true
    var index = grid.indexAt(cell.x + cell.width / 2, cell.y + cell.height / 2)
    if (index < 0)
        return true
    // The view hands its focus to the cell of a new current index, away from the control
    // inside it: what had the focus takes it back when the key moves nowhere, and the grid's
    // current index is left as it was.
    var focused = focusedIn(cell)
    var previous = grid.currentIndex
    grid.currentIndex = index
    grid[move]()
    var target = grid.currentIndex !== index && grid.currentItem
            ? firstFocusable(grid.currentItem) : null
    grid.currentIndex = previous
    if (target) {
        target.forceActiveFocus(Qt.TabFocusReason)
        showWhole(target)
    } else if (focused) {
        focused.forceActiveFocus(Qt.TabFocusReason)
    }
    return true
}

// The innermost item below `item` that has the active focus (an item between them that is no
// focus scope does not say it has).
function focusedIn(item) {
    for (var i = 0; i < item.children.length; ++i) {
        var found = focusedIn(item.children[i])
        if (found)
            return found
    }
    return item.activeFocus ? item : null
}

// The item itself when Tab stops on it, else the first item inside it that Tab reaches.
function firstFocusable(item) {
    if (takesTab(item))
        return item
    var next = item.nextItemInFocusChain(true)
    return next && contains(item, next) ? next : null
}

function takesTab(item) {
    if (!item.visible || !item.enabled)
        return false
    if (item.focusPolicy !== undefined)
        return (item.focusPolicy & Qt.TabFocus) === Qt.TabFocus
    return item.activeFocusOnTab
}

function contains(outer, item) {
    for (var up = item; up; up = up.parent) {
        if (up === outer)
            return true
    }
    return false
}

// Scrolls every view around `item` as far as it takes to show it whole (the card grid of a
// category sits in the page's list, say).
function showWhole(item) {
    for (var view = item.parent; view; view = view.parent) {
        if (view.contentY === undefined || view.contentItem === undefined
                || view.contentHeight === undefined || view.height <= 0)
            continue
        // A few pixels around it: the ring of a control lies just outside.
        var box = item.mapToItem(view.contentItem, -4, -4, item.width + 8, item.height + 8)
        var top = view.originY - view.topMargin
        var bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin
                              - view.height)
        var y = view.contentY
        if (box.y + box.height > y + view.height)
            y = box.y + box.height - view.height
        if (box.y < y)
            y = box.y
        view.contentY = Math.max(top, Math.min(bottom, y))
    }
}
