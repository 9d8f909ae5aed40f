import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// A project made on another OS: offers to make it cross-OS with an SDK for this one.
ProjectPopup {
    id: root

    property string projectId
    property string foreignOs
    // What a cross-OS upgrade would build from.
    readonly property var sdkInfo: root.projectId.length > 0
                                   ? Quil.Project.crossOsUpgradeSdkInfo(root.projectId)
                                   : ({ "found": false, "installed": false, "name": "",
                                        "version": "", "size": 0 })
    readonly property bool needsDownload: root.sdkInfo.found && !root.sdkInfo.installed
    readonly property bool unavailable: !root.sdkInfo.found

    objectName: "ForeignOsDetectedDialog"
    titleText: qsTr("Foreign OS Project")
    dialogWidth: 536

    Text {
        objectName: "ForeignOsDetectedDialog.Message"
        width: root.bodyWidth
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.quillaneBlack
        text: qsTr("This project was created on <b>%1</b>. Would you like to upgrade it to support both operating systems?")
              .arg(Shell.escapeHtml(root.foreignOs))
    }

    Ui.AlertArea {
        objectName: "ForeignOsDetectedDialog.DownloadAlert"
        width: root.bodyWidth
        visible: root.needsDownload
        type: Ui.AlertArea.Info
        // The SDK's name comes from the catalogue.
        text: qsTr("%1 (%2) will be downloaded to the <b>Storage</b> path.")
              .arg(Shell.escapeHtml(root.sdkInfo.name))
              .arg(Js.Str.bytesToString(root.sdkInfo.size))
    }

    Ui.AlertArea {
        objectName: "ForeignOsDetectedDialog.UnavailableAlert"
        width: root.bodyWidth
        visible: root.unavailable
        type: Ui.AlertArea.Warning
        text: qsTr("No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.")
    }

    buttons: [
        Ui.UHButton {
            objectName: "ForeignOsDetectedDialog.CancelButton"
            Accessible.name: "ForeignOsDetectedDialog.CancelButton"
            width: 120
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "ForeignOsDetectedDialog.UpgradeButton"
            Accessible.name: "ForeignOsDetectedDialog.UpgradeButton"
            width: 200
            enabled: root.sdkInfo.found === true
            text: qsTr("UPGRADE")
            onClicked: {
                Quil.Project.createCrossOsUpgradeTask(root.projectId, Quil.Project.createConfig())
                root.close()
            }
        }
    ]
}
