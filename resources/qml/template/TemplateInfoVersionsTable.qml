import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// The versions of a template in the information popup: one can be chosen, one can be opened.
Item {
    id: root

    property var model
    property bool hasMore: false
    property bool isLoading: false
    property string expandedId
    property string selectedId: ""
    readonly property bool hasSelection: root.selectedId.length > 0

    signal moreClicked()

    // The id of a row of the model, as text: ids are byte strings.
    function idAt(row) {
        if (!root.model || row < 0 || row >= root.model.rowCount())
            return ""
        const id = root.model.data(root.model.index(row, 0), 257)
        return id === undefined || id === null ? "" : String(id)
    }

    function selectFirst() {
        if (!root.hasSelection)
            root.selectedId = root.idAt(0)
    }

    objectName: "TemplateInfoVersionsTable"
    implicitHeight: column.implicitHeight
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: root.selectFirst()
    onModelChanged: root.selectFirst()

    Connections {
        target: root.model
        function onRowsInserted(parent, first, last) {
            if (first === 0)
                root.selectFirst()
        }
    }

    ButtonGroup {
        id: radios
    }

    Column {
        id: column
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: 24

            Text {
                x: Ui.Layout.isRightToLeft ? parent.width - 24 - width : 24
                width: 112
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Version")
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
                font.family: "Roboto"
                font.pixelSize: 12
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: Theme.Palette.charcoal
            }

            Text {
                x: Ui.Layout.isRightToLeft ? 0 : 144
                width: parent.width - 144
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Supported SDK Versions")
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
                font.family: "Roboto"
                font.pixelSize: 12
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: Theme.Palette.charcoal
            }
        }

        Repeater {
            id: rows
            model: root.model

            delegate: Column {
                id: row

                required property var model
                required property int index
                readonly property string versionId: row.model.id !== undefined
                                                    ? String(row.model.id) : ""
                readonly property string features: row.model.features !== undefined
                                                   ? String(row.model.features) : ""
                readonly property bool expanded: root.expandedId.length > 0
                                                 && root.expandedId === row.versionId

                objectName: "TemplateInfoVersionsTable.Row." + row.model.version
                width: column.width
                spacing: 8

                Item {
                    width: parent.width
                    height: 24

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectedId = row.versionId
                    }

                    T.RadioButton {
                        id: radio
                        objectName: "TemplateInfoVersionsTable.Radio." + row.model.version
                        Accessible.name: objectName
                        x: Ui.Layout.isRightToLeft ? parent.width - width : 0
                        width: 16
                        height: 24
                        padding: 0
                        ButtonGroup.group: radios
                        checked: root.selectedId.length > 0 && root.selectedId === row.versionId
                        onClicked: root.selectedId = row.versionId

                        indicator: Rectangle {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            radius: 8
                            color: "transparent"
                            border.width: 2
                            border.color: radio.checked ? Theme.Palette.japaneseGreen
                                                        : Theme.Palette.cardinalGray

                            Rectangle {
                                anchors.centerIn: parent
                                width: 8
                                height: 8
                                radius: 4
                                visible: radio.checked
                                color: Theme.Palette.japaneseGreen
                            }
                        }
                        contentItem: Item {}
                        Ui.FocusRing {}
                    }

                    Ui.Body2Text {
                        objectName: "TemplateInfoVersionsTable.Version"
                        x: Ui.Layout.isRightToLeft ? parent.width - 24 - width : 24
                        width: 112
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.model.version !== undefined ? String(row.model.version) : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    Ui.Body2Text {
                        objectName: "TemplateInfoVersionsTable.Dependencies"
                        x: Ui.Layout.isRightToLeft ? parent.width - 144 - width : 144
                        width: Math.max(0, parent.width - 144 - trailing.width - 16)
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.model.dependencies !== undefined
                              ? String(row.model.dependencies) : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    Row {
                        id: trailing
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 16

                        Ui.Body2Text {
                            objectName: "TemplateInfoVersionsTable.Size"
                            anchors.verticalCenter: parent.verticalCenter
                            text: Js.Str.bytesToString(Number(row.model.size))
                            textFormat: Text.PlainText
                        }

                        AbstractButton {
                            id: toggle
                            objectName: "TemplateInfoVersionsTable.InfoToggle." + row.model.version
                            Accessible.name: objectName
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.features.length > 0
                            hoverEnabled: true
                            text: row.expanded ? qsTr("Hide Info") : qsTr("Show Info")
                            onClicked: root.expandedId = row.expanded ? "" : row.versionId

                            contentItem: Row {
                                spacing: 4

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: toggle.text
                                    font.family: "Roboto"
                                    font.pixelSize: 14
                                    color: toggle.hovered ? Theme.Palette.quillaneGreen
                                                          : Theme.Palette.japaneseGreen
                                }

                                Ui.ColorIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    sourceSize: Qt.size(16, 16)
                                    source: "qrc:/icons/expand-icon.svg"
                                    color: toggle.hovered ? Theme.Palette.quillaneGreen
                                                          : Theme.Palette.japaneseGreen
                                    rotation: row.expanded ? 180 : 0
                                }
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                            Ui.FocusRing {}
                        }
                    }
                }

                Text {
                    objectName: "TemplateInfoVersionsTable.Features"
                    x: Ui.Layout.isRightToLeft ? 0 : 24
                    width: parent.width - 24
                    visible: row.expanded
                    text: Quil.App.sanitizeRichText(row.features)
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.charcoal
                    onLinkActivated: function(link) { Shell.openWebAddress(link) }
                }
            }
        }

        Item {
            width: parent.width
            height: 32
            visible: root.hasMore || root.isLoading

            Ui.TextButton {
                objectName: "TemplateInfoVersionsTable.MoreButton"
                Accessible.name: "TemplateInfoVersionsTable.MoreButton"
                anchors.centerIn: parent
                visible: root.hasMore && !root.isLoading
                text: qsTr("More...")
                onClicked: root.moreClicked()
            }

            Ui.CircularSpinner {
                objectName: "TemplateInfoVersionsTable.Spinner"
                anchors.centerIn: parent
                visible: root.isLoading
                size: 24
                lineWidth: 3
            }
        }
    }
}
