import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import com.corvane.quillane 1.0 as Quil

// The detail page of an add-on or asset: its pictures, title, version and size, the actions,
// and the description, features and requirements in tabs.
Ui.Card {
    id: root

    // Names the page's elements: "<viewName>.<Element>".
    property string viewName
    // The record shown: a package record of the catalogue or of an installed package.
    property var record
    // Add-on or asset presenter: isInstalled, isBlocked, install, uninstall, openFolderById and
    // the signals installed, uninstalled, blocked, unblocked.
    property var presenter
    // Besides not blocked, what INSTALL needs.
    property bool installAllowed: true
    // Demos: RUN and COPY AS PROJECT beside the installed actions, the card's icons on the
    // buttons, and OPEN FOLDER enabled while a task runs.
    property bool demoActions: false
    property bool runAvailable: false
    // Called instead of the presenter's install and for RUN, when set.
    property var installAction: null
    property var runAction: null

    // Ids are byte strings: compared as text.
    readonly property string recordId: root.record ? String(root.record.id) : ""
    property bool installed: false
    property bool blocked: false

    // Reads the record itself: its change may come before the id's binding follows it.
    function refresh() {
        const known = !!root.presenter && !!root.record && String(root.record.id).length > 0
        root.installed = known && root.presenter.isInstalled(root.record.id)
        root.blocked = known && root.presenter.isBlocked(root.record.id)
    }

    function field(name) {
        return root.record && root.record[name] !== undefined && root.record[name] !== null
                ? String(root.record[name]) : ""
    }

    function richText(name) {
        return Quil.App.sanitizeRichText(root.field(name))
    }

    implicitWidth: 944
    implicitHeight: 992
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    onRecordChanged: root.refresh()
    onPresenterChanged: root.refresh()

    Connections {
        target: root.presenter
        function onInstalled(id) {
            if (String(id) === root.recordId)
                root.installed = true
        }
        function onUninstalled(id) {
            if (String(id) === root.recordId)
                root.installed = false
        }
        function onBlocked(id) {
            if (String(id) === root.recordId)
                root.blocked = true
        }
        function onUnblocked(id) {
            if (String(id) === root.recordId)
                root.blocked = false
        }
    }

    ScrollView {
        id: scroll
        objectName: root.viewName + ".Scroll"
        anchors.fill: parent
        clip: true
        contentWidth: scroll.availableWidth
        contentHeight: body.height
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: body.height > scroll.availableHeight ? ScrollBar.AlwaysOn
                                                                        : ScrollBar.AlwaysOff
        ScrollBar.vertical.width: 8
        Component.onCompleted: scroll.contentItem.boundsBehavior = Flickable.StopAtBounds

        // A lane of 8 is kept free for the scroll bar, on the left in mirrored layouts.
        Item {
            id: body
            x: Ui.Layout.isRightToLeft ? 8 : 0
            width: scroll.availableWidth - 8
            height: tabs.y + tabs.height + pages.height

            Ui.Gallery {
                id: gallery
                objectName: root.viewName + ".Gallery"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 48
                anchors.topMargin: 48
                width: 288
                height: 416
                images: root.record && root.record.images ? root.record.images : []
            }

            Column {
                id: facts
                anchors.left: gallery.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 32
                anchors.rightMargin: 48
                anchors.topMargin: 48
                spacing: 8

                Text {
                    objectName: root.viewName + ".Title"
                    width: parent.width
                    text: root.field("title")
                    textFormat: Text.PlainText
                    // Whole, on as many lines as it takes: the buttons below move down.
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 28
                    font.bold: true
                    color: Theme.Palette.quillaneBlack
                }

                Text {
                    objectName: root.viewName + ".Version"
                    width: parent.width
                    text: qsTr("Version") + ": " + Js.Str.isolateLtr(root.field("version"))
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 16
                    color: Theme.Palette.cardinalGray
                }

                Text {
                    objectName: root.viewName + ".FileSize"
                    width: parent.width
                    visible: !root.installed
                    // Not isolated: the unit is in the user's language, and right to left the
                    // number comes first as the text reads.
                    text: qsTr("File size") + ": "
                          + Js.Str.bytesToString(root.record ? root.record.uncompressedSize : 0)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 16
                    color: Theme.Palette.cardinalGray
                }
            }

            // Two buttons side by side where they fit, else one under the other.
            Flow {
                id: actions
                anchors.left: facts.left
                anchors.right: facts.right
                y: Math.max(184, facts.y + facts.height + 16)
                spacing: 16
                layoutDirection: Ui.Layout.isRightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                // 208 pixels, wider where a translation needs it to show its words whole (the
                // text's own width, the icon and its gap, the paddings).
                function buttonWidth(textAndPaddings) {
                    return Math.min(actions.width, Math.max(208, textAndPaddings + 24 + 8))
                }

                Ui.UHButton {
                    objectName: root.viewName + ".InstallButton"
                    Accessible.name: root.viewName + ".InstallButton"
                    width: actions.buttonWidth(textImplicitWidth + leftPadding + rightPadding)
                    height: 40
                    visible: !root.installed
                    enabled: !root.blocked && root.installAllowed
                    text: qsTr("INSTALL")
                    icon.source: root.demoActions ? "qrc:/icons/install-icon.svg" : ""
                    onClicked: root.installAction ? root.installAction(root.record)
                                                  : root.presenter.install(root.record.id)
                }

                Ui.UHButton {
                    objectName: root.viewName + ".RunButton"
                    Accessible.name: root.viewName + ".RunButton"
                    width: actions.buttonWidth(textImplicitWidth + leftPadding + rightPadding)
                    height: 40
                    visible: root.demoActions && root.installed
                    enabled: !root.blocked && root.runAvailable
                    text: qsTr("RUN")
                    icon.source: "qrc:/icons/run-icon.svg"
                    onClicked: if (root.runAction) root.runAction(root.record)
                }

                Ui.UHButton {
                    objectName: root.viewName + ".OpenFolderButton"
                    Accessible.name: root.viewName + ".OpenFolderButton"
                    width: actions.buttonWidth(textImplicitWidth + leftPadding + rightPadding)
                    height: 40
                    visible: root.installed
                    enabled: root.demoActions || !root.blocked
                    text: qsTr("OPEN FOLDER")
                    icon.source: root.demoActions ? "qrc:/icons/folder-icon.svg" : ""
                    onClicked: root.presenter.openFolderById(root.record.id)
                }

                Ui.UHButton {
                    objectName: root.viewName + ".UninstallButton"
                    Accessible.name: root.viewName + ".UninstallButton"
                    width: actions.buttonWidth(textImplicitWidth + leftPadding + rightPadding)
                    height: 40
                    type: Ui.UHButton.Grey
                    visible: root.installed
                    enabled: !root.blocked
                    text: qsTr("UNINSTALL")
                    icon.source: root.demoActions ? "qrc:/icons/uninstall-icon.svg" : ""
                    onClicked: root.presenter.uninstall(root.record.id)
                }

                // Copying a demo into a project comes with the project dialogs.
                Ui.UHButton {
                    objectName: root.viewName + ".CopyAsProjectButton"
                    Accessible.name: root.viewName + ".CopyAsProjectButton"
                    width: actions.buttonWidth(textImplicitWidth + leftPadding + rightPadding)
                    height: 40
                    type: Ui.UHButton.Grey
                    visible: root.demoActions && root.installed
                    enabled: false
                    text: qsTr("COPY AS PROJECT")
                    icon.source: "qrc:/icons/copy-icon.svg"
                }
            }

            Ui.TabBar {
                id: tabs
                objectName: root.viewName + ".Tabs"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 48
                anchors.rightMargin: 48
                y: Math.max(gallery.y + gallery.height, actions.y + actions.height) + 32

                Ui.TabButton {
                    objectName: root.viewName + ".DescriptionTab"
                    Accessible.name: root.viewName + ".DescriptionTab"
                    text: qsTr("Description")
                }
                Ui.TabButton {
                    objectName: root.viewName + ".FeaturesTab"
                    Accessible.name: root.viewName + ".FeaturesTab"
                    text: qsTr("Features")
                }
                Ui.TabButton {
                    objectName: root.viewName + ".RequirementsTab"
                    Accessible.name: root.viewName + ".RequirementsTab"
                    text: qsTr("System Requirements")
                }
            }

            // Markup from the service or a manifest: only what the sanitizer lets through, and
            // no link handler.
            Text {
                id: pages
                objectName: root.viewName + ".TabText"
                anchors.top: tabs.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                padding: 48
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: "Roboto"
                font.pixelSize: 16
                color: Theme.Palette.anthracite
                text: root.richText(["description", "features", "requirements"][tabs.currentIndex])
            }
        }
    }
}
