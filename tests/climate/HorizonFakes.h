/*
 * Keeps what the horizon model writes to its windows in plain public members, so that a test can
 * set the input, run the model and read the outcome without a user interface. Texts of the editor
 * and the table lie in maps by field or cell, and an entry never written reads as an empty text.
 * The window only notes and counts the calls made to it. Nothing is checked or refused here.
 */
#pragma once
// Stand-ins for the horizon windows in the model's tests.
#include "climate/horizon/HorizonViews.h"
#include "climate/horizon/ShadingFactor.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kd7::test {

struct FakePointEditor : PointEditorView {
    std::string names;
    bool namesEnabled = false, descriptVisible = false, editorVisible = false;
    std::string descript;
    std::map<int, std::string> values;
    std::map<int, bool> enabled;

    std::string namesText() const override { return names; }
    void setNamesText(std::string_view t) override { names = t; }
    void setNamesEnabled(bool e) override { namesEnabled = e; }
    void setDescriptCaption(std::string_view t) override { descript = t; }
    void setDescriptVisible(bool v) override { descriptVisible = v; }
    std::string valueText(int i) const override {
        auto it = values.find(i);
        return it == values.end() ? std::string() : it->second;
    }
    void setValueText(int i, std::string_view t) override { values[i] = t; }
    void setValueEnabled(int i, bool e) override { enabled[i] = e; }
    void setEditorVisible(bool v) override { editorVisible = v; }

    // Fills the fields as the user would type a part.
    void type(std::string name, float angleLow, float angleHigh, float topLow, float topHigh, float bottomLow,
              float bottomHigh, float opacity = 1) {
        names = std::move(name);
        // std::to_string gives six decimals, so -10 is typed as "-10.000000".
        auto s = [](float v) { return std::to_string(v); };
        values[0] = s(angleLow);
        values[1] = s(angleHigh);
        values[2] = s(topLow);
        values[3] = s(topHigh);
        values[4] = s(bottomLow);
        values[5] = s(bottomHigh);
        // One opacity goes into all four of these fields; fields 8 and 9 keep what they held.
        for (int i : {6, 7, 10, 11}) values[i] = s(opacity);
    }
};

struct FakeFactorTable : FactorTableView {
    std::map<std::pair<int, int>, std::string> cells;
    // Looks up with find, so reading an unwritten cell adds no entry and a test can still check
    // that the table is empty.
    std::string factorText(int c, int d) const override {
        auto it = cells.find({c, d});
        return it == cells.end() ? std::string() : it->second;
    }
    void setFactorText(int c, int d, std::string_view t) override { cells[{c, d}] = t; }
};

struct FakePartList : PartListView {
    std::vector<std::string> items;
    void clear() override { items.clear(); }
    void addItem(std::string_view t) override { items.emplace_back(t); }
};

struct FakeHorizonWindow : HorizonWindow {
    std::string windowName = "ShowShadinCalculation";
    bool manual = false;
    bool manualModeVisible = false;
    int busyCalls = 0;
    bool busy = false;
    int diagrams = 0;

    std::string name() const override { return windowName; }
    bool manualChecked() const override { return manual; }
    void setManualModeVisible(bool v) override { manualModeVisible = v; }
    void setBusy(bool b) override {
        busy = b;
        // Counts switching on and switching off alike, so one busy period makes two calls.
        ++busyCalls;
    }
    void drawDiagram(ShadingFactor&, std::int16_t) override { ++diagrams; }
};

inline double PlainNumber(std::string_view t) { return ShadingFactor::NumValue(t); }

}  // namespace kd7::test
