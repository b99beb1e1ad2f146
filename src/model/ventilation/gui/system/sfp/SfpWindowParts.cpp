/*
 * Builds the controls shared by the SFP dialogs and connects them to steps that the dialog
 * supplies. The widgets are children of the dialog, which therefore deletes them, and the dialog
 * is also the context of each connection, so no handler runs after it is gone. The handlers hold
 * copies of the steps, and the caller's own objects may be temporary.
 */
#include "model/ventilation/gui/system/sfp/SfpWindowParts.h"

#include "model/ventilation/AirFlowUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* NamedLabel(QDialog& owner, const char* name) {
    auto* l = new QLabel(&owner);
    l->setObjectName(name);
    return l;
}

}  // namespace

// textEdited fires for typing but not for setText, so an editor can write a new value into the box
// without setting off its own steps.
QLineEdit* SfpFlowBox(QDialog& owner, const char* name, const std::string& text, const SfpWindowSteps& steps) {
    auto* b = new QLineEdit(Q(text), &owner);
    b->setObjectName(name);
    QObject::connect(b, &QLineEdit::textEdited, &owner, [steps] { steps.Changed(); });
    return b;
}

QComboBox* SfpUnitList(QDialog& owner, const char* name, const std::string& percentWord, int index,
                       const SfpWindowSteps& steps) {
    auto* c = new QComboBox(&owner);
    c->setObjectName(name);
    // Items are added in unit order, so the list index is the unit number that AirFlowUnitText
    // takes and the editors can use currentIndex() directly.
    for (int s = 0; s < kAirFlowUnitCount; ++s) c->addItem(Q(AirFlowUnitText(s, percentWord)));
    c->setCurrentIndex(index);
    QObject::connect(c, qOverload<int>(&QComboBox::activated), &owner, [steps] { steps.Changed(); });
    return c;
}

SfpCommonWidgets MakeSfpCommonWidgets(QDialog& owner, const Texts& text, const std::vector<std::string>& modeTexts,
                                      int mode, bool freqContr, const SfpWindowSteps& steps,
                                      std::function<void(int)> setMode) {
    SfpCommonWidgets w;
    w.mode = new QComboBox(&owner);
    w.mode->setObjectName("SelectSFPMode");
    for (const std::string& t : modeTexts) w.mode->addItem(Q(t));
    w.mode->setCurrentIndex(mode);
    // The order matters: read() saves what is typed under the old mode, setMode may then replace
    // some of it, and only after that can the boxes and figures show the new state. All three
    // steps must be set, since calling an empty std::function throws.
    QObject::connect(w.mode, qOverload<int>(&QComboBox::activated), &owner,
                     [steps, setMode = std::move(setMode)](int m) {
                         steps.read();
                         setMode(m);
                         steps.showMode();
                         steps.redraw();
                     });
    w.freq = new QCheckBox(Q(TextOrDefault(text, 19903, "Varvtalsstyrning fläkt")), &owner);
    w.freq->setObjectName("FreqContr");
    w.freq->setChecked(freqContr);
    // clicked is emitted for the user's clicks and not for setChecked, so an editor can correct
    // the mark without a new round of reading.
    QObject::connect(w.freq, &QCheckBox::clicked, &owner, [steps] { steps.Changed(); });
    w.valueLabel = new QLabel(&owner);
    w.flowLabel = new QLabel(Q(TextOrDefault(text, 19904, "Vid flöde")), &owner);
    w.flowInfo = NamedLabel(owner, "Flowinfo_0");
    w.testInfo = NamedLabel(owner, "Flowinfo_1");
    w.result = NamedLabel(owner, "TestResultat");
    w.desc0 = NamedLabel(owner, "Desc_0");
    w.desc1 = NamedLabel(owner, "Desc_1");
    return w;
}

void AddSfpButtons(QDialog& owner, QGridLayout& grid, int row, const Texts& text, std::function<void(int)> store) {
    const char* names[4] = {"ok", "SaveTest_0", "SaveTest_1", "Cancel"};
    const QString captions[4] = {Q(TextOrDefault(text, 16, "OK")), Q(TextOrDefault(text, 19906, "Lägg in SFP")),
                                 Q(TextOrDefault(text, 19907, "Lägg in flöde och SFP")),
                                 Q(TextOrDefault(text, 10092, "Avbryt"))};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[i], &owner);
        b->setObjectName(names[i]);
        // Buttons in a QDialog are auto-default otherwise, and Enter in a text box would then
        // press one and could close the dialog.
        b->setAutoDefault(false);
        grid.addWidget(b, row, i);
        // The button's index is the kind passed on: 0, 1 or 2. Index 3 rejects without calling
        // `store`.
        if (i < 3) QObject::connect(b, &QPushButton::clicked, &owner, [store, i] { store(i); });
        else QObject::connect(b, &QPushButton::clicked, &owner, [&owner] { owner.reject(); });
    }
}

}  // namespace kd7
