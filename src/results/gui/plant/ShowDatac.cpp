/*
 * Builds a dialog with a temperature box, two user-day buttons and a grid of labels, and refills
 * the labels from the run's tables when the temperature text changes. The constructor creates the
 * widgets first and calls fill() last, because fill() reads the box and the workday button and
 * writes through the label pointers. fill() turns the text into a class, asks `AirTableOf` for
 * that class's rows and writes one grid line per row.
 */
#include "results/gui/plant/ShowDatac.h"

#include "base/FormatPattern.h"
#include "output/ClassViewFormats.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
// The points of the air path after the flow row, in the order of the rows.
struct PointName {
    int text;
    const char* builtIn;
};
// Indexed by table row minus one, since row 0 is the flow: row 3 takes entry 2, text 19510. The
// order must follow the rows of `AirTableOf`, and ten entries cover tables of up to eleven rows.
constexpr PointName kPoints[10] = {
    {19508, "Uteluft in i värmeväxlaren"}, {19509, "Tilluft efter värmeväxlaren"},
    {19510, "Tilluft efter batterierna"},   {19511, "Tilluft före rummet"},
    {19512, "Tilluft in i rummet"},         {19513, "Rumsluft"},
    {19514, "Frånluft från rummet"},        {19515, "Frånluft in i värmeväxlaren"},
    {19516, "Frånluft efter värmeväxlaren"}, {19517, "Avluft ut ur aggregatet"},
};
}  // namespace

ShowDatac::ShowDatac(Run run, QWidget* parent, Texts texts, char decimalSign)
    : QDialog(parent), run_(std::move(run)), texts_(std::move(texts)), sign_(decimalSign) {
    // Reads the member `texts_`, because the parameter has already been moved from.
    const auto word = [this](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(texts_, n, builtIn)); };
    setObjectName("ShowDatac");
    setWindowTitle(word(11924, "Visa data"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(word(20917, "Temp [°C]"), this));
    temp_ = new QLineEdit("0", this);
    temp_->setObjectName("Temp");
    row->addWidget(temp_);
    workday_ = new QRadioButton(word(17170, "Vardag"), this);
    workday_->setObjectName("Week_0");
    // Radio buttons with the same parent exclude each other, so choosing the weekend unchecks this
    // one and fill() needs to ask only this button.
    workday_->setChecked(true);
    auto* weekend = new QRadioButton(word(8429, "Helg"), this);
    weekend->setObjectName("Week_1");
    row->addWidget(workday_);
    row->addWidget(weekend);
    top->addLayout(row);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(word(1154, "Dag"), this), 0, 1);
    grid->addWidget(new QLabel(word(1153, "Natt"), this), 0, 2);
    for (int r = 0; r < 12; ++r) {
        // `into` refers to the member array's slot, which is how fill() finds the label later.
        // Grid row 0 holds the headings, so label row r lies in grid row r + 1.
        auto make = [&](QLabel*& into, const char* name, int col) {
            into = new QLabel(this);
            into->setObjectName(QString("%1_%2").arg(name).arg(r));
            if (col > 0 && col < 3) into->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(into, r + 1, col);
        };
        // The last row has no table behind it and stays empty.
        make(names_[r], "Namn", 0);
        make(day_[r], "Data1", 1);
        make(night_[r], "Data2", 2);
        make(units_[r], "Sort", 3);
    }
    top->addLayout(grid);
    auto* cancel = new QPushButton(word(10092, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    top->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The user-day choice takes effect at the next change of the temperature.
    connect(temp_, &QLineEdit::textChanged, this, &ShowDatac::fill);
    // The connection reacts only to later changes; this call shows the figures for the initial
    // "0".
    fill();
}

void ShowDatac::fill() {
    // Outside the tables' -50..50 °C the rows keep what they show.
    const std::optional<int> t = AirTableClassOf(temp_->text().toStdString());
    if (!t) return;
    // Set only after the text has passed, so shownClass() keeps matching the rows on display.
    class_ = *t;
    const auto rows = AirTableOf(run_(), workday_->isChecked() ? 1 : 2, class_, texts_);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string name =
            r == 0 ? rows[r].name : TextOrDefault(texts_, kPoints[r - 1].text, kPoints[r - 1].builtIn);
        names_[r]->setText(QString::fromStdString(name));
        units_[r]->setText(QString::fromStdString(rows[r].unit));
        // Flows of a few hundredths of l/s,m2 need their third decimal; temperatures read to hundredths.
        const char* pattern = r == 0 ? "0.000" : "0.00";
        day_[r]->setText(QString::fromStdString(FormatPattern(rows[r].day, pattern, sign_)));
        night_[r]->setText(QString::fromStdString(FormatPattern(rows[r].night, pattern, sign_)));
    }
}

}  // namespace kd7
