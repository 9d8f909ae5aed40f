import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// An SDK box that lists the installed SDKs apart from the others and loads more on demand.
Ui.UComboBox {
    id: root

    required property var sourceModel
    required property bool hasMore
    required property bool isLoading
    // The number of SDKs, without the separator and "More" rows.
    readonly property int sdkCount: root.sourceModel ? root._sourceCount : 0
    property int _sourceCount: 0
    property bool _scrollToEnd: false
    property bool _moreHovered: false

    signal moreClicked()

    function _countSource() {
        root._sourceCount = root.sourceModel ? root.sourceModel.rowCount() : 0
    }

    function _choose(index) {
        root.currentIndex = index
        root.activated(index)
        root.popup.close()
    }

    textRole: "name"
    textFormat: Text.PlainText
    valueRole: "id"
    model: separated
    onSourceModelChanged: root._countSource()
    Component.onCompleted: root._countSource()

    Connections {
        target: root.sourceModel
        function onRowsInserted() { root._countSource() }
        function onRowsRemoved() { root._countSource() }
        function onModelReset() { root._countSource() }
        function onLayoutChanged() { root._countSource() }
    }

    Quil.LazySdkModel {
        id: lazy
        sourceModel: root.sourceModel
        onModelReseted: {
            if (root._scrollToEnd && root.popup.contentItem)
                root.popup.contentItem.positionViewAtEnd()
        }
    }

    Quil.InstalledSdkSeparateModel {
        id: separated
        sourceModel: lazy
    }

    Connections {
        target: root.popup
        function onClosed() {
            root._scrollToEnd = false
            root._moreHovered = false
        }
    }

    delegate: Loader {
        id: row

        required property var model
        required property int index
        readonly property bool isSeparator: row.model.isSeparator === true
        readonly property bool isMore: row.model.isMore === true
        readonly property string name: row.model.name !== undefined ? String(row.model.name) : ""

        width: ListView.view ? ListView.view.width : root.width
        height: row.isSeparator ? 9 : row.isMore ? (root.isLoading || root.hasMore ? 32 : 0) : 32
        // Only the parts of the row's kind exist: a separator and "More" are never chosen.
        sourceComponent: row.isSeparator ? separatorRow : row.isMore ? moreRow : sdkRow

        Component {
            id: separatorRow

            Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    height: 1
                    color: "#CCCCCC"
                }
            }
        }

        Component {
            id: moreRow

            Item {
                Ui.CircularSpinner {
                    objectName: "LazyCombobox.Spinner"
                    anchors.centerIn: parent
                    visible: root.isLoading
                    size: 22
                    lineWidth: 3
                }

                Ui.UMenuItem {
                    id: more
                    objectName: "LazyCombobox.MoreButton"
                    Accessible.name: "LazyCombobox.MoreButton"
                    anchors.fill: parent
                    visible: !root.isLoading && root.hasMore
                    hoverEnabled: true
                    highlighted: more.hovered
                    text: qsTr("More")
                    contentItem: Ui.Body2Text {
                        text: more.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: more.highlighted ? "white" : Theme.Palette.quillaneBlack
                    }
                    onHoveredChanged: root._moreHovered = more.hovered
                    onClicked: {
                        root._scrollToEnd = true
                        root.moreClicked()
                    }
                }
            }
        }

        Component {
            id: sdkRow

            Ui.UMenuItem {
                id: sdkItem
                objectName: "LazyCombobox.Item." + row.index
                Accessible.name: objectName
                leftPadding: root.mirrored ? 24 : 16
                rightPadding: root.mirrored ? 16 : 24
                hoverEnabled: true
                // The item shows rich text: the name is escaped.
                text: Shell.escapeHtml(row.name)
                checked: row.index === root.currentIndex
                highlighted: !root._moreHovered
                             && (sdkItem.hovered || row.index === root.highlightedIndex)
                onClicked: root._choose(row.index)
            }
        }
    }
}
