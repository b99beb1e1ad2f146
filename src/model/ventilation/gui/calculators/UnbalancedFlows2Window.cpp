/*
 * Puts up a dialog whose widgets double as the form that an UnbalanceFlow_Class reads and writes
 * by control name. The constructor creates the widgets, copies the given settings into calc_, has
 * calc_ fill the form, and only then clears filling_ and calculates. After that an edit, an option
 * click or a new unit runs recalc(), which hands the form to calc_ and shows its result in two
 * labels. The form overrides use the widgets directly, so these must exist before calc_ gets the
 * form.
 */
#include "model/ventilation/gui/calculators/UnbalancedFlows2Window.h"

#include "model/ventilation/AirFlowUnits.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

UnbalancedFlows2Window::UnbalancedFlows2Window(const UnbalanceFlow_Class& shared, const NumericInputContext& numbers,
                                               QWidget* parent)
    : QDialog(parent), numbers_(numbers) {
    setObjectName("UnbalFlows_2");
    const std::string caption = lang(7586);
    setWindowTitle(Q(caption.empty() ? "Obalanserat flöde" : caption));
    auto* g = new QGridLayout(this);
    // Takes the built-in text when the language text is empty or begins with '<', so "<16>" for
    // number 16 would show as "OK".
    auto said = [this](int n, const char* builtIn) {
        const std::string t = lang(n);
        return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(builtIn) : t);
    };
    // textChanged also fires when SetText() writes a box, so recalc() relies on filling_ to stay
    // quiet during the first fill.
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        connect(e, &QLineEdit::textChanged, this, [this] { recalc(); });
        return e;
    };
    sf_ = line("SF");
    ef_ = line("EF");
    eff_ = line("Eff");
    maxRise_ = line("MaxHighing");
    sort_ = new QComboBox(this);
    sort_->setObjectName("SelSortMinFlow");
    const std::string percent = lang(3850);
    for (int s = 0; s < kAirFlowUnitCount; ++s) sort_->addItem(Q(AirFlowUnitText(s, percent)));
    unit_ = new QLabel(sort_->itemText(0), this);
    unit_->setObjectName("Label2");
    after_ = new QLabel(this);
    after_->setObjectName("Label3");
    result_ = new QLabel(this);
    result_->setObjectName("reslab");
    auto* group = new QButtonGroup(this);
    const QString sizedTexts[2] = {said(19276, "Återvinningsbatteriet är dimensionerat för tilluftsflödet"),
                                   said(19277, "Återvinningsbatteriet är dimensionerat för frånluftsflödet")};
    for (int i = 0; i < 2; ++i) {
        sized_[i] = new QRadioButton(sizedTexts[i], this);
        sized_[i]->setObjectName(QString("Flowselect_Option_%1").arg(i));
        // The button id is the same index that Option() and SetOption() use.
        group->addButton(sized_[i], i);
        connect(sized_[i], &QRadioButton::clicked, this, [this] { recalc(); });
    }
    int row = 0;
    g->addWidget(new QLabel(said(19717, "Tilluft"), this), row, 0);
    g->addWidget(sf_, row, 1);
    g->addWidget(sort_, row++, 2);
    g->addWidget(new QLabel(said(19718, "Frånluft"), this), row, 0);
    g->addWidget(ef_, row, 1);
    g->addWidget(unit_, row++, 2);
    g->addWidget(sized_[0], row++, 0, 1, 3);
    g->addWidget(sized_[1], row++, 0, 1, 3);
    g->addWidget(new QLabel(said(19719, "Verkningsgrad"), this), row, 0);
    g->addWidget(eff_, row, 1);
    g->addWidget(after_, row++, 2);
    g->addWidget(new QLabel(said(19278, "Största höjning av verkningsgraden vid obalanserat flöde [%]"), this), row, 0);
    g->addWidget(maxRise_, row++, 1);
    g->addWidget(result_, row++, 0, 1, 3);
    auto* ok = new QPushButton(said(16, "OK"), this);
    ok->setObjectName("ok");
    ok->setAutoDefault(false);
    g->addWidget(ok, row, 0);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(sort_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // The label changes first, because recalc() takes the unit text for the efficiency line
        // from it.
        unit_->setText(sort_->itemText(i));
        recalc();
    });

    // The dialog's own calculator starts from the given settings; the unit
    // list keeps the unit those settings hold.
    calc_.CopyOf(shared);
    // Inside this constructor body virtual calls already reach this class's own overrides, so the
    // dialog can serve as the form here.
    calc_.WriteForm(*this, numbers_);
    // A list index set from code does not emit activated, so the label is brought in line by hand.
    unit_->setText(sort_->currentText());
    // Works from the efficiency in the copied settings, so it has to come after CopyOf().
    calc_.NTU = calc_.Calc_NTU(calc_.Efficency);
    filling_ = false;
    recalc();
}

std::string UnbalancedFlows2Window::lang(int n) const {
    return numbers_.languageText ? numbers_.languageText(n) : std::string();
}

void UnbalancedFlows2Window::recalc() {
    // Stops a calculation on half-filled boxes while the constructor is still writing them.
    if (filling_) return;
    calc_.Calc(*this, numbers_);
    char buf[64];
    // One decimal, with the point then swapped for the first character of the decimal sign: 72.54
    // shows as 72,5 with a comma, and an empty sign keeps the point.
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(calc_.NewQ));
    std::string r = buf;
    const char sign = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    for (char& c : r)
        if (c == '.') c = sign;
    // Strictly smaller, so equal flows take the 7588 text.
    const bool exhaustLarger = calc_.SupplyAirFlow < calc_.ExaustAirFlow;
    result_->setText(Q(lang(7590) + r + "% " + lang(7591) + " " + lang(exhaustLarger ? 7589 : 7588)));
    after_->setText(Q("% " + lang(7592) + " " + SingleText(calc_.DimFlow, sign) + " ") + unit_->text());
}

// Maps a control name to its line edit. An unknown name gives null, which Text() answers with an
// empty string and SetText() ignores.
QLineEdit* UnbalancedFlows2Window::box(std::string_view control) const {
    if (control == "SF") return sf_;
    if (control == "EF") return ef_;
    if (control == "Eff") return eff_;
    if (control == "MaxHighing") return maxRise_;
    return nullptr;
}

std::string UnbalancedFlows2Window::Text(std::string_view control) const {
    const QLineEdit* e = box(control);
    return e ? e->text().toStdString() : std::string();
}

void UnbalancedFlows2Window::SetText(std::string_view control, const std::string& text) {
    if (QLineEdit* e = box(control)) e->setText(Q(text));
}

bool UnbalancedFlows2Window::Option(int index) const {
    return index >= 0 && index < 2 && sized_[static_cast<std::size_t>(index)]->isChecked();
}

void UnbalancedFlows2Window::SetOption(int index, bool value) {
    if (index >= 0 && index < 2) sized_[static_cast<std::size_t>(index)]->setChecked(value);
}

int UnbalancedFlows2Window::ListCount() const { return sort_->count(); }
int UnbalancedFlows2Window::ListIndex() const { return sort_->currentIndex(); }
// An index outside the list, -1 included, leaves the current unit selected.
void UnbalancedFlows2Window::SetListIndex(int index) {
    if (index >= 0 && index < sort_->count()) sort_->setCurrentIndex(index);
}

}  // namespace kd7
