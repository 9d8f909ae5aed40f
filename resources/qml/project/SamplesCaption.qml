import QtQuick 2.15
import QtQuick.Shapes 1.15
import com.corvane.controls 1.0 as Ui

// Marks a project made from a samples pack, with the language of its samples.
Item {
    id: root

    // Pr::AppApi of the project.
    property int api: 0

    // The samples' language by the project's application API.
    function language(api) {
        switch (api) {
        case 2: case 4: case 8: case 16: case 32: case 64: case 128:
            return "C++"
        case 256: case 512:
            return "C#"
        case 1:
            return "CORVANE SCRIPT"
        }
        return ""
    }

    objectName: "SamplesCaption"
    height: 24
    width: 10 + row.width + 10
    clip: true

    SamplesGradient {
        anchors.fill: parent
        centerX: width / 2
        centerY: 0
        radius: 80
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Ui.ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/icons/box-icon.svg"
            color: "white"
        }

        Text {
            objectName: "SamplesCaption.Text"
            anchors.verticalCenter: parent.verticalCenter
            // A product mark: the same in every language.
            text: "%1 SAMPLES".arg(root.language(root.api))
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 12
            font.bold: true
            color: "white"
        }
    }
}
