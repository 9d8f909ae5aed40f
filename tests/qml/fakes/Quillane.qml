pragma Singleton
import QtQuick 2.15

// Stands in for the program's update presenter.
QtObject {
    property bool hasUpdate: false
}
