/*
 * Builds the airing-percentages form in code and passes its texts to and from an
 * AiringPercentDialog, which does the parsing and checking. The constructor fills the boxes from
 * the dialog's texts. On OK, read() copies the boxes back, Commit writes to a copy of the stored
 * state, and the store callback gets that copy if a value changed.
 */
#include "model/ventilation/gui/airing/ExtremWindow.h"

#include "platform/UserDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

// The dialog must get its copy of `s` before services_ moves it away. This holds because dialog_
// is declared ahead of services_ in the class, and members are initialised in declaration order.
ExtremWindow::ExtremWindow(const VentilationState& stored, int userDay, AiringPercentDialog::Services s, Store store,
                           QWidget* parent)
    : QDialog(parent), stored_(stored), dialog_(stored, userDay, s), services_(std::move(s)),
      store_(std::move(store)) {
    setObjectName("extrem");
    setWindowTitle(QString::fromUtf8("Fönstervädring"));
    auto* top = new QVBoxLayout(this);
    auto* caption = new QLabel(QString::fromUtf8("Ökning av angiven luftinfiltration i %"), this);
    caption->setObjectName("Caption");
    top->addWidget(caption);
    // The run's airing follows the system values; this table is kept with
    // the project only, and said to be so.
    auto* info = new QLabel(QString::fromUtf8("Upplysning: tabellen sparas med projektet men påverkar inte beräkningen"),
                            this);
    info->setObjectName("Airing_Info");
    info->setWordWrap(true);
    top->addWidget(info);
    // Indexed by the same row number as Day and Night, so reordering the captions here would put
    // them beside the wrong values.
    static const char* const labels[AiringPercentDialog::kRows] = {
        "Utetemp  10 - 15 °C", "Utetemp  15 - 20 °C ", "Utetemp över 20 °C ", "Maskiner", "Personer", "Belysning"};
    auto frame = [&](const char* name, const char* title, int first) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        box->setObjectName(name);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QString::fromUtf8("Dag"), box), 0, 1);
        g->addWidget(new QLabel(QString::fromUtf8("Natt"), box), 0, 2);
        // Grid row 0 holds the headings, so with first = 3 the table rows 3, 4 and 5 land in grid
        // rows 1, 2 and 3.
        for (int r = first; r < first + 3; ++r) {
            const int row = r - first + 1;
            g->addWidget(new QLabel(QString::fromUtf8(labels[r]), box), row, 0);
            day_[r] = new QLineEdit(QString::fromStdString(dialog_.Day[r]), box);
            day_[r]->setObjectName(QString("vard_%1").arg(r));
            night_[r] = new QLineEdit(QString::fromStdString(dialog_.Night[r]), box);
            night_[r]->setObjectName(QString("varn_%1").arg(r));
            g->addWidget(day_[r], row, 1);
            g->addWidget(night_[r], row, 2);
        }
        top->addWidget(box);
    };
    frame("Frame1", "Fönsteröppningar", 0);
    frame("Frame2", "Avstängningar vid temp över 25 °C inne", 3);
    auto* buttons = new QHBoxLayout;
    auto* ask = new QPushButton("?", this);
    ask->setObjectName("ask_0");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("&Avbryt", this);
    cancel->setObjectName("avbryt");
    // Without this, Enter in a box would press one of these buttons, as push buttons in a QDialog
    // are auto-default.
    for (QPushButton* b : {ask, ok, cancel}) b->setAutoDefault(false), buttons->addWidget(b);
    top->addLayout(buttons);
    connect(ask, &QPushButton::clicked, this, [this] {
        if (services_.ui) services_.ui->message(dialog_.Help(), "KD7", MessageIcon::None);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        read();
        VentilationState next = stored_;
        bool refused = false;
        const bool changed = dialog_.Commit(next, refused);
        if (refused) return;
        if (changed && store_) store_(next);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Has to run before Commit, which sees only the dialog's texts and not the boxes. It relies on the
// two frame() calls having set all twelve pointers.
void ExtremWindow::read() {
    for (int r = 0; r < AiringPercentDialog::kRows; ++r) {
        dialog_.Day[r] = day_[r]->text().toStdString();
        dialog_.Night[r] = night_[r]->text().toStdString();
    }
}

}  // namespace kd7
