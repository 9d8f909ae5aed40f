import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme

// A combo box whose open list is filtered by typing letters; the matched part of each row is
// marked. Rows are built as rich text, so every piece of the row's own text is escaped.
UComboBox {
    id: root

    property string highlightColor: Theme.Palette.sageGreen
    property var sourceModel: null

    property int _indexOnOpen: -1

    function _escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                   .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    // The match offsets count characters of the raw text, so the text is cut first and each
    // piece escaped on its own.
    function _markedText(text, row, filter) {
        const value = text === undefined || text === null ? "" : String(text)
        const match = searchProxy.getMatch(row)
        // An empty filter matches an empty range: nothing to mark.
        if (match.x < 0 || match.y <= match.x)
            return _escaped(value)
        return _escaped(value.substring(0, match.x))
                + "<b><span style=\"background-color: " + root.highlightColor + ";\">"
                + _escaped(value.substring(match.x, match.y))
                + "</span></b>"
                + _escaped(value.substring(match.y))
    }

    function _searchActive() {
        return root.displayText !== root.currentText
    }

    model: root.sourceModel
    textRole: "value"
    // The shown text is the chosen row's raw text or the typed letters, never markup.
    textFormat: Text.PlainText

    delegate: UMenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: 16
        rightPadding: 24
        checked: index === root.currentIndex
        highlighted: index === root.highlightedIndex
        hoverEnabled: root.hoverEnabled
        // Passing the filter makes the row re-mark itself after every new search.
        text: root._markedText(model.value, index, searchProxy.filter)
    }

    Quil.SearchProxyModel {
        id: searchProxy
        sourceModel: root.sourceModel
        onFilterChanged: {
            if (filter.length > 0 && root.model !== searchProxy)
                root.model = searchProxy
        }
    }

    Keys.onPressed: {
        if (!root.popup.visible)
            return
        if (/^[A-Za-z]$/.test(event.text)) {
            if (!root._searchActive())
                root.displayText = ""
            root.displayText = root.displayText + event.text
        } else if (event.key === Qt.Key_Backspace && root._searchActive()) {
            root.displayText = root.displayText.slice(0, -1)
        } else {
            return
        }
        event.accepted = true
        searchProxy.filter = root.displayText
        root.currentIndex = 0
    }

    onActivated: {
        const sourceRow = searchProxy.getSourceRowByProxyRow(index)
        const sourceText = searchProxy.getSourceDataByProxyRow(index)
        searchProxy.filter = ""
        root.currentIndex = sourceRow
        root._indexOnOpen = sourceRow
        root.displayText = sourceText
    }

    Connections {
        target: root.popup

        function onOpened() {
            root._indexOnOpen = root.currentIndex
        }

        function onClosed() {
            searchProxy.filter = ""
            root.currentIndex = root._indexOnOpen
            // Back to following the current item's text.
            root.displayText = undefined
        }
    }
}
