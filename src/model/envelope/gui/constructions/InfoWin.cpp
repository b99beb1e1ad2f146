/*
 * Shows window key figures that arrive as finished texts, each in a read-only box with its caption
 * and unit. The constructor does all the work: it fills the boxes once and calculates nothing, so
 * figures that change later need a new window.
 */
#include "model/envelope/gui/constructions/InfoWin.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

InfoWin::InfoWin(const WindowKeyFigures& k, QWidget* parent, const Texts& text) : QDialog(parent) {
    setObjectName("InfoWin");
    setWindowTitle(Caption(text, 16414, "Ledtal för fönster"));
    auto* outer = new QVBoxLayout(this);
    auto* lines = new QFormLayout;
    outer->addLayout(lines);
    // Builds one row and returns its box, so that the caller can keep the pointer. The box is
    // read-only rather than disabled, which lets the user still select and copy the figure.
    auto line = [&](const QString& label, const std::string& value, const char* unit, const char* name) {
        auto* box = new QLineEdit(Q(value));
        box->setObjectName(name);
        box->setReadOnly(true);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(unit));
        lines->addRow(label, row);
        return box;
    };
    TotWinArea = line(Caption(text, 16415, "Byggnadens totala fönsterarea ="), k.totWinArea, "m²", "TotWinArea");
    TotWallArea = line(Caption(text, 16416, "Byggnadens totala fasadarea ="), k.totWallArea, "m²", "TotWallArea");
    TotWinPart = line(Caption(text, 16417, "Kvoten mellan total fönsterarea och total fasadarea ="), k.totWinPart, "%", "TotWinPart");
    // Labels, object names and `perFloorArea` are matched by index alone: 0 south, 1 east, 2 west,
    // 3 north, 4 the sum. Reordering one list means reordering the others.
    static constexpr HeaderText kLabels[] = {
        {16418, "Söderfasadens fönsteryta i förhållande till byggnadsarean ="},
        {16419, "Österfasadens fönsteryta i förhållande till byggnadsarean ="},
        {16420, "Västerfasadens fönsteryta i förhållande till byggnadsarean ="},
        {16421, "Norrfasadens fönsteryta i förhållande till byggnadsarean ="},
        {16422, "Summa fönsteryta i förhållande till byggnadsarean ="}};
    static constexpr const char* kNames[] = {"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4"};
    for (std::size_t i = 0; i < 5; ++i) Text1[i] = line(Caption(text, kLabels[i].text, kLabels[i].builtIn), k.perFloorArea[i], "%", kNames[i]);
    auto* close = new QPushButton(Caption(text, 16423, "Stäng"));
    close->setObjectName("Close");
    // There is nothing to store, so closing is simply a reject.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace kd7
