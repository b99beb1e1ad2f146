/*
 * Binds three facade rows, the heaviness class buttons and the bridge controls to one
 * FacadeWallPresenter, which holds the values while the dialog is open. Typing goes straight into
 * the presenter's rows; leaving a field, choosing a mode or pressing a class button lets the
 * presenter react, after which refresh() redraws the widgets from it. A calculator starts from
 * uValueChoice() and hands its result to takeUValue(). The dialog closes through accept() only
 * when the presenter's ok() returns true.
 */
#include "model/envelope/gui/constructions/Kon_wall.h"

#include "model/envelope/gui/uvalue/UValueCalculatorPresenter.h"

#include <algorithm>

#include "ui_Kon_wall.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/gui/bridges/UmItegated.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace kd7 {


Kon_wall::Kon_wall(ConstructionOverview& overview, bool checkChange, QWidget* parent)
    : QDialog(parent), overview_(overview), form_(std::make_unique<Ui::Kon_wall>()) {
    presenter_ = std::make_unique<FacadeWallPresenter>(overview, checkChange);
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 16400},         {"row0", 1961},          {"row1", 1945},          {"Nonsimp", 415},
                       {"heavyness_0", 1948}, {"heavyness_1", 1947},   {"heavyness_2", 1946},   {"row2", 1934},
                       {"CooldbrigeChange", 4178}, {"ok", 16},         {"Command3D1", 5020}});
    const Texts text = [this](int n) { return overview_.languageText(n); };
    for (FacadeRowBox* row : {form_->row0, form_->row1, form_->row2}) row->setLanguage(text);
    form_->row1->setOptionCaptions({TextOrDefault(text, 1951, "Samma faktorer för alla fasaderna"),
                                    TextOrDefault(text, 1949, "Samma faktorer på motstående fasader"),
                                    TextOrDefault(text, 1950, "Olika faktorer för olika fasader")});
    form_->row2->setOptionCaptions({TextOrDefault(text, 1932, "Lika för alla fasader"), "", ""});

    for (int i = 0; i < 3; ++i) {
        FacadeRowBox* box = row(i);
        // Typing only stores the text. A refresh here would write all three rows back while the
        // user is still in the field, so the redraw waits until the field is left.
        connect(box, &FacadeRowBox::edited, this, [this, i](FacadeField f, const QString& t) {
            presenter_->rows[static_cast<std::size_t>(i)].at(f) = t.toStdString();
        });
        connect(box, &FacadeRowBox::left, this, [this, i](FacadeField f) {
            presenter_->left(i, f);
            refresh();
        });
        connect(box, &FacadeRowBox::modeClicked, this, [this, i](int m) {
            presenter_->modeClicked(i, m);
            refresh();
        });
        // Area, heaviness and U-value have texts of their own.
        connect(box, &FacadeRowBox::helpClicked, this, [this, i] {
            // Row 0 shows text 1975, row 1 text 1976 and row 2 text 1977, so the three numbers
            // must stay consecutive and in row order.
            KeyInfo::Show(this, QString::fromStdString(overview_.languageText(1975 + i)), QPoint(40, 120),
                          QString::fromStdString(overview_.languageText(3421)));
        });
    }
    QRadioButton* classes[] = {form_->heavyness_0, form_->heavyness_1, form_->heavyness_2};
    for (int k = 0; k < 3; ++k)
        connect(classes[k], &QRadioButton::clicked, this, [this, k] {
            presenter_->classClicked(k);
            refresh();
        });
    // clicked comes from the user alone, not from setChecked(), so the redraw in refresh() cannot
    // come back in here.
    connect(form_->Nonsimp, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->noSimpClicked(on);
        refresh();
    });
    connect(form_->CooldbrigeChange, &QPushButton::clicked, this, [this] { openBridges(); });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Command3D1, &QPushButton::clicked, this, [this] { reject(); });
    refresh();
}

// The destructor stands here because form_ points to a type the header only declares; unique_ptr
// needs it complete to delete it. The help text window is closed along with the editor.
Kon_wall::~Kon_wall() { KeyInfo::Close(); }

// There is no range check: any index other than 0 and 1 gives row2.
FacadeRowBox* Kon_wall::row(int i) const { return i == 0 ? form_->row0 : i == 1 ? form_->row1 : form_->row2; }

void Kon_wall::refresh() {
    for (int i = 0; i < 3; ++i) row(i)->show(presenter_->rows[static_cast<std::size_t>(i)]);
    const FacadeWallPresenter& p = *presenter_;
    {
        const QSignalBlocker quiet(form_->Nonsimp);
        form_->Nonsimp->setChecked(p.noSimp);
    }
    form_->simp_heavy->setVisible(!p.noSimp);
    QRadioButton* classes[] = {form_->heavyness_0, form_->heavyness_1, form_->heavyness_2};
    // A class outside 0 to 2 matches no button and leaves the buttons as they stand; without the
    // test it would index past the array.
    if (p.heavyClass >= 0 && p.heavyClass < 3) {
        const QSignalBlocker quiet(classes[p.heavyClass]);
        classes[p.heavyClass]->setChecked(true);
    }
    const bool included = p.bridgesIncluded();
    // The button that opens the bridge window is offered only while bridges come on top of the
    // U-value. The text below it changes on the same condition, so the two must stay together.
    form_->CooldbrigeChange->setVisible(!included);
    const Texts text = [this](int n) { return overview_.languageText(n); };
    form_->CooldBrigesWarning->setText(QString::fromStdString(
        included ? TextOrDefault(text, 16482, "Ovan angivna värde är ett medelvärde inkl. köldbryggor")
                 : TextOrDefault(text, 16483, "Som det är valt nu tillkommer köldbryggor. Se data")));
}

// A route that names all four facades fills every text of the row and sets mode 1. Otherwise only
// the named facades change, and a pair field follows when both its facades are named: with walls 0
// and 3 named, their two fields and vns0 take the value, while vov0 and the other two keep their
// text. The mode then changes only if the route carries one.
void Kon_wall::takeUValue(const std::string& shown, const UValueRoute& r) {
    FacadeRow& row = presenter_->rows[2];
    const bool all = std::all_of(r.walls.begin(), r.walls.end(), [](const auto& x) { return x.has_value(); });
    if (all) {
        for (std::string& t : row.text) t = shown;
        row.mode = 1;
    } else {
        for (int k = 0; k < 4; ++k)
            if (r.walls[static_cast<std::size_t>(k)]) row.at(FacadeRow::direction(k)) = shown;
        if (r.walls[0] && r.walls[3]) row.at(FacadeField::vns0) = shown;
        if (r.walls[1] && r.walls[2]) row.at(FacadeField::vov0) = shown;
        if (r.wallMode) row.mode = *r.wallMode;
    }
    refresh();
}

FacadeUChoice Kon_wall::uValueChoice() const {
    FacadeUChoice c;
    c.mode = presenter_->rows[2].mode;
    // The editor's focus stays on its last field while another window is used.
    const QWidget* at = focusWidget();
    // Compares the last focused widget with the row's seven fields. If it is none of them, or
    // nothing has had focus, the choice keeps its default field.
    for (int f = 0; f < 7; ++f) {
        const auto field = static_cast<FacadeField>(f);
        if (at && form_->row2->field(field) == at) c.field = field;
    }
    return c;
}

UmItegated* Kon_wall::openBridges() {
    // One bridge window at a time: a second press raises the open one. The search relies on the
    // object name set below.
    if (auto* open = findChild<UmItegated*>("UmItegated")) {
        open->raise();
        return open;
    }
    ThermalBridgePresenter::Services s{overview_.dialogs(), [this](int n) { return overview_.languageText(n); },
                                    overview_.decimalSign()};
    auto* w = new UmItegated(*presenter_, std::move(s), this);
    w->setObjectName("UmItegated");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    // finished is emitted on both OK and Cancel, so the editor is redrawn from the presenter
    // however the bridge window ends.
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

void Kon_wall::accept() {
    // A field still being typed in counts as left.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) emit box->editingFinished();
    // When ok() returns false the dialog stays open and the typed texts remain for correction.
    if (presenter_->ok()) QDialog::accept();
}

}  // namespace kd7
