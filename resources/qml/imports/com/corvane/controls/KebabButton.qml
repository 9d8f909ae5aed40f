import QtQuick 2.15

MeatballButton {
    source: "qrc:/icons/kebab-icon.svg"
}
