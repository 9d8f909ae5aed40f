import QtQuick 2.15
import QtTest 1.15
import Quillane.Test 1.0

// A TestCase whose unexpected warnings fail the test; ignoreWarning() declares the expected ones.
TestCase {
    when: windowShown
    // Views under test are children of the test case and must be shown to take clicks.
    visible: true

    function ignoreWarning(msg) {
        Harness.expectWarning(msg)
        qtest_results.ignoreWarning(msg)
    }

    onRunningChanged: {
        if (running)
            Harness.installWarningGuard()
    }
}
