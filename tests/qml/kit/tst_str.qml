import QtQuick 2.15
import QtTest 1.15
import com.corvane.js 1.0 as Js
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "Scripts"

    function test_bytesToString_data() {
        return [
            { tag: "nothing", bytes: 0, precision: undefined, text: "0 bytes" },
            { tag: "negative", bytes: -5, precision: undefined, text: "0 bytes" },
            { tag: "one byte", bytes: 1, precision: undefined, text: "1 byte" },
            { tag: "bytes below a kilobyte", bytes: 512, precision: undefined, text: "512 bytes" },
            { tag: "kilobytes round to whole", bytes: 1536, precision: undefined, text: "2 kB" },
            { tag: "gigabytes keep one decimal", bytes: 1610612736, precision: undefined,
              text: "1.5 GB" },
            { tag: "given precision", bytes: 1536, precision: 2, text: "1.50 kB" },
            { tag: "precision capped for bytes", bytes: 700, precision: 2, text: "700 bytes" },
            { tag: "petabytes keep two decimals", bytes: Math.pow(1024, 5) * 3, precision: undefined,
              text: "3.00 PB" },
            { tag: "beyond petabytes stays in PB", bytes: Math.pow(1024, 6), precision: undefined,
              text: "1024.00 PB" },
        ]
    }

    function test_bytesToString(data) {
        const text = data.precision === undefined ? Js.Str.bytesToString(data.bytes)
                                                  : Js.Str.bytesToString(data.bytes, data.precision)
        compare(text, data.text)
    }

    function test_capitalize_data() {
        return [
            { tag: "word", value: "sdk", text: "Sdk" },
            { tag: "empty stays empty", value: "", text: "" },
            { tag: "already capital", value: "Demo", text: "Demo" },
        ]
    }

    function test_capitalize(data) {
        compare(Js.Str.capitalizeString(data.value), data.text)
    }

    function test_formatPercent_data() {
        return [
            { tag: "empty", value: "", rtl: false, text: "" },
            { tag: "null", value: null, rtl: true, text: "" },
            { tag: "undefined", value: undefined, rtl: false, text: "" },
            { tag: "left to right", value: 50, rtl: false, text: "50%" },
            { tag: "zero is a value", value: 0, rtl: false, text: "0%" },
            { tag: "right to left, isolated", value: 50, rtl: true, text: "\u2066%50\u2069" },
        ]
    }

    function test_formatPercent(data) {
        compare(Js.Str.formatPercent(data.value, data.rtl), data.text)
    }

    function test_isolateLtr() {
        compare(Js.Str.isolateLtr("2.18.0.1"), "\u20662.18.0.1\u2069")
    }

    function test_findModelRow_data() {
        return [
            { tag: "no match", value: 7, row: -1 },
            { tag: "first of several", value: 2, row: 1 },
            { tag: "loose equality", value: "1", row: 0 },
        ]
    }

    function test_findModelRow(data) {
        const model = Harness.keyValueModel(["zero", "one"])
        // ListModel has no index/data API for scripts; a key-value model has both.
        compare(Js.ModelView.findModelRow(model, "one", 258), 1)
        compare(Js.ModelView.findModelRow(model, "two", 258), -1)
        compare(Js.ModelView.getModelKeyByRow(model, 1), "1")
        compare(Js.ModelView.getModelValueByRow(model, 0), "zero")
        const sizes = Harness.keyValueModel(["1", "2", "2"])
        compare(Js.ModelView.findModelRow(sizes, data.value, 258), data.row)
        model.destroy()
        sizes.destroy()
    }
}
