import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// Two columns of installed packages: the ones on offer and the ones the project uses; cards are
// dragged from one to the other. The add-on and the asset picker differ in their models and
// texts only.
Ui.Popup {
    id: root

    // "Addon" or "Asset": the prefix of the object names.
    required property string viewName
    required property string dragKey
    // The record's role in the rows: "addon" or "asset".
    required property string recordRole
    required property string titleText
    required property string hintText
    required property string manageText
    // The installed packages and the chosen list.
    required property var sourceModel
    required property var chosenModel
    property alias availableModel: availableList.model
    property string sdkVersion: ""

    readonly property color hoverColor: "#CADEBA"
    readonly property color idleColor: "#D7D9DD"

    signal addClicked()
    signal manageClicked()

    // What a card's drag carries: its package id under the picker's key.
    function mimeFor(packageId) {
        let entries = {}
        entries[root.dragKey] = packageId
        return entries
    }

    // A card let go over a column: into the chosen list, or out of it. A card let go over its
    // own column stays where it is.
    function takeDrop(toInUse, card) {
        if (!card || card.inUse === undefined || card.inUse === toInUse)
            return false
        if (toInUse)
            root.chosenModel.append(card.record)
        else
            root.chosenModel.erase(card.record)
        return true
    }

    objectName: root.viewName
    width: 1032
    height: Math.min(776, (Overlay.overlay ? Overlay.overlay.height : 800) - 16)
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 32

    contentItem: Item {
        Accessible.name: root.viewName

        Ui.H6Text {
            id: title
            objectName: root.viewName + ".Title"
            width: parent.width - 40
            elide: Text.ElideRight
            text: root.titleText
        }

        Rectangle {
            id: hint
            objectName: root.viewName + ".Hint"
            anchors.top: title.bottom
            anchors.topMargin: 16
            width: parent.width
            height: hintText.implicitHeight + 16
            radius: 4
            color: "#E5EFDC"

            Ui.ColorIcon {
                id: hintIcon
                x: root.mirrored ? parent.width - width - 12 : 12
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "qrc:/icons/info-icon.svg"
                sourceSize: Qt.size(20, 20)
                color: Theme.Palette.japaneseGreen
            }

            Ui.Body2Text {
                id: hintText
                x: root.mirrored ? 12 : 44
                width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: root.hintText
            }
        }

        Row {
            id: columns
            anchors.top: hint.bottom
            anchors.topMargin: 16
            anchors.bottom: footer.top
            anchors.bottomMargin: 16
            width: parent.width
            spacing: 16

            PackageColumn {
                id: availableColumn
                objectName: root.viewName + ".Available"
                inUse: false
                headerText: qsTr("AVAILABLE")
                bottomRoom: manageButton.height + 8

                ListView {
                    id: availableList
                    parent: availableColumn.listArea
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    delegate: PackageCard {
                        row: model
                        width: ListView.view.width
                        inUse: false
                    }
                    ScrollBar.vertical: ScrollBar { width: 8 }
                }

                Ui.TextButton {
                    id: manageButton
                    objectName: root.viewName + ".ManageButton"
                    Accessible.name: root.viewName + ".ManageButton"
                    x: root.mirrored ? parent.width - width : 0
                    anchors.bottom: parent.bottom
                    width: 224
                    height: 24
                    text: root.manageText
                    onClicked: {
                        root.close()
                        root.manageClicked()
                    }
                }
            }

            PackageColumn {
                id: inUseColumn
                objectName: root.viewName + ".InUse"
                inUse: true
                headerText: qsTr("IN USE")
                bottomRoom: 0

                ListView {
                    parent: inUseColumn.listArea
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    model: root.chosenModel
                    delegate: PackageCard {
                        row: model
                        width: ListView.view.width
                        inUse: true
                    }
                    ScrollBar.vertical: ScrollBar { width: 8 }
                }
            }
        }

        Row {
            id: footer
            objectName: root.viewName + ".Footer"
            anchors.bottom: parent.bottom
            // The window's mirroring puts it on the left in right-to-left layouts.
            anchors.right: parent.right
            spacing: 16

            Ui.UHButton {
                objectName: root.viewName + ".CancelButton"
                Accessible.name: root.viewName + ".CancelButton"
                type: Ui.UHButton.Grey
                width: 120
                height: 40
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: root.viewName + ".AddButton"
                Accessible.name: root.viewName + ".AddButton"
                width: 120
                height: 40
                text: qsTr("ADD")
                onClicked: {
                    root.addClicked()
                    root.close()
                }
            }
        }
    }

    // A column: its header, a drop area over its list, and room below the list.
    component PackageColumn: Item {
        id: column

        property bool inUse: false
        property string headerText
        property real bottomRoom: 0
        readonly property alias listArea: area
        readonly property bool dragHovered: columnDrop.containsDrag

        width: (columns.width - columns.spacing) / 2
        height: columns.height

        Ui.Subtitle1BoldText {
            id: header
            objectName: column.objectName + ".Header"
            width: parent.width
            text: column.headerText
        }

        Rectangle {
            objectName: column.objectName + ".Area"
            anchors.top: header.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: column.bottomRoom
            width: parent.width
            radius: 4
            color: columnDrop.containsDrag ? root.hoverColor : root.idleColor

            Item {
                id: area
                anchors.fill: parent
                anchors.margins: 8
            }

            DropArea {
                id: columnDrop
                objectName: column.objectName + ".DropArea"
                anchors.fill: parent
                keys: [root.dragKey]
                onDropped: function(event) {
                    if (root.takeDrop(column.inUse, event.source))
                        event.accept()
                }
            }
        }
    }

    // One package: picture, title, version and description; pressing grabs its picture for the
    // drag.
    component PackageCard: Rectangle {
        id: card

        // The delegate's model row.
        property var row: null
        property bool inUse: false
        readonly property var record: card.row ? card.row[root.recordRole] : null
        readonly property string packageId: card.row ? String(card.row.id) : ""

        objectName: root.viewName + ".Card"
        Accessible.name: root.viewName + ".Card." + card.packageId
        height: 104
        color: Theme.Palette.silkWhite
        radius: 4
        clip: true

        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.MoveAction
        Drag.keys: [root.dragKey]
        Drag.mimeData: root.mimeFor(card.packageId)
        Drag.source: card
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        Image {
            id: thumb
            x: root.mirrored ? parent.width - width : 0
            width: 138
            height: 104
            fillMode: Image.PreserveAspectCrop
            source: card.row && card.row.thumb ? card.row.thumb : ""
            asynchronous: true
        }

        Column {
            x: root.mirrored ? 12 : thumb.width + 12
            y: 8
            width: parent.width - thumb.width - 24
            spacing: 2

            Text {
                width: parent.width
                font.family: "Roboto"
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                color: Theme.Palette.anthracite
                text: card.row && card.row.title ? card.row.title : ""
            }

            Ui.CaptionText {
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                color: Theme.Palette.cardinalGray
                text: card.row && card.row.version ? card.row.version : ""
            }

            Ui.CaptionText {
                id: description
                width: parent.width
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
                textFormat: Text.StyledText
                linkColor: Theme.Palette.japaneseGreen
                // Descriptions come from the service: only its safe subset of formatting stays.
                text: Quil.App.sanitizeRichText(card.row && card.row.description ? card.row.description : "")
                onLinkActivated: function(link) {
                    if (/^https?:\/\//i.test(link))
                        Qt.openUrlExternally(link)
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: mouse.pressed ? "#1F000000" : mouse.containsMouse ? "#0F000000" : "transparent"
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // A press on a link of the description is the link's.
            onPressed: function(event) {
                var point = mapToItem(description, event.x, event.y)
                if (description.linkAt(point.x, point.y).length > 0) {
                    event.accepted = false
                    return
                }
                card.grabToImage(function(result) {
                    card.Drag.imageSource = result.url
                })
            }
            drag.target: dragProxy
            drag.threshold: 8
            onPositionChanged: {
                if (mouse.drag.active && !card.Drag.active)
                    card.Drag.active = true
            }
            onReleased: card.Drag.active = false
        }

        // Moved by the mouse so that the drag threshold applies; the drag itself carries the image.
        Item {
            id: dragProxy
        }
    }
}
