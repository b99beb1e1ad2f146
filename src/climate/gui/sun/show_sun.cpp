/*
 * Shows the radiation on four facades as read-only boxes, with three inputs for temperature, angle
 * and ground reflection. The constructor gives each of the 72 cell numbers a place in the grid,
 * and fill copies the texts of those numbers from view_. Each keystroke in an input sets the value
 * in view_ and then refills all the boxes. Every way of closing that ends in done() calls
 * view_.Close() at most once.
 */
#include "climate/gui/sun/show_sun.h"

#include "base/Texts.h"

#include "ui_show_sun.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// view_ gets a copy of the services, so the parameter can still supply the captions below.
show_sun::show_sun(KD7module& project, SolarFacadeView::Services services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::show_sun>()), view_(project, services) {
    ui_->setupUi(this);
    setObjectName("show_sun");
    // The cells in rows by meaning, columns söder, öster, väster, norr.
    auto* g = new QGridLayout(ui_->SolArea);
    const Texts& tx = services.text;
    // Refers to the constructor's parameter, so it may be used only while the constructor runs; no
    // signal handler captures it.
    auto T = [&tx](int n, const char* builtIn) { return Q(TextOrDefault(tx, n, builtIn)); };
    const QString dirs[4] = {T(15420, "söder"), T(15421, "öster"), T(15422, "väster"), T(15423, "norr")};
    for (int c = 0; c < 4; ++c) g->addWidget(new QLabel(dirs[c], ui_->SolArea), 0, c + 1);
    g->addWidget(new QLabel(T(15424, "SUMMA"), ui_->SolArea), 0, 5);
    // Puts box i of the view's numbering at a grid place. The number decides the content, the row
    // and column only the position, so rows can be moved without touching the view.
    auto cell = [this, g](int i, int row, int column) {
        auto* e = new QLineEdit(ui_->SolArea);
        e->setObjectName(QString("Sol_%1").arg(i));
        e->setReadOnly(true);
        e->setMaximumWidth(90);
        sol_[static_cast<std::size_t>(i)] = e;
        g->addWidget(e, row, column);
    };
    int row = 1;
    // The number is the first of four cells in facade order: Direkt fills 5 to 8, Diffus 9 to 12
    // and Skuggfaktor 1 to 4.
    for (const auto& [text, first] :
         {std::pair{T(15425, "Direkt"), 5}, std::pair{T(15426, "Diffus"), 9}, std::pair{T(15427, "Skuggfaktor"), 1}}) {
        g->addWidget(new QLabel(text, ui_->SolArea), row, 0);
        for (int c = 0; c < 4; ++c) cell(first + c, row, c + 1);
        ++row;
    }
    // Gains per floor area: one row per compass direction and kind, a column per facade.
    const int direct[4][4] = {{15, 16, 17, 18}, {23, 24, 25, 26}, {47, 48, 49, 50}, {55, 56, 57, 58}};
    // The numbers do not run on evenly: the second diffuse row jumps from 28 to 45, since 29 to 44
    // belong to the area and ratio rows further down. Hence tables and no formula; direction 1,
    // diffuse, facade 2 is cell 45.
    const int diffuse[4][4] = {{19, 20, 21, 22}, {27, 28, 45, 46}, {51, 52, 53, 54}, {59, 60, 61, 62}};
    g->addWidget(new QLabel(T(15428, "Fasader, W/m² golvarea"), ui_->SolArea), row++, 0, 1, 5);
    for (int a = 0; a < 4; ++a) {
        for (int k = 0; k < 2; ++k) {
            // The direction name is put into the pattern, so the second pair of rows reads "öster
            // direkt" and "öster diffus".
            g->addWidget(new QLabel(Q(TextWith(tx, k == 0 ? 15429 : 15430, k == 0 ? "%1 direkt" : "%1 diffus",
                                                {dirs[a].toStdString()})),
                                        ui_->SolArea), row, 0);
            for (int f = 0; f < 4; ++f) cell(k == 0 ? direct[a][f] : diffuse[a][f], row, f + 1);
            ++row;
        }
    }
    g->addWidget(new QLabel(T(15424, "SUMMA"), ui_->SolArea), row, 0);
    // The sums per facade are cells 63 to 66. The total, cell 67, is the only box in the SUMMA
    // column.
    for (int f = 0; f < 4; ++f) cell(63 + f, row, f + 1);
    cell(67, row, 5);
    ++row;
    // Again four cells from the first number. The last row starts at 68 and ends at 71, the
    // highest number sol_ can hold.
    for (const auto& [text, first] : {std::pair{T(15431, "Fönsteryta"), 29}, std::pair{T(15432, "Fasadyta"), 33},
                                      std::pair{T(15433, "Förhållande fönster/fasad %"), 37},
                                      std::pair{T(15434, "Förhållande fönster/golv %"), 41},
                                      std::pair{T(15435, "Faktor för flyttning"), 68}}) {
        g->addWidget(new QLabel(text, ui_->SolArea), row, 0);
        for (int c = 0; c < 4; ++c) cell(first + c, row, c + 1);
        ++row;
    }
    g->addWidget(new QLabel(T(15436, "Total golvyta"), ui_->SolArea), row, 0);
    cell(0, row, 1);
    g->addWidget(new QLabel(T(15437, "Förhållande"), ui_->SolArea), row, 2);
    cell(13, row, 3);
    cell(14, row, 4);

    // The window's own captions.
    setWindowTitle(T(15415, "Solinstrålning"));
    ui_->Heading->setText(T(14053, "Strålning från olika väderstreck under dagen !"));
    ui_->InpaLabel->setText(T(14054, "Vinkel ="));
    ui_->InpbLabel->setText(T(14055, "Markreflektion ="));
    ui_->MeanLabel->setText(T(14056, "Medelstrålning per timma under dagtid (10-tim)"));
    ui_->Command1->setText(T(286, "&OK"));

    // The inputs are connected to textEdited, which setText does not emit, so placing the start
    // texts calls no setter of view_.
    ui_->Inpa->setText(Q(view_.AngleText()));
    ui_->Inpb->setText(Q(view_.ReflectionText()));
    ui_->Inp_0->setText("50");
    connect(ui_->Inp_0, &QLineEdit::textEdited, this, [this](const QString& t) {
        // view_ may answer with a text to show in place of the typed one. Writing it back cannot
        // call this handler again, as only typing emits textEdited. With textChanged it would.
        if (const auto box = view_.SetTemperature(t.toStdString())) ui_->Inp_0->setText(Q(*box));
        fill();
    });
    connect(ui_->Inpa, &QLineEdit::textEdited, this, [this](const QString& t) {
        view_.SetAngle(t.toStdString());
        fill();
    });
    connect(ui_->Inpb, &QLineEdit::textEdited, this, [this](const QString& t) {
        view_.SetReflection(t.toStdString());
        fill();
    });
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::accept);
    fill();
}

// Placed where the generated form class is known in full, as deleting it through unique_ptr
// requires.
show_sun::~show_sun() = default;

// Reads everything again, the temperature label included, because one input can alter many cells.
void show_sun::fill() {
    ui_->text_29->setText(Q(view_.TemperatureLabel()));
    for (int i = 0; i < 72; ++i)
        if (sol_[static_cast<std::size_t>(i)]) sol_[static_cast<std::size_t>(i)]->setText(Q(view_.Cell(i)));
}

// accept and reject both end here, which makes it the one place for the closing question.
void show_sun::done(int result) {
    // Asked once, however the window closes.
    if (!closing_) {
        // Set before the call, so a second done() arriving while Close is still waiting for an
        // answer does not ask again.
        closing_ = true;
        view_.Close();
    }
    QDialog::done(result);
}

}  // namespace kd7
