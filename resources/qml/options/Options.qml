import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

Ui.Popup {
    id: root

    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property var defaultSdk: root.sdkPresenter ? root.sdkPresenter.defaultSdk : null
    readonly property bool hasDefaultSdk: !!root.defaultSdk && !!root.defaultSdk.id
    readonly property string defaultSdkId: root.hasDefaultSdk ? String(root.defaultSdk.id) : ""
    readonly property bool online: Quil.Session.state === Quil.SessionPresenter.AuthorizedOnline
    // Values of Pr::ResolutionPreset, Pr::StereoMode and Pr::MonitorMode that the view tests.
    readonly property int presetCustom: 1
    readonly property int stereoDisabled: 0
    readonly property int monitorSingle: 0
    readonly property int maxWidth: 15360
    readonly property int maxHeight: 8640
    property bool storageMissing: false
    property bool languageReady: false
    property bool _customSelected: Js.ModelView.getComboBoxValueByRole(resolution, 257)
                                   == root.presetCustom

    objectName: "Options"
    implicitWidth: 568
    leftPadding: 64
    rightPadding: 64
    topPadding: 16
    bottomPadding: 32
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Sizes come from the window (the popup's parent), never from the popup's own height: the
    // popup is as high as its content, so the body must not depend on it.
    readonly property real windowHeight: parent ? parent.height : 800
    height: Math.min(implicitHeight, root.windowHeight - root.topMargin - root.bottomMargin)

    function selectRow(box, value, role) {
        const row = Js.ModelView.findModelRow(box.model, value, role)
        box.currentIndex = row >= 0 ? row : 0
    }

    function checkStorage() {
        root.storageMissing = !Quil.Fs.isDir(storagePath.text)
    }

    function checkLanguage() {
        if (!root.languageReady)
            return
        const key = Js.ModelView.getComboBoxKey(language)
        if (key !== Quil.Settings.language) {
            Quil.Settings.language = key
            Quil.App.switchToLanguage(key)
        }
    }

    function clampField(field, limit) {
        const value = parseInt(field.text, 10)
        if (!isNaN(value) && value > limit)
            field.text = String(limit)
    }

    function apply() {
        cdn.save()
        if (storagePath.text.length > 0)
            Quil.Settings.storagePath = storagePath.text
        Quil.Settings.showWelcomeScreen = welcome.checked
        Quil.Settings.closeToTray = tray.checked
        Quil.Settings.qtPath = qtPath.text
        Quil.Settings.fullscreen = fullscreen.checked
        Quil.Settings.videoDebug = videoDebug.checked
        Quil.Settings.offscreen = offscreen.checked
        Quil.Settings.videoApp = Js.ModelView.getComboBoxKey(videoApp)
        if (root._customSelected) {
            // An empty field keeps the stored size's value rather than storing no number.
            const stored = Quil.Settings.resolution
            const w = parseInt(widthField.text, 10)
            const h = parseInt(heightField.text, 10)
            Quil.Settings.resolution = Qt.size(isNaN(w) ? stored.width : w,
                                               isNaN(h) ? stored.height : h)
        } else {
            Quil.Settings.resolutionPreset = Js.ModelView.getComboBoxValueByRole(resolution, 257)
        }
        Quil.Settings.monitorMode = Js.ModelView.getComboBoxKey(monitor)
        Quil.Settings.stereoMode = Js.ModelView.getComboBoxKey(stereo)
        Quil.Settings.language = Js.ModelView.getComboBoxKey(language)
        root.close()
    }

    Component.onCompleted: {
        cdn.load()
        storagePath.text = Quil.Settings.storagePath
        welcome.checked = Quil.Settings.showWelcomeScreen
        tray.checked = Quil.Settings.closeToTray
        qtPath.text = Quil.Settings.qtPath
        fullscreen.checked = Quil.Settings.fullscreen
        videoDebug.checked = Quil.Settings.videoDebug
        offscreen.checked = Quil.Settings.offscreen
        root.selectRow(videoApp, Quil.Settings.videoApp, Js.ModelView.keyRole)
        root.selectRow(resolution, Quil.Settings.resolutionPreset, 257)
        root.selectRow(monitor, Quil.Settings.monitorMode, Js.ModelView.keyRole)
        root.selectRow(stereo, Quil.Settings.stereoMode, Js.ModelView.keyRole)
        root.selectRow(language, Quil.Settings.language, Js.ModelView.keyRole)
        root.languageReady = true
        root.checkStorage()
        root.checkLanguage()
    }

    on_CustomSelectedChanged: {
        if (root._customSelected) {
            const stored = Quil.Settings.resolution
            widthField.text = stored.width > 0 ? String(stored.width) : ""
            heightField.text = stored.height > 0 ? String(stored.height) : ""
        } else {
            widthField.text = ""
            heightField.text = ""
        }
    }

    contentItem: Column {
        Accessible.name: "Options"

        Ui.H5Text {
            id: title
            objectName: "Title"
            width: parent.width
            topPadding: 16
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Options")
        }

        Ui.DialogBody {
            id: body
            objectName: "Body"
            Accessible.name: "Options.Body"
            // The scroll bar lies in the trailing padding, beside the fields rather than over them.
            x: root.mirrored ? -body.barRoom : 0
            width: parent.width + body.barRoom
            form: main
            rightToLeft: root.mirrored
            maximumHeight: root.windowHeight - root.topMargin - root.bottomMargin - root.topPadding
                           - root.bottomPadding - title.height - footerGap.height - buttons.height

            Column {
                id: main
                x: body.formX
                width: body.formWidth
                bottomPadding: 32

                Item {
                    width: 1
                    height: warning.visible ? 12 : 32
                }

                Ui.AlertArea {
                    id: warning
                    objectName: "StorageWarning"
                    width: parent.width
                    height: 66
                    visible: root.storageMissing
                    text: qsTr("Directory does not exist")
                }

                Item {
                    width: 1
                    height: warning.visible ? 24 : 0
                }

                Column {
                    objectName: "MainOptions"
                    width: parent.width

                    CdnComboBox {
                        id: cdn
                        width: parent.width
                    }

                    Item {
                        width: 1
                        height: cdn.visible ? 24 : 0
                    }

                    Ui.PathSelector {
                        id: storagePath
                        objectName: "StoragePath"
                        Accessible.name: "Options.StoragePath"
                        width: parent.width
                        placeholderText: qsTr("Storage Path")
                        fileDialogTitle: qsTr("Select storage path")
                        selectDirectory: true
                        directory: storagePath.text
                        highlightAsError: root.storageMissing
                        onEditingFinished: root.checkStorage()
                        onFileSelected: function(filepath) {
                            storagePath.text = filepath
                            root.checkStorage()
                        }
                    }

                    Item { width: 1; height: 8 }

                    Ui.UCheckBox {
                        id: welcome
                        objectName: "WelcomeScreen"
                        Accessible.name: "Options.WelcomeScreen"
                        anchors.left: parent.left
                        text: qsTr("Show Welcome Screen")
                    }

                    // Without a system tray the window could not come back from it: the box is
                    // off and says why when hovered (a disabled box takes no hover itself).
                    Item {
                        readonly property alias tip: trayTip

                        objectName: "TrayRow"
                        anchors.left: parent.left
                        width: tray.implicitWidth
                        height: tray.implicitHeight

                        HoverHandler {
                            id: trayHover
                        }

                        Ui.UCheckBox {
                            id: tray
                            objectName: "Tray"
                            Accessible.name: "Options.Tray"
                            Accessible.description: trayTip.text
                            enabled: Quil.App.trayAvailable()
                            text: qsTr("Close to tray")
                        }

                        Ui.UToolTip {
                            id: trayTip
                            objectName: "TrayTip"
                            text: qsTr("The desktop has no system tray to close to.")
                        }

                        Connections {
                            target: trayHover
                            function onHoveredChanged() {
                                if (trayHover.hovered && !tray.enabled)
                                    trayTip.open()
                                else
                                    trayTip.close()
                            }
                        }
                    }

                    Item { width: 1; height: 16 }

                    Ui.UComboBox {
                        id: language
                        objectName: "Language"
                        Accessible.name: "Options.Language"
                        anchors.left: parent.left
                        width: 312
                        titleText: qsTr("Interface Language")
                        textRole: "value"
                        valueRole: "key"
                        model: Quil.Settings.createLanguageModel()
                        onCurrentIndexChanged: root.checkLanguage()
                    }

                    Item { width: 1; height: 8 }

                    Ui.PathSelector {
                        id: qtPath
                        objectName: "QtPath"
                        Accessible.name: "Options.QtPath"
                        width: parent.width
                        visible: Quil.App.os === Quil.Ns.Win
                        placeholderText: qsTr("Qt Path")
                        fileDialogTitle: qsTr("Select Qt folder")
                        selectDirectory: true
                        directory: qtPath.text
                        onFileSelected: function(filepath) { qtPath.text = filepath }
                    }

                    Item { width: 1; height: qtPath.visible ? 8 : 0 }
                }

                Item { width: 1; height: 32 - videoTitle.baselineOffset }

                Ui.Subtitle1BoldText {
                    id: videoTitle
                    objectName: "VideoTitle"
                    anchors.left: parent.left
                    text: qsTr("DEFAULT VIDEO OPTIONS")
                }

                Item { width: 1; height: 24 - (videoTitle.height - videoTitle.baselineOffset) }

                Column {
                    objectName: "VideoOptions"
                    width: parent.width

                    Ui.UComboBox {
                        id: videoApp
                        objectName: "VideoApp"
                        Accessible.name: videoApp.displayText
                        anchors.left: parent.left
                        width: 312
                        titleText: qsTr("API")
                        textRole: "value"
                        valueRole: "key"
                        model: Quil.VideoAppFilterModel {
                            sdk: root.hasDefaultSdk ? root.defaultSdk : null
                            sourceModel: Quil.VideoAppModel {
                                sdkInternalVersion: root.hasDefaultSdk
                                                    ? root.defaultSdk.internalVersion : 0
                            }
                        }
                    }

                    Item { width: 1; height: 24 }

                    Row {
                        objectName: "Resolution"
                        anchors.left: parent.left
                        spacing: 8

                        ResolutionComboBox {
                            id: resolution
                            objectName: "Resolution"
                            Accessible.name: resolution.displayText
                            width: root._customSelected ? 256 : 312
                            titleText: qsTr("Resolution")
                            textRole: "display"
                            valueRole: "id"
                            sectionRole: "ratio"
                            model: Quil.ResolutionPresetModel {}
                        }

                        Row {
                            objectName: "Custom"
                            visible: root._customSelected
                            spacing: 4
                            anchors.verticalCenter: resolution.verticalCenter

                            Ui.UTextField {
                                id: widthField
                                objectName: "Width"
                                Accessible.name: "Resolution.Custom.Width"
                                width: 80
                                validator: RegularExpressionValidator {
                                    regularExpression: /[1-9]\d{0,4}/
                                }
                                onActiveFocusChanged: root.clampField(widthField, root.maxWidth)
                            }

                            Ui.ColorIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                source: "/icons/close-s-icon.svg"
                                sourceSize: Qt.size(8, 8)
                                color: Theme.Palette.anthracite
                            }

                            Ui.UTextField {
                                id: heightField
                                objectName: "Height"
                                Accessible.name: "Resolution.Custom.Height"
                                width: 80
                                validator: RegularExpressionValidator {
                                    regularExpression: /[1-9]\d{0,3}/
                                }
                                onActiveFocusChanged: root.clampField(heightField, root.maxHeight)
                            }
                        }
                    }

                    Item { width: 1; height: 8 }

                    Ui.UCheckBox {
                        id: fullscreen
                        objectName: "Fullscreen"
                        Accessible.name: "Options.Fullscreen"
                        anchors.left: parent.left
                        text: qsTr("Fullscreen")
                    }

                    Ui.UCheckBox {
                        id: videoDebug
                        objectName: "VideoDebug"
                        Accessible.name: "Options.VideoDebug"
                        anchors.left: parent.left
                        text: qsTr("Video Debug")
                    }

                    Ui.UCheckBox {
                        id: offscreen
                        objectName: "Offscreen"
                        Accessible.name: "Options.Offscreen"
                        anchors.left: parent.left
                        text: qsTr("Offscreen")
                        visible: !root.hasDefaultSdk
                                 || root.sdkPresenter.versionCompare(root.defaultSdk.version,
                                                                     "2.15.1") > 0
                    }

                    Item { width: 1; height: 16 }

                    Ui.UComboBox {
                        id: monitor
                        objectName: "MonitorMode"
                        Accessible.name: monitor.displayText
                        anchors.left: parent.left
                        width: 312
                        titleText: qsTr("Monitors")
                        textRole: "value"
                        valueRole: "key"
                        model: Quil.Settings.createMonitorModeModel(root.defaultSdkId)
                        enabled: Js.ModelView.getComboBoxKey(stereo) == root.stereoDisabled
                    }

                    Item { width: 1; height: 24 }

                    Ui.UComboBox {
                        id: stereo
                        objectName: "StereoMode"
                        Accessible.name: stereo.displayText
                        anchors.left: parent.left
                        width: 312
                        titleText: qsTr("Stereo 3D")
                        textRole: "value"
                        valueRole: "key"
                        model: Quil.Settings.createStereoModeModel(root.defaultSdkId)
                        enabled: Js.ModelView.getComboBoxKey(monitor) == root.monitorSingle
                    }
                }
            }
        }

        Item {
            id: footerGap
            width: 1
            height: 32
        }

        Row {
            id: buttons
            objectName: "Buttons"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Ui.UHButton {
                objectName: "Cancel"
                Accessible.name: "Options.CancelButton"
                width: 120
                type: Ui.UHButton.Grey
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "Apply"
                Accessible.name: "Options.ApplyButton"
                width: 120
                text: qsTr("APPLY")
                onClicked: root.apply()
            }
        }
    }
}
