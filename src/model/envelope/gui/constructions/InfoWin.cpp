#include "model/envelope/gui/constructions/InfoWin.h"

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

InfoWin::InfoWin(const WindowKeyFigures& k, QWidget* parent) : QDialog(parent) {
    setObjectName("InfoWin");
    setWindowTitle("Ledtal för fönster");
    auto* outer = new QVBoxLayout(this);
    auto* lines = new QFormLayout;
    outer->addLayout(lines);
    auto line = [&](const char* label, const std::string& value, const char* unit, const char* name) {
        auto* box = new QLineEdit(Q(value));
        box->setObjectName(name);
        box->setReadOnly(true);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(unit));
        lines->addRow(label, row);
        return box;
    };
    TotWinArea = line("Byggnadens totala fönsterarea =", k.totWinArea, "m²", "TotWinArea");
    TotWallArea = line("Byggnadens totala fasadarea =", k.totWallArea, "m²", "TotWallArea");
    TotWinPart = line("Kvoten mellan total fönsterarea och total fasadarea =", k.totWinPart, "%", "TotWinPart");
    static constexpr const char* kLabels[] = {
        "Söderfasads fönsteryta i förhållande till byggnadsarean =",
        "Österfasads fönsteryta i förhållande till byggnadsarean =",
        "Västerfasads fönsteryta i förhållande till byggnadsarean =",
        "Norrfasads fönsteryta i förhållande till byggnadsarean =",
        "Summa fönsteryta i förhållande till byggnadsarean ="};
    static constexpr const char* kNames[] = {"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4"};
    for (std::size_t i = 0; i < 5; ++i) Text1[i] = line(kLabels[i], k.perFloorArea[i], "%", kNames[i]);
    auto* close = new QPushButton("&Avbryt");
    close->setObjectName("Close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace kd7
