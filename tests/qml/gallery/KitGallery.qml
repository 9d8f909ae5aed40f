import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Window 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// Every kit control in its main states, for a look at how the kit renders.
Window {
    id: window
    width: 1180
    height: 900
    visible: true
    color: Theme.Palette.silkWhite
    title: "Kit gallery"

    Row {
        x: 24
        y: 24
        spacing: 40

        Column {
            spacing: 14
            width: 340

            Ui.H4Text { text: "H4 Corvane" }
            Ui.H5Text { text: "H5 Corvane SDK" }
            Ui.H6Text { text: "H6 Templates" }
            Ui.Subtitle1Text { text: "Subtitle 1" }
            Ui.Subtitle1BoldText { text: "Subtitle 1 bold" }
            Ui.Body1Text { text: "Body 1 text" }
            Ui.Body2Text { text: "Body 2 text" }
            Ui.Button1Text { text: "BUTTON 1" }
            Ui.CaptionText { text: "Caption text" }
            Ui.BackButton {}
            Ui.TextButton { text: "Text button"; icon.source: "qrc:/icons/info-icon.svg" }
            Ui.Link { text: "Example link"; link: "https://example.com/" }
            Ui.ToggleDelimiter { text: "Advanced"; checked: true }
            Row {
                spacing: 12
                Ui.MeatballButton {}
                Ui.KebabButton {}
                Ui.RoundIconButton { source: "qrc:/icons/close-icon.svg" }
                Ui.ToggleButton { source: "qrc:/icons/eye-icon.svg"; checked: true }
                Ui.CircularSpinner {}
            }
            Ui.ProgressBar { value: 0.6 }
            Ui.UCheckBox { text: "Check box"; checked: true }
            Ui.UCheckBox { text: "Unchecked box" }
            Ui.RadioButton { text: "Radio checked"; checked: true }
            Ui.RadioButton { text: "Radio" }
            Ui.TabBar {
                width: 320
                Ui.TabButton { text: "Installed" }
                Ui.TabButton { text: "Available" }
                Ui.TabButton { text: "Updates" }
            }
        }

        Column {
            spacing: 14
            width: 340

            Repeater {
                model: [
                    { type: Ui.UHButton.Green, text: "Green" },
                    { type: Ui.UHButton.LightGreen, text: "Light green" },
                    { type: Ui.UHButton.Grey, text: "Grey" },
                    { type: Ui.UHButton.White, text: "White" },
                    { type: Ui.UHButton.Yellow, text: "Yellow" },
                ]
                delegate: Row {
                    spacing: 12
                    Ui.UHButton { type: modelData.type; text: modelData.text }
                    Ui.UHButton { type: modelData.type; text: "Disabled"; enabled: false }
                }
            }
            Ui.UHButton {
                width: 200
                text: "With icon"
                icon.source: "qrc:/icons/back-icon.svg"
                horizontalAlignment: Qt.AlignLeft
            }
            Row {
                spacing: 12
                Ui.BigButton { text: "Create project"; icon.source: "qrc:/icons/info-icon.svg" }
                Ui.BigButton { type: Ui.UHButton.Grey; text: "Import project" }
            }
            Ui.UTextField { width: 320; placeholderText: "Project name" }
            Ui.UTextField { width: 320; placeholderText: "Project name"; text: "demo_project" }
            Ui.UTextField {
                width: 320
                placeholderText: "Path"
                text: "/missing/folder"
                type: Ui.UTextField.Warning
            }
            Ui.UTextField {
                width: 320
                placeholderText: "Password"
                text: "secret"
                echoMode: TextInput.Password
            }
            Ui.URegExpTextField {
                id: digits
                width: 320
                placeholderText: "Port"
                regExp: /^[0-9]+$/
                regExpFailMessage: "Only digits are allowed"
                Component.onCompleted: {
                    text = "8080"
                    showError(regExpFailMessage, false)
                }
            }
        }

        Column {
            spacing: 14
            width: 340

            Ui.UComboBox { width: 312; model: ["Auto", "Manual"]; titleText: "Mirror" }
            Ui.UComboBox {
                width: 312
                model: ["Auto"]
                type: Ui.UComboBox.Pending
                pendingHint: "Loading mirrors"
            }
            Ui.UComboBox {
                width: 312
                model: ["Auto"]
                type: Ui.UComboBox.Error
                errorHint: "No mirrors"
                titleText: "Mirror"
            }
            Ui.AlertArea { visible: true; width: 320; type: Ui.AlertArea.Warning; text: "Low disk space" }
            Ui.AlertArea { visible: true; width: 320; type: Ui.AlertArea.Error; text: "Install failed" }
            Ui.AlertArea { visible: true; width: 320; type: Ui.AlertArea.Info; text: "Update available" }
            Ui.Card {
                width: 320
                height: 200
                overlayType: Ui.Card.OverlayHover
                Ui.H6Text { x: 16; y: 16; text: "Card (hover overlay)" }
                Ui.CaptionText { x: 16; y: 48; text: "Size: 1.5 GB" }
            }
            Item {
                width: 320
                height: 60
                Ui.Subtitle1Text { text: "Style tool tip:" }
                Controls.ToolTip {
                    visible: true
                    text: "Tool tip of the style"
                }
            }
        }
    }
}
