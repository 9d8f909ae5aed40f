import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

// The plugins of a project: checking one checks the plugins it needs, which then stay checked.
Ui.Popup {
    id: root

    readonly property int idRole: 257
    readonly property int checkedRole: 261
    readonly property int requiredPluginsRole: 262

    property var model: null
    // Plugin id -> the checked plugins that need it.
    property var requiredByPlugins: ({})

    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0

    signal accepted(var plugins)

    function _rows() {
        return root.model ? root.model.rowCount() : 0
    }

    function _value(row, role) {
        return root.model.data(root.model.index(row, 0), role)
    }

    function _rowOf(id) {
        for (let row = 0; row < root._rows(); ++row) {
            if (String(root._value(row, root.idRole)) === id)
                return row
        }
        return -1
    }

    function setChecked(row, checked) {
        root.model.setData(root.model.index(row, 0), checked, root.checkedRole)
        root.updateRequiredPlugins()
    }

    function updateRequiredPlugins() {
        const required = {}
        if (root.model) {
            let added = true
            while (added) {
                added = false
                for (let row = 0; row < root._rows(); ++row) {
                    if (root._value(row, root.checkedRole) !== true)
                        continue
                    const plugin = String(root._value(row, root.idRole))
                    const needs = root._value(row, root.requiredPluginsRole) || []
                    for (let i = 0; i < needs.length; ++i) {
                        const need = String(needs[i])
                        if (required[need] && required[need].indexOf(plugin) >= 0)
                            continue
                        const needRow = root._rowOf(need)
                        if (needRow < 0)
                            continue
                        if (!required[need])
                            required[need] = []
                        required[need].push(plugin)
                        if (root._value(needRow, root.checkedRole) !== true)
                            root.model.setData(root.model.index(needRow, 0), true,
                                               root.checkedRole)
                        added = true
                    }
                }
            }
        }
        root.requiredByPlugins = required
    }

    function checkedPlugins() {
        const plugins = []
        for (let row = 0; row < root._rows(); ++row) {
            if (root._value(row, root.checkedRole) === true)
                plugins.push(String(root._value(row, root.idRole)))
        }
        return plugins
    }

    objectName: "PluginDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: 568
    height: Math.min(Math.max(478, 24 + 28 + 16 + list.contentHeight + 24 + 40 + 32),
                     Math.max(0, root._windowHeight - 32))

    Component.onCompleted: root.updateRequiredPlugins()
    onModelChanged: root.updateRequiredPlugins()

    contentItem: Item {
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true

        Ui.H6Text {
            id: title
            objectName: "PluginDialog.Title"
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 32
            anchors.rightMargin: 56
            height: 28
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Plugins")
        }

        ListView {
            id: list
            objectName: "PluginDialog.List"
            Accessible.name: "PluginDialog.List"
            anchors.top: title.bottom
            anchors.topMargin: 16
            anchors.bottom: footer.top
            anchors.bottomMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.model
            section.property: "sectionName"
            section.delegate: Item {
                required property string section
                width: list.width
                height: Math.max(40, sectionText.implicitHeight + 16)

                Text {
                    id: sectionText
                    x: 32
                    width: parent.width - 64
                    anchors.verticalCenter: parent.verticalCenter
                    text: section
                    textFormat: Text.PlainText
                    font.capitalization: Font.AllUppercase
                    font.family: "Roboto"
                    font.pixelSize: 12
                    font.bold: true
                    font.letterSpacing: 0.5
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.Palette.charcoal
                }
            }

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn
                                                         : ScrollBar.AlwaysOff
            }

            delegate: Item {
                id: row

                required property var model
                required property int index
                readonly property string pluginId: row.model.id !== undefined
                                                   ? String(row.model.id) : ""
                readonly property var requiredBy: root.requiredByPlugins[row.pluginId] || []

                objectName: "PluginDialog.Row." + row.pluginId
                width: list.width
                height: Math.max(32, info.contentHeight + 8)

                HoverHandler {
                    id: rowHover
                }

                Ui.UCheckBox {
                    id: box
                    objectName: "PluginDialog.CheckBox." + row.pluginId
                    Accessible.name: objectName
                    x: Ui.Layout.isRightToLeft ? parent.width - 32 - width : 32
                    anchors.verticalCenter: parent.verticalCenter
                    checked: row.model.checked === true
                    enabled: row.requiredBy.length === 0
                    onToggled: root.setChecked(row.index, box.checked)
                }

                Text {
                    id: info
                    objectName: "PluginDialog.Info"
                    x: Ui.Layout.isRightToLeft ? 32 : 32 + 16 + 8
                    width: parent.width - 64 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.model.info !== undefined ? String(row.model.info) : ""
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.quillaneBlack
                    onLinkActivated: function(link) { Shell.openWebAddress(link) }

                    HoverHandler {
                        cursorShape: info.hoveredLink.length > 0 ? Qt.PointingHandCursor
                                                                 : Qt.ArrowCursor
                    }
                }

                Timer {
                    interval: 700
                    running: rowHover.hovered && row.requiredBy.length > 0
                    onTriggered: requiredTip.open()
                }

                Ui.UToolTip {
                    id: requiredTip
                    objectName: "PluginDialog.RequiredTip"
                    text: qsTr("Required by %1").arg(Shell.escapeHtml(row.requiredBy.join(", ")))
                }

                Connections {
                    target: rowHover
                    function onHoveredChanged() {
                        if (!rowHover.hovered)
                            requiredTip.close()
                    }
                }
            }
        }

        Row {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            anchors.right: parent.right
            anchors.rightMargin: 32
            spacing: 16

            Ui.UHButton {
                objectName: "PluginDialog.CancelButton"
                Accessible.name: "PluginDialog.CancelButton"
                width: 120
                height: 40
                type: Ui.UHButton.Grey
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "PluginDialog.AddButton"
                Accessible.name: "PluginDialog.AddButton"
                width: 120
                height: 40
                text: qsTr("ADD")
                onClicked: {
                    root.accepted(root.checkedPlugins())
                    root.close()
                }
            }
        }
    }
}
