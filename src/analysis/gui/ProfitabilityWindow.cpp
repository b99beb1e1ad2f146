#include "analysis/gui/ProfitabilityWindow.h"

#include "model/analysis/TotalAnalysClass.h"
#include "platform/UserDialogs.h"
#include "platform/gui/PageSurfaces.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kd7 {

using namespace profitability;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ProfitabilityWindow::ProfitabilityWindow(const TotalAnalysClass& analysis, ProfitabilityServices services,
                                         QWidget* parent)
    : QDialog(parent), svc_(std::move(services)), surface_(nullptr, nullptr, prints_) {
    setObjectName("Lönsamhetskalkyl");
    picture_ = new PictureBox(720, 520, this);
    picture_->setObjectName("Picture");
    surface_.Surface = &picture_->surface();
    surface_.SurfaceMode = 1;
    form_ = std::make_unique<ProfitabilityForm>(ProfitabilityMeasuresOf(analysis, svc_.run, svc_.building), surface_,
                                                svc_.area, svc_.heatBefore, svc_.elBefore);
    form_->texts = svc_.texts;
    form_->calc.decimalSign = svc_.decimalSign;
    form_->calc.message = [this](const std::string& t) { say(t); };
    form_->window.AntalÅtgärderÄrFel = form_->text(9596);
    // The message about a missing measure list comes back after a while.
    form_->calc.startMessageTimer = [this] {
        QTimer::singleShot(3000, this, [this] { form_->calc.MessageTimerElapsed(); });
    };
    if (form_->text(kTextTitle) == "Profitability calculation") {
        // The diagrams' own texts follow the program's language.
        DiagramWindow& e = form_->window;
        form_->calc.LanguageName = "English";
        e.Year = "Year";
        e.Före = "Before";
        e.Efter = "After";
        e.Värme = "Heat";
        e.El = "Electricity";
        e.Investering = "Investment";
        e.Besparing = "Saving";
        e.Money = "Euro";
        e.LifeTime1 = "Lifetime ";
        e.DiffLifeTime = "Different lifetimes";
        e.Krav = "Demand";
        e.Kurva_för = "Curve for";
        e.Antal_brukstiderText = "Number of lifetimes";
    }
    form_->window.DiagramTitle = form_->text(kTextTitle);
    setWindowTitle(Q(form_->text(kTextTitle)));

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left, 1);
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName("Measures");
    QStringList heads;
    for (int n : {9562, 9563, 9564, 9565, 9566, 9567}) heads << Q(form_->text(n));
    table_->setHorizontalHeaderLabels(heads);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    left->addWidget(table_, 1);

    auto* options = new QFormLayout;
    left->addLayout(options);
    diagram_ = new QComboBox(this);
    diagram_->setObjectName("DiagramChoice");
    for (int k = 0; k < kDiagrams; ++k) diagram_->addItem(Q(form_->text(kTextFirstDiagram + k)));
    diagram_->setCurrentIndex(static_cast<int>(form_->diagram));
    options->addRow(Q(form_->text(9568)), diagram_);
    DiagramWindow& w = form_->window;
    auto addBox = [&](const char* name, int label, std::string& field, bool positive) {
        auto* b = new QLineEdit(Q(field), this);
        b->setObjectName(name);
        options->addRow(Q(form_->text(label)), b);
        connect(b, &QLineEdit::editingFinished, this, [this, b, &field, positive] { optionEdited(b, field, positive); });
        return b;
    };
    addBox("CalcYears", 9578, w.CalcYears, true);
    addBox("KalkylRenta", 9579, w.KalkylRenta, false);
    addBox("DemandRentValue", 9580, w.DemandRentValue, false);
    addBox("ElFöre", 9586, w.ElFöre, false);
    addBox("VärmeFöre", 9587, w.VärmeFöre, false);
    addBox("Value_0", kTextFirstDiagram, w.Value_0, true);  // the annuity factors' number of years
    {
        auto* row = new QHBoxLayout;
        for (int k = 0; k < 2; ++k) {
            auto* b = new QLineEdit(Q(w.Pt_1[static_cast<std::size_t>(k)]), this);
            b->setObjectName(k == 0 ? "Pt_1_0" : "Pt_1_1");
            row->addWidget(b);
            std::string& field = w.Pt_1[static_cast<std::size_t>(k)];
            connect(b, &QLineEdit::editingFinished, this, [this, b, &field] { optionEdited(b, field, true); });
        }
        auto* rate = new QLabel(this);
        rate->setObjectName("Ct_1");
        row->addWidget(rate);
        options->addRow(Q(form_->text(9598)), row);
    }
    auto units = [&](const char* name, int label, bool energy) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->addItems(energy ? QStringList{"kWh", "MWh", "GWh"} : QStringList{"kr", "kkr", "Mkr"});
        options->addRow(Q(form_->text(label)), c);
        return c;
    };
    costUnit_ = units("CFC", 9584, false);
    savingUnit_ = units("CFB", 9585, false);
    costUnit_->setCurrentIndex(w.CFC);
    savingUnit_->setCurrentIndex(w.CFB);
    auto check = [&](const char* name, int label, bool on) {
        auto* c = new QCheckBox(Q(form_->text(label)), this);
        c->setObjectName(name);
        c->setChecked(on);
        options->addRow(c);
        return c;
    };
    showDemand_ = check("ShowDemand", 9581, w.ShowDemand == 1);
    showNames_ = check("ShowNames", 9582, w.ShowNames == 1);
    showLabels_ = check("ShowLabels", 9583, form_->calc.ShowLabels);
    autoscale_ = check("Autoscale", 9597, w.OptionVALUE.Autoscale == 1);
    addBox("MsX0", 9563, w.MsX0, true);
    addBox("MsX1", 9564, w.MsX1, true);

    auto* right = new QVBoxLayout;
    top->addLayout(right);
    right->addWidget(picture_);
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    auto addButton = [&](const char* name, int label) {
        auto* b = new QPushButton(Q(form_->text(label)), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* copy = addButton("Copy", 9588);
    QPushButton* print = addButton("Print", 9589);
    QPushButton* close = addButton("Close", 9590);
    connect(copy, &QPushButton::clicked, this, [this] { copyDiagram(); });
    connect(print, &QPushButton::clicked, this, [this] {
        if (!svc_.ui) return;
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = form_->text(9589);
        c.filter = "PDF (*.pdf)|*.pdf";
        c.suggestedName = "Lonsamhetskalkyl.pdf";
        const auto file = svc_.ui->chooseFile(c);
        if (!file) return;
        std::filesystem::path f = *file;
        if (f.extension().empty()) f += ".pdf";
        const std::string why = printTo(f);
        if (!why.empty()) say(why);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    connect(diagram_, &QComboBox::currentIndexChanged, this, [this](int i) {
        form_->diagram = static_cast<Diagram>(std::clamp(i, 0, kDiagrams - 1));
        redraw();
    });
    connect(costUnit_, &QComboBox::currentIndexChanged, this, [this](int) {
        form_->SetUnits(costUnit_->currentIndex(), savingUnit_->currentIndex());
        redraw();
    });
    connect(savingUnit_, &QComboBox::currentIndexChanged, this, [this](int) {
        form_->SetUnits(costUnit_->currentIndex(), savingUnit_->currentIndex());
        redraw();
    });
    auto flag = [this](QCheckBox* c, std::int16_t& f) {
        connect(c, &QCheckBox::toggled, this, [this, &f](bool on) {
            f = on ? 1 : 0;
            redraw();
        });
    };
    flag(showDemand_, w.ShowDemand);
    flag(showNames_, w.ShowNames);
    flag(autoscale_, w.OptionVALUE.Autoscale);
    connect(showLabels_, &QCheckBox::toggled, this, [this](bool on) {
        form_->calc.ShowLabels = on;
        redraw();
    });
    connect(table_, &QTableWidget::cellChanged, this, [this](int r, int c) { cellEdited(r, c); });

    fillTable();
    // The first drawing says nothing: a window without measures still opens.
    filling_ = true;
    form_->Redraw();
    filling_ = false;
    fillTable();
    picture_->refresh();
}

ProfitabilityWindow::~ProfitabilityWindow() = default;

QLineEdit* ProfitabilityWindow::box(const char* name) const { return findChild<QLineEdit*>(name); }
QPushButton* ProfitabilityWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

void ProfitabilityWindow::say(const std::string& text) {
    if (filling_ || !svc_.ui) return;
    svc_.ui->message(text, form_->text(kTextTitle), MessageIcon::Information);
}

void ProfitabilityWindow::fillTable() {
    const bool was = filling_;
    filling_ = true;
    const int n = form_->rows();
    table_->setRowCount(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(Q(form_->Cell(r, c)));
            if (c >= OwnRate) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table_->setItem(r, c, item);
        }
    filling_ = was;
}

void ProfitabilityWindow::cellEdited(int row, int column) {
    if (filling_) return;
    QTableWidgetItem* item = table_->item(row, column);
    if (!item) return;
    const std::string why = form_->SetCell(row, column, item->text().toStdString());
    if (!why.empty()) {
        say(why);
        fillTable();
        return;
    }
    redraw();
}

void ProfitabilityWindow::optionEdited(QLineEdit* box, std::string& field, bool positive) {
    if (box->text().toStdString() == field) return;
    const std::string why = form_->SetNumber(field, box->text().toStdString(), positive);
    if (!why.empty()) {
        say(why);
        box->setText(Q(field));
        return;
    }
    redraw();
}

std::string ProfitabilityWindow::redraw() {
    const std::string why = form_->Redraw();
    if (!why.empty()) say(why);
    fillTable();
    DiagramWindow& w = form_->window;
    for (const char* name : {"MsX0", "MsX1", "CalcYears"})
        if (QLineEdit* b = box(name))
            b->setText(Q(std::string(name) == "MsX0" ? w.MsX0 : std::string(name) == "MsX1" ? w.MsX1 : w.CalcYears));
    if (auto* rate = findChild<QLabel*>("Ct_1")) rate->setText(Q(w.Ct_1[0]));
    picture_->refresh();
    return why;
}

void ProfitabilityWindow::copyDiagram() {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(picture_->image());
}

std::string ProfitabilityWindow::printTo(const std::filesystem::path& file) {
    try {
        PdfPageSurface page(file, form_->text(kTextTitle), 300);
        DrawO pdf(&page, nullptr, prints_);
        pdf.SurfaceMode = 0;
        TotalAnalysCalcylClass calc(pdf);
        // The same settings as on screen, drawn on the page.
        calc.CalcMode = form_->calc.CalcMode;
        calc.LanguageName = form_->calc.LanguageName;
        calc.SavingUnitFactor = form_->calc.SavingUnitFactor;
        calc.InvestUnitFactor = form_->calc.InvestUnitFactor;
        calc.ShowLabels = form_->calc.ShowLabels;
        calc.UseLifeTimeColours = form_->calc.UseLifeTimeColours;
        calc.decimalSign = form_->calc.decimalSign;
        calc.LifeTimes = form_->calc.LifeTimes;
        calc.LifeTimeCount = form_->calc.LifeTimeCount;
        DiagramWindow w = form_->window;
        const std::string why = calc.Refusal(form_->diagram, w);
        if (!why.empty()) return why;
        calc.Draw(form_->diagram, w);
        if (!std::filesystem::exists(file)) return "PDF: " + file.string();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void OpenProfitabilityCalculator(QWidget* parent, const TotalAnalysClass& working,
                                 const ProfitabilityServices& services) {
    auto* w = new ProfitabilityWindow(working, services, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

}  // namespace kd7
