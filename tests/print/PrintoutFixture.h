#pragma once
// The printouts on the recording surface: the engine on a printer without a
// scale (its units are page centimetres), a character 0.01 wide and a line
// 0.2 high, so that a text of a box of height H at y stands at y + H/2 - 0.1.
#include "print/PageForm.h"

#include "../settings/SettingsFixture.h"
#include "RecordingSurface.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kd7::test {

struct Printout : ::testing::Test {
    SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    RecordingSurface printer;
    Printing engine{*settings, &machine.ui};
    PageFormSources src;

    void SetUp() override {
        engine.SetPrinter(&printer);
        SetUpPage(settings->prints(), 1, 1, false);
        printer.charWidth = 0.01;
        printer.lineHeight = 0.2;
        for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;
        src.systemType = -1;
        settings->DecimalSign = ".";
    }
    void Texts(std::initializer_list<std::pair<int, const char*>> texts) {
        for (const auto& [n, t] : texts) settings->Language().SetStrings(n, t);
    }
    std::vector<RecordingSurface::Call> TextsNamed(const std::string& t) const {
        std::vector<RecordingSurface::Call> out;
        for (const auto& c : printer.calls)
            if (c.what == "text" && c.text == t) out.push_back(c);
        return out;
    }
    std::vector<RecordingSurface::Call> TextsStarting(const std::string& t) const {
        std::vector<RecordingSurface::Call> out;
        for (const auto& c : printer.calls)
            if (c.what == "text" && c.text.rfind(t, 0) == 0) out.push_back(c);
        return out;
    }
    // The texts whose left edge is at x (the box's x plus one "O").
    std::vector<RecordingSurface::Call> TextsAtX(double boxX) const {
        std::vector<RecordingSurface::Call> out;
        for (const auto& c : printer.calls)
            if (c.what == "text" && std::abs(c.x1 - (boxX + 0.01)) < 1e-4) out.push_back(c);
        return out;
    }
    // The calls of page n (0 the first), between the new-page calls.
    std::vector<RecordingSurface::Call> Page(int n) const {
        std::vector<RecordingSurface::Call> out;
        int page = 0;
        for (const auto& c : printer.calls) {
            if (c.what == "page") ++page;
            else if (page == n) out.push_back(c);
        }
        return out;
    }
    static bool Has(const std::vector<RecordingSurface::Call>& calls, const std::string& t) {
        for (const auto& c : calls)
            if (c.what == "text" && c.text == t) return true;
        return false;
    }
    static const RecordingSurface::Call* Find(const std::vector<RecordingSurface::Call>& calls, const std::string& t) {
        for (const auto& c : calls)
            if (c.what == "text" && c.text == t) return &c;
        return nullptr;
    }
    bool Said(const std::string& part) const { return machine.ui.saidContaining(part); }
};

}  // namespace kd7::test
