/*
 * Edits two kinds of radiation curve, each a grid of five orientations by nine coefficient rows,
 * and redraws one curve at every change. A keystroke goes from the box to the presenter and then
 * to draw, which reads the chosen view from the radio buttons. Whole-table changes go the other
 * way: the presenter changes first and fillCells copies its texts into the boxes. filling_ keeps
 * that copying from being taken for typing, and vstrIndex_ remembers the orientation last drawn.
 */
#include "climate/gui/sun/editsun.h"

#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_editsun.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// editor_ copies its part of the services before s_ takes the rest by move. This rests on editor_
// being declared before s_ in the class; with the members swapped, the presenter would be built
// from moved-out callbacks.
editsun::editsun(ClimateTables& tables, int set, Services services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::editsun>()), editor_(tables, set, services.editor),
      s_(std::move(services)) {
    ui_->setupUi(this);
    setObjectName("editsun");
    auto tr = [this](int n, const char* fallback) {
        const std::string t = s_.text ? s_.text(n) : std::string();
        // A missing text, or one that begins with '<', gives way to the built-in Swedish one. The
        // empty test must come first, since front() on an empty string is undefined.
        return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
    };
    setWindowTitle(tr(610, "Editera solkurvor"));
    ui_->Command2->setText(tr(612, "Lagra ändringarna på en fil"));
    ui_->Frame1->setTitle(tr(613, "typ av strålning"));
    ui_->DiffusFrame->setTitle(tr(614, "Diffus"));
    ui_->typ_0->setText(tr(614, "Diffus"));
    ui_->DirektFrame->setTitle(tr(615, "Direkt"));
    ui_->typ_1->setText(tr(615, "Direkt"));
    ui_->typ_2->setText(tr(616, "Total"));
    // The orientation number used throughout: 0 horizontal, 1 south, 2 west, 3 east, 4 north.
    // Columns, radio buttons and presenter calls share it, so the order cannot be changed for the
    // display alone.
    const QString orient[5] = {tr(621, "Horisontell"), tr(620, "Söder"), tr(619, "Väster"), tr(618, "Öster"),
                               tr(617, "Norr")};
    QRadioButton* vstr[5] = {ui_->Vstr_0, ui_->Vstr_1, ui_->Vstr_2, ui_->Vstr_3, ui_->Vstr_4};
    for (int o = 0; o < 5; ++o) vstr[o]->setText(orient[o]);
    ui_->Command3D1_4->setText(tr(643, "&Återställ"));
    ui_->Command3D1_3->setText(tr(286, "&OK"));
    ui_->Command3D1_2->setText(tr(644, "Exportera"));
    ui_->Command3D1_1->setText(tr(645, "Importera"));
    ui_->Command3D1_0->setText(tr(646, "Nollställ"));
    // The coefficient rows name the powers of the temperature (the program's
    // text 185 is another window's word).
    const QString rows[9] = {tr(654, "Konstant"), "Temp",                "Temp^2",           "Temp^3", "Temp^4",
                             tr(650, "Nivå Hög"), tr(649, "Bryt Hög"), tr(648, "Nivå Låg"), tr(647, "Bryt Låg")};

    // The grids: orientation captions over the columns, row captions at the
    // left, a gap between the polynomial and the breaks.
    QGroupBox* frames[2] = {ui_->DiffusFrame, ui_->DirektFrame};
    for (int kind = 0; kind <= 1; ++kind) {
        auto* g = new QGridLayout(frames[kind]);
        g->setVerticalSpacing(2);
        for (int o = 0; o < 5; ++o) g->addWidget(new QLabel(orient[o], frames[kind]), 0, o + 1);
        for (int row = 0; row <= 8; ++row) {
            // Row 4 goes to grid row 5 and row 5 to grid row 7. Grid row 6 stays empty and gets
            // its fixed height below.
            const int at = row + 1 + (row >= 5 ? 1 : 0);
            g->addWidget(new QLabel(rows[row], frames[kind]), at, 0);
            for (int o = 0; o < 5; ++o) {
                auto* e = new QLineEdit(frames[kind]);
                e->setObjectName(QString("%1%2_%3").arg(kind == 0 ? "vd" : "vb").arg(o).arg(row));
                e->setMinimumWidth(72);
                e->setMaximumWidth(96);
                // Flat index by kind, orientation and row: kind 1, orientation 2, row 3 gives (5 +
                // 2) * 9 + 3 = 66, and the last box is 89.
                cells_[static_cast<std::size_t>((kind * 5 + o) * 9 + row)] = e;
                g->addWidget(e, at, o + 1);
                connect(e, &QLineEdit::textChanged, this, [this, kind, o, row](const QString& t) {
                    // textChanged also fires for setText, so without this test a refill would
                    // write back and redraw once for each changed box.
                    if (filling_) return;
                    editor_.SetCell(kind, o, row, t.toStdString());
                    // Redraws the chosen orientation, even when the edited box belongs to another
                    // column.
                    draw(vstrIndex_);
                });
            }
        }
        g->setRowMinimumHeight(6, 8);
    }

    for (int o = 0; o < 5; ++o)
        connect(vstr[o], &QRadioButton::clicked, this, [this, o] { draw(o); });
    // clicked comes after the button has changed state, so view() already gives the new kind when
    // draw asks for it.
    for (QRadioButton* b : {ui_->typ_0, ui_->typ_1, ui_->typ_2})
        connect(b, &QRadioButton::clicked, this, [this, vstr] {
            for (int o = 0; o < 5; ++o)
                if (vstr[o]->isChecked()) {
                    draw(o);
                    break;
                }
        });
    connect(ui_->Command3D1_0, &QPushButton::clicked, this, [this] {
        editor_.Zero();
        // The presenter does not touch the boxes, so they are refilled by hand, which also redraws
        // the curve.
        fillCells();
    });
    connect(ui_->Command3D1_3, &QPushButton::clicked, this, [this] {
        editor_.WriteBack();
        accept();
    });
    connect(ui_->Command3D1_4, &QPushButton::clicked, this, [this] {
        editor_.Restore();
        fillCells();
    });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] {
        if (!s_.ui) return;
        FileChoice choice;
        choice.mode = FileChoice::Mode::Save;
        choice.title = ui_->Command2->text().toStdString();
        choice.filter = TextOrDefault(s_.text, 9949, "Klimatfil") + " (*.klm)|*.klm";
        const auto file = s_.ui->chooseFile(choice);
        // Covers both a cancelled dialog and an empty name.
        if (!file || file->empty()) return;
        std::filesystem::path target = *file;
        // The += appends to the name itself, where /= would start a new path part: "kurva" becomes
        // "kurva.klm". A name with an extension of its own is kept.
        if (target.extension().empty()) target += ".klm";
        storeTo(target);
    });
    // Has to come last, because it writes to all 90 boxes; it also draws the first picture, for
    // orientation 0.
    fillCells();
}

editsun::~editsun() = default;

// Keep each argument in its range: at() catches only an index past the end, so row 9 of
// orientation 0 would quietly give row 0 of orientation 1.
QLineEdit* editsun::cell(int kind, int o, int row) const {
    return cells_.at(static_cast<std::size_t>((kind * 5 + o) * 9 + row));
}

PictureBox* editsun::picture() const { return ui_->PictureX; }

// Gives -1 when no kind is checked, and draw hands that on to the presenter unchanged.
int editsun::view() const {
    if (ui_->typ_0->isChecked()) return 0;
    if (ui_->typ_1->isChecked()) return 1;
    if (ui_->typ_2->isChecked()) return 2;
    return -1;
}

void editsun::fillCells() {
    filling_ = true;
    for (int kind = 0; kind <= 1; ++kind)
        for (int o = 0; o < 5; ++o)
            for (int row = 0; row <= 8; ++row) cell(kind, o, row)->setText(Q(editor_.Cell(kind, o, row)));
    filling_ = false;
    // One draw after the guard is lifted, in place of one per box.
    draw(vstrIndex_);
}

// Remembers the orientation, so that later edits and refills redraw the same curve.
void editsun::draw(int o) {
    vstrIndex_ = o;
    editor_.Draw(ui_->PictureX->surface(), view(), o, s_.tMin, s_.tMax);
    ui_->PictureX->refresh();
}

bool editsun::storeTo(const std::filesystem::path& file) {
    // Told before the write is tried, so the folder is noted even if storing fails.
    if (s_.folderChosen) s_.folderChosen(file);
    const std::string failure = editor_.Store(file, s_.text);
    // An empty string from Store means success. On failure the window stays open, so the user can
    // try another file.
    if (!failure.empty()) {
        if (s_.ui)
            s_.ui->message(TextWith(s_.text, 13198, "Klimatfilen kunde inte skrivas: %1", {failure}), "KD7",
                           MessageIcon::Warning);
        return false;
    }
    accept();
    return true;
}

}  // namespace kd7
