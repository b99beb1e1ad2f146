/*
 * Shows and edits an investment calculation for a present object, optionally set against a
 * reference object, and prints it as one page. The input boxes write their text straight into
 * `form_`; figure boxes and locks then call `Calc`, and `refresh` copies the resulting view into
 * the labels. Labels are found by object name, so the names given in the build methods and those
 * used in `refresh` must match. The constructor has to build both panels and the result frame
 * before the first `refresh`, which uses their pointers. `accept` stores the result and the two
 * display choices, while `print` works from the form as it stands, without storing.
 */
#include "analysis/gui/EconomyWindow.h"

#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"
#include "print/Printing.h"
#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "print/gui/PdfPrint.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

// Text is UTF-8 in the form and the language, QString in the widgets; `toStdString` is the way
// back.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The cost rows: heating, electricity, cooling and other maintenance.
const std::pair<int, const char*> kRows[4] = {{10334, "Värme"}, {715, "El"}, {1050, "Kyla"}, {712, "Övrigt underhåll"}};

}  // namespace

// Looks the text up in the language at each call, with `builtIn` handed along as the fallback.
// Widget captions are therefore fixed when the window is built, while printed texts are read at
// printing.
std::string Ekonomi::text(int n, const char* builtIn) const {
    const kd7::Language& language = settings_.Language();
    return TextOrDefault([&language](int k) { return language.Strings(k); }, n, builtIn);
}

QString Ekonomi::tx(int n, const char* builtIn) const { return Q(text(n, builtIn)); }

// Makes a box bound to one string of the form. `text` is kept by the connection for as long as the
// box lives, so it must point into `form_`, not at a local copy.
QLineEdit* Ekonomi::box(const QString& name, std::string* text) {
    auto* e = new QLineEdit(Q(*text), this);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    // Connected after the initial text is in, so building the box starts no calculation; at that
    // point the panels `refresh` needs are not there yet. Later every keystroke lands here,
    // half-typed numbers too; whether a text is a number is settled by `Store` at OK.
    connect(e, &QLineEdit::textChanged, this, [this, text](const QString& t) {
        *text = t.toStdString();
        // The new text must be in the form before `Calc`, and `Calc` must run before `refresh`,
        // which only shows what the view already holds.
        form_.Calc();
        refresh();
    });
    return e;
}

// An output field that `refresh` fills by its name. It starts as a child of the window and moves
// under a panel when added to that panel's layout; `findChild` searches all levels and still finds
// it.
QLabel* Ekonomi::label(const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setMinimumWidth(70);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

Ekonomi::Ekonomi(EconomyForm form, ProgramSettings& settings, UserDialogs& ui, std::string currency,
                 std::string yearWord, QWidget* parent)
    : QDialog(parent), form_(std::move(form)), settings_(settings), ui_(ui), currency_(std::move(currency)),
      year_(std::move(yearWord)) {
    setObjectName("Ekonomi");
    setWindowTitle(tx(6161, "Ekonomi"));
    setModal(true);
    // Built from the members, since the parameters have been moved from by now.
    const QString perYear = Q(currency_ + "/" + year_), perKWh = Q(currency_ + "/kWh"), money = Q(currency_);
    auto* top = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    showAll_ = new QCheckBox(tx(10336, "Jämför med referensobjekt"), this);
    showAll_->setObjectName("ShowAll");
    // Set before `toggled` is connected further down, so this does not call `refresh` while the
    // panels are still missing.
    showAll_->setChecked(settings_.EkonomiMode != 0);
    auto* take = new QPushButton(tx(19181, "Använd som referensobjekt"), this);
    take->setObjectName("Lockit");
    head->addWidget(showAll_);
    head->addWidget(take);
    head->addStretch();
    top->addLayout(head);

    auto* panels = new QHBoxLayout;
    buildPresentPanel(panels, perYear, perKWh);
    // The comment box is kept because the take-over button below has to refill it; the other
    // reference fields are reached through `refresh`.
    QPlainTextEdit* refComment = buildReferencePanel(panels, perYear);
    top->addLayout(panels);

    buildResultFrame(top);

    auto* bottom = new QHBoxLayout;
    colour_ = new QCheckBox(tx(19190, "Färgutskrift"), this);
    colour_->setObjectName("pcolor");
    colour_->setChecked(settings_.EkonomiFärg != 0);
    auto* printButton = new QPushButton(tx(7730, "Skriv ut"), this);
    printButton->setObjectName("skrivut");
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tx(7755, "&Avbryt"), this);
    cancel->setObjectName("Cancel");
    bottom->addWidget(colour_);
    bottom->addWidget(printButton);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);

    connect(showAll_, &QCheckBox::toggled, this, [this] { refresh(); });
    // `refresh` fills labels only, so the comment box is set by hand. Left with its old text, its
    // next edit would write that text over the comment in the form. `setPlainText` also fires the
    // box's own handler, which just stores the same text again.
    connect(take, &QPushButton::clicked, this, [this, refComment] {
        form_.TakeOverAsReference();
        refComment->setPlainText(Q(form_.commentRef));
        refresh();
    });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    // `accept` is virtual, so this reaches `Ekonomi::accept`, which can refuse and keep the window
    // open. Cancel goes to the plain `reject` and stores nothing.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Without cooling the price is forced to zero through the box, so that the form's string
    // follows. If the text changes, this runs `Calc` and `refresh` at once, which is why it has to
    // come after both panels and the result frame are built.
    if (!form_.hasCooling()) findChild<QLineEdit*>("EnergyCost_2")->setText("0");

    buildHelpBox();
    refresh();
}

// Lays out the editable side: four cost rows in grid rows 1 to 4, six summary rows in 5 to 10,
// then the comment caption and box in 11 and 12. Energy, costs and sums are labels; prices,
// changes, maintenance, investment, interest and period are boxes bound to the form.
void Ekonomi::buildPresentPanel(QHBoxLayout* panels, const QString& perYear, const QString& perKWh) {
    // The present object.
    auto* present = new QGroupBox(tx(705, "Aktuellt objekt"), this);
    present->setObjectName("Frame");
    auto* g = new QGridLayout(present);
    g->addWidget(withHelp(new QLabel("MWh"), 0), 0, 1);
    g->addWidget(withHelp(new QLabel(tx(717, "Energipris") + " " + perKWh), 1), 0, 2);
    g->addWidget(new QLabel(tx(716, "Kostnad") + " " + perYear), 0, 3);
    g->addWidget(withHelp(new QLabel(tx(19182, "Real förändring %")), 5), 0, 4);
    for (int k = 0; k < 4; ++k) {
        auto* name = new QLabel(tx(kRows[k].first, kRows[k].second), present);
        g->addWidget(name, k + 1, 0);
        QWidget* energy = nullptr;
        QWidget* price = nullptr;
        QWidget* cost = nullptr;
        // The first three rows have energy, a price and a calculated cost. The fourth,
        // maintenance, has no energy or price; its yearly amount is typed directly in the cost
        // column.
        if (k < 3) {
            energy = label(QString("energiv_%1").arg(k));
            price = box(QString("EnergyCost_%1").arg(k), &form_.price[k]);
            cost = label(QString("kostnad_%1").arg(k));
            g->addWidget(energy, k + 1, 1);
            g->addWidget(price, k + 1, 2);
        } else {
            cost = withHelp(box("kostnadt", &form_.maintenance), 7);
        }
        g->addWidget(cost, k + 1, 3);
        QWidget* change = box(QString("Energiprisökning_%1").arg(k), &form_.change[k]);
        g->addWidget(change, k + 1, 4);
        // Remembers the cooling row so that `refresh` can hide it as a whole. The row fills five
        // of the slots; the rest are null and are skipped there.
        if (k == 2) presentCoolRow_ = {name, energy, price, cost, change, nullptr, nullptr, nullptr};
    }
    int row = 5;
    // Takes `row` by reference and moves it on, so the order of the calls below is the order on
    // screen.
    auto sum = [&](const QString& text, QWidget* w) {
        g->addWidget(new QLabel(text, present), row, 0, 1, 3);
        g->addWidget(w, row++, 3);
    };
    sum(tx(709, "Summa driftskostnad"), label("summakostnad"));
    sum(tx(710, "Nuvärde driftskostnad"), label("nuvärde"));
    sum(tx(721, "Investering"), withHelp(box("InvestCost", &form_.investment), 8));
    sum(tx(707, "Nuvärde totalt"), label("NuvärdeTotalt"));
    sum(tx(720, "Kalkylränta") + " %", withHelp(box("Kalkylränta", &form_.interest), 9));
    sum(tx(10339, "Kalkylperiod år"), withHelp(box("Kalkylperiod", &form_.period), 10));
    auto* comment = new QPlainTextEdit(Q(form_.commentPresent), present);
    comment->setObjectName("Komentarstext_0");
    comment->setMaximumHeight(50);
    // A comment takes no part in the figures, so it is stored without `Calc` or `refresh`.
    connect(comment, &QPlainTextEdit::textChanged, this,
            [this, comment] { form_.commentPresent = comment->toPlainText().toStdString(); });
    g->addWidget(new QLabel(tx(10340, "Egna kommentarer"), present), row++, 0, 1, 5);
    g->addWidget(comment, row++, 0, 1, 5);
    panels->addWidget(present);
}

// The reference object's panel; its comment box, which "Använd som referensobjekt" fills.
QPlainTextEdit* Ekonomi::buildReferencePanel(QHBoxLayout* panels, const QString& perYear) {
    // The reference object.
    auto* ref = new QGroupBox(tx(728, "Referensobjekt"), this);
    ref->setObjectName("Frame2");
    refPanel_ = ref;
    auto* r = new QGridLayout(ref);
    r->addWidget(new QLabel("MWh"), 0, 1);
    r->addWidget(new QLabel(tx(717, "Energipris")), 0, 2);
    r->addWidget(new QLabel(tx(716, "Kostnad") + " " + perYear), 0, 3);
    r->addWidget(new QLabel(tx(19183, "Förändring %")), 0, 4);
    // The labels share one numbered series: for row k, 3 + k is the energy, 6 + k the price and 9
    // + k the change. Cooling, k = 2, thus has `energiv_5`, `energiv_8` and `energiv_11`. Numbers
    // 0 to 2 belong to the present object's energy.
    for (int k = 0; k < 4; ++k) {
        auto* name = new QLabel(tx(kRows[k].first, kRows[k].second), ref);
        r->addWidget(name, k + 1, 0);
        if (k < 3) {
            r->addWidget(label(QString("energiv_%1").arg(3 + k)), k + 1, 1);
            r->addWidget(label(QString("energiv_%1").arg(6 + k)), k + 1, 2);
        }
        QLabel* cost = label(QString("Refkostnad_%1").arg(k));
        r->addWidget(cost, k + 1, 3);
        r->addWidget(label(QString("energiv_%1").arg(9 + k)), k + 1, 4);
        // The three labels were created earlier in this same pass, so the lookup by name finds
        // them.
        if (k == 2)
            refCoolRow_ = {name, cost, findChild<QLabel*>("energiv_5"), findChild<QLabel*>("energiv_8"),
                           findChild<QLabel*>("energiv_11")};
    }
    int row = 5;
    // Continues the `Refkostnad` series after the cost rows 0 to 3: sum 4, present value 5,
    // investment 6. The result frame uses 7 to 10, so a new row here needs a name outside that
    // range.
    auto rsum = [&](const QString& text, const QString& w) {
        r->addWidget(new QLabel(text, ref), row, 0, 1, 3);
        r->addWidget(label(w), row++, 3);
    };
    rsum(tx(709, "Summa driftskostnad"), "Refkostnad_4");
    rsum(tx(710, "Nuvärde driftskostnad"), "Refkostnad_5");
    rsum(tx(721, "Investering"), "Refkostnad_6");
    rsum(tx(707, "Nuvärde totalt"), "RefNuvärdeTotalt");
    rsum(tx(720, "Kalkylränta") + " %", "Refränta");
    rsum(tx(10339, "Kalkylperiod år"), "Refkalkylperiod");
    const char* lockNames[4] = {"prisfix", "Ökningsfix", "rentfix", "periodfix"};
    const QString lockTexts[4] = {tx(19184, "Lås energipriser"), tx(19185, "Lås förändring"),
                                  tx(19186, "Lås kalkylränta"), tx(19187, "Lås kalkylperiod")};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(lockTexts[i], ref);
        c->setObjectName(lockNames[i]);
        // Set before the connection, so that showing the stored lock does not count as a change
        // and start `Calc`.
        c->setChecked(form_.lock[i]);
        connect(c, &QCheckBox::toggled, this, [this, i](bool on) {
            form_.lock[i] = on;
            form_.Calc();
            refresh();
        });
        // Two locks to a line, each two columns wide: with `row` at 11 after the six sums, lock 3
        // goes to row 12, column 2. The first one carries the "?" button for all four. The step of
        // 2 below moves past both lines to the comment box.
        r->addWidget(i == 0 ? withHelp(c, 20) : c, row + i / 2, (i % 2) * 2, 1, 2);
    }
    row += 2;
    auto* refComment = new QPlainTextEdit(Q(form_.commentRef), ref);
    refComment->setObjectName("Komentarstext_1");
    refComment->setMaximumHeight(50);
    connect(refComment, &QPlainTextEdit::textChanged, this,
            [this, refComment] { form_.commentRef = refComment->toPlainText().toStdString(); });
    r->addWidget(refComment, row, 0, 1, 5);
    panels->addWidget(ref);
    return refComment;
}

// Builds the frame for the differences, whose values `refresh` fills in. Its pointer is kept
// because the whole frame is hidden when no comparison is wanted.
void Ekonomi::buildResultFrame(QVBoxLayout* top) {
    // The differences.
    auto* result = new QGroupBox("  " + tx(19188, "RESULTAT"), this);
    result->setObjectName("Frame1");
    resultFrame_ = result;
    auto* d = new QGridLayout(result);
    d->addWidget(new QLabel(tx(741, "Resultat") + " = " + tx(728, "Referensobjekt") + " - " +
                                   tx(705, "Aktuellt objekt") + "    " + tx(731, "Skillnad i ..."),
                               result), 0, 0, 1, 4);
    const std::pair<QString, const char*> diffs[] = {{tx(734, "Driftskostnad"), "Refkostnad_10"},
                                                     {tx(733, "Nuvärde driftskost."), "Refkostnad_8"},
                                                     {tx(721, "Investering"), "Refkostnad_9"},
                                                     {tx(707, "Nuvärde totalt"), "Refkostnad_7"},
                                                     {tx(19189, "Återbetalningstid (PayOff)"), "PayOff"}};
    // Fills downwards, three to a column pair: i = 2 gives row 3, columns 0 and 1, while i = 4,
    // the pay-off time, gives row 2, columns 2 and 3.
    for (int i = 0; i < 5; ++i) {
        d->addWidget(new QLabel(diffs[i].first, result), 1 + i % 3, (i / 3) * 2);
        QLabel* value = label(diffs[i].second);
        d->addWidget(i == 4 ? withHelp(value, 12) : value, 1 + i % 3, (i / 3) * 2 + 1);
    }
    top->addWidget(result);
}

// Makes one box shared by all the "?" buttons. It is in no layout, so it floats over the window
// and `showHelp` has to place it.
void Ekonomi::buildHelpBox() {
    // The help box, above the other controls where a "?" opens it.
    auto* help = new QFrame(this);
    help->setObjectName("Helpruta");
    help->setFrameShape(QFrame::Box);
    // A child widget is otherwise see-through where it paints nothing, and the controls below
    // would show behind the text.
    help->setAutoFillBackground(true);
    auto* helpLayout = new QVBoxLayout(help);
    helpText_ = new QLabel(help);
    helpText_->setObjectName("HelpText");
    helpText_->setWordWrap(true);
    helpText_->setMinimumWidth(260);
    auto* helpCancel = new QPushButton(tx(7755, "&Avbryt"), help);
    helpCancel->setObjectName("HelpCancel");
    helpLayout->addWidget(helpText_);
    helpLayout->addWidget(helpCancel, 0, Qt::AlignRight);
    connect(helpCancel, &QPushButton::clicked, help, &QWidget::hide);
    // A child that is not hidden explicitly would appear together with the window.
    help->hide();
    helpBox_ = help;
}

// Wraps a field and its "?" button in a holder, which becomes the field's parent; place the
// returned holder in the grid, not the field. The button's name carries the index, and `showHelp`
// finds it by that name.
QWidget* Ekonomi::withHelp(QWidget* field, int index) {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(field, 1);
    auto* b = new QPushButton("?", holder);
    b->setObjectName(QString("Help_%1").arg(index));
    b->setFixedWidth(22);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press a "?" instead of
    // OK.
    b->setAutoDefault(false);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, index] { showHelp(index); });
    return holder;
}

// Mode 1 has a text of its own for each field: index 5 gives 750, index 12 gives 757, and index
// 20, the locks, follows on with 758; other indexes get 302. Mode 0 has one text for index 0 and a
// common one for the rest.
int Ekonomi::HelpTextNumber(int mode, int index) {
    if (mode == 1) {
        if (index >= 0 && index <= 12) return 745 + index;
        return index == 20 ? 758 : 302;
    }
    if (mode == 0) return index == 0 ? 597 : 598;
    return 0;  // the text stays as it is
}

// Opens the help box even when the mode gives no text number; it then shows whatever it held
// before, which is nothing at first.
void Ekonomi::showHelp(int index) {
    const int n = HelpTextNumber(settings_.HelpTextMode, index);
    if (n > 0) helpText_->setText(Q(settings_.Language().Strings(n)));
    // The size depends on the new text and is used for the placing below, so it must be settled
    // first.
    helpBox_->adjustSize();
    // Beside the button, inside the window.
    if (const QWidget* b = findChild<QWidget*>(QString("Help_%1").arg(index))) {
        QPoint at = b->mapTo(this, QPoint(b->width(), 0));
        // Pulls the box back when it would stick out on the right: in a window 800 wide, a box 280
        // wide at a button ending at 700 is moved to 520. Should the box be larger than the
        // window, the result is negative and the `max` below keeps its top left corner in view.
        at.setX(std::min(at.x(), width() - helpBox_->width()));
        at.setY(std::min(at.y(), height() - helpBox_->height()));
        helpBox_->move(std::max(0, at.x()), std::max(0, at.y()));
    }
    helpBox_->show();
    // The box shares its parent with the panels, so it has to be put on top of them.
    helpBox_->raise();
}

// Copies the view into the labels and sets what is visible; it calculates nothing. It never writes
// to an input box, so typing is not disturbed and no `textChanged` comes back to start another
// round.
void Ekonomi::refresh() {
    const EconomyView& v = form_.view();
    // A name without a label is passed over silently, so a misspelt one shows up only as a field
    // that stays empty.
    auto set = [this](const char* name, const std::string& text) {
        if (auto* l = findChild<QLabel*>(name)) l->setText(Q(text));
    };
    auto setI = [&](const QString& name, const std::string& text) {
        if (auto* l = findChild<QLabel*>(name)) l->setText(Q(text));
    };
    for (int k = 0; k < 3; ++k) {
        setI(QString("energiv_%1").arg(k), v.energy[k]);
        setI(QString("kostnad_%1").arg(k), v.cost[k]);
        setI(QString("energiv_%1").arg(3 + k), v.refEnergy[k]);
        setI(QString("energiv_%1").arg(6 + k), v.refPrice[k]);
    }
    for (int k = 0; k < 4; ++k) {
        setI(QString("energiv_%1").arg(9 + k), v.refChange[k]);
        setI(QString("Refkostnad_%1").arg(k), v.refCost[k]);
    }
    set("summakostnad", v.sumCost);
    set("nuvärde", v.presentValue);
    set("NuvärdeTotalt", v.totalPresentValue);
    set("Refkostnad_4", v.refSum);
    set("Refkostnad_5", v.refPresentValue);
    set("Refkostnad_6", v.refInvestment);
    set("RefNuvärdeTotalt", v.refTotal);
    set("Refränta", v.refInterest);
    set("Refkalkylperiod", v.refPeriod);
    set("Refkostnad_10", v.diffOpCost);
    set("Refkostnad_8", v.diffPresentValue);
    set("Refkostnad_9", v.diffInvestment);
    set("Refkostnad_7", v.diffTotal);
    set("PayOff", v.payOff);
    // The two cooling rows are switched separately, since one object may have cooling and the
    // other not.
    for (QWidget* w : presentCoolRow_)
        if (w) w->setVisible(v.presentCooling);
    for (QWidget* w : refCoolRow_)
        if (w) w->setVisible(v.refCooling);
    // The reference figures above are filled in even while hidden, so ticking the box needs only
    // `refresh`, not a new `Calc`.
    const bool compare = showAll_->isChecked();
    refPanel_->setVisible(compare);
    resultFrame_->setVisible(compare);
    if (auto* b = findChild<QPushButton*>("Lockit")) b->setVisible(compare);
}

// A refused box named by its label in the language, not by its code name.
std::string Ekonomi::boxLabel(const std::string& code) const {
    // The form reports a box by a code with its row in brackets: `EnergyCost(1)` becomes
    // "Energipris (El)" with the built-in texts. A code that matches nothing is returned
    // unchanged, so the message still names something.
    for (int k = 0; k < 4; ++k) {
        const std::string row = text(kRows[k].first, kRows[k].second);
        if (k < 3 && code == "EnergyCost(" + std::to_string(k) + ")") return text(717, "Energipris") + " (" + row + ")";
        if (code == "Energiprisökning(" + std::to_string(k) + ")") return text(19183, "Förändring %") + " (" + row + ")";
    }
    if (code == "kostnadt") return text(712, "Övrigt underhåll");
    if (code == "InvestCost") return text(721, "Investering");
    if (code == "Kalkylränta") return text(720, "Kalkylränta");
    if (code == "Kalkylperiod") return text(719, "Kalkylperiod");
    return code;
}

// All or nothing: when `Store` refuses, the user is told which box is wrong, the window stays
// open, and neither `stored_` nor the settings are touched.
void Ekonomi::accept() {
    std::string bad;
    const auto s = form_.Store(&bad);
    if (!s) {
        ui_.message(TextWith([this](int n) { return settings_.Language().Strings(n); }, 19141,
                             "Rutan %1 innehåller inget tal. Inget har sparats.", {boxLabel(bad)}),
                    text(6161, "Ekonomi"));
        return;
    }
    stored_ = *s;
    // The display choices are kept only after an accepted OK; Cancel leaves the settings as they
    // were.
    settings_.EkonomiMode = showAll_->isChecked() ? 1 : 0;
    settings_.EkonomiFärg = colour_->isChecked() ? 1 : 0;
    QDialog::accept();
}

// The page form, when set, has to be drawn before the contents. `drawPage` looks at the same
// `pageForm` and then leaves out its own title.
void Ekonomi::print() {
    ChoosePdfAndPrint(settings_, ui_, text(16864, "Ekonomi") + ".pdf", text(6161, "Ekonomi"), [this](Printing& e) {
        if (pageForm) {
            pageForm(e, text(740, "Ekonomisk kalkyl"));
        }
        drawPage(e.Output());
    });
}

// Down the page, a comparison has the reference at 6 to 12.5, the present object at 13 to 19.5 and
// the differences at 20 to 26. Without one, the present object moves up to 6 and the rest is left
// out. The choices come from the check boxes as they stand, not from the settings.
void Ekonomi::drawPage(DrawingSurface& page) const {
    // A4 in centimetres; panels at 2 cm from the left.
    page.setScale(0, 0, 21, 29.7);
    const EconomyView& v = form_.view();
    const bool colour = colour_->isChecked();
    // Without colour the bands are still filled, but in white, so the layout is the same either
    // way.
    const Colour shade[4] = {colour ? Colour(0x80C0FF) : Colour(0xFFFFFF), colour ? Colour(0x80FF80) : Colour(0xFFFFFF),
                             colour ? Colour(0xFFFF80) : Colour(0xFFFFFF), colour ? Colour(0xC0FFFF) : Colour(0xFFFFFF)};
    const Colour black = 0;
    page.setForeColour(black);
    if (!pageForm) page.printAt(2, 1.5, text(6161, "Ekonomi"), black);
    const std::string perYear = currency_ + "/" + year_, perKWh = currency_ + "/kWh";
    const Texts texts = [this](int n) { return settings_.Language().Strings(n); };
    const std::string noComment = text(723, "Ingen kommentar");
    // Draws one object's panel with its top edge at `y`, the same for both objects, from texts
    // that are ready to print.
    auto panel = [&](double y, const std::string& title, const std::array<std::string, 3>& energy,
                     const std::array<std::string, 3>& price, const std::array<std::string, 4>& cost,
                     const std::array<std::string, 4>& change, bool cooling, const std::string& sum,
                     const std::string& pv, const std::string& invest, const std::string& total,
                     const std::string& interest, const std::string& period, const std::string& comment) {
        // The bands are filled before any text is printed, or they would cover it. The cost rows
        // must stay inside the first, to `y` + 3.2, and the sums inside the second, to `y` + 5.4.
        page.fillBox(2, y + 0.6, 19, y + 3.2, shade[0]);
        page.fillBox(2, y + 3.3, 19, y + 5.4, shade[1]);
        page.box(2, y, 19, y + 6.5);
        page.printAt(2.2, y + 0.1, title, black);
        page.printAt(6, y + 0.6, "MWh", black);
        page.printAt(8.5, y + 0.6, perKWh, black);
        page.printAt(11.5, y + 0.6, perYear, black);
        page.printAt(15, y + 0.6, text(19182, "Real förändring %"), black);
        for (int k = 0; k < 4; ++k) {
            if (k == 2 && !cooling) continue;
            // The place follows from k, so a skipped cooling row leaves a gap and maintenance
            // stays at `y` + 2.6.
            const double yy = y + 1.1 + 0.5 * k;
            page.printAt(2.2, yy, text(kRows[k].first, kRows[k].second), black);
            if (k < 3) {
                page.printAt(6, yy, energy[k], black);
                page.printAt(8.5, yy, price[k], black);
            }
            page.printAt(11.5, yy, cost[k], black);
            page.printAt(15, yy, change[k], black);
        }
        const std::pair<std::string, const std::string*> sums[] = {{text(19191, "Summa driftskostnader"), &sum},
                                                                   {text(710, "Nuvärde driftskostnad"), &pv},
                                                                   {text(721, "Investering"), &invest},
                                                                   {text(707, "Nuvärde totalt"), &total}};
        for (int i = 0; i < 4; ++i) {
            page.printAt(2.2, y + 3.4 + 0.5 * i, sums[i].first, black);
            page.printAt(11.5, y + 3.4 + 0.5 * i, *sums[i].second, black);
        }
        page.printAt(2.2, y + 5.5, TextWith(texts, 19192, "Kalkylränta %1 %   Kalkylperiod %2", {interest, period}), black);
        // A new project's cases carry the "no comment" text: nothing to print.
        if (!comment.empty() && comment != noComment)
            page.printAt(2.2, y + 6.0, TextWith(texts, 19193, " Kommentarer: %1", {comment}), black);
    };
    const EconomyForm& f = form_;
    // The view has calculated costs for three rows only; maintenance is added as typed, to give
    // the four rows the panel expects.
    std::array<std::string, 4> presentCost = {v.cost[0], v.cost[1], v.cost[2], f.maintenance};
    const bool compare = showAll_->isChecked();
    panel(compare ? 13 : 6, text(705, "Aktuellt objekt"), v.energy, f.price, presentCost, f.change, v.presentCooling,
          v.sumCost, v.presentValue, f.investment, v.totalPresentValue, f.interest, f.period, f.commentPresent);
    if (!compare) return;
    const EconomySettings& r = f.reference();
    // Printed in the window's number format, as the window shows them.
    const char sign = f.decimalSign();
    auto f2 = [sign](float x) { return FormatPattern(x, "0.00", sign); };
    const std::array<std::string, 3> refEnergy = {f2(r.RefEnergyHeat), f2(r.RefEnergyEl), f2(r.RefEnergyCool)};
    panel(6, text(728, "Referensobjekt"), refEnergy, v.refPrice, v.refCost, v.refChange, v.refCooling, v.refSum,
          v.refPresentValue, v.refInvestment, v.refTotal, v.refInterest, v.refPeriod, f.commentRef);

    // The differences, reference minus present, with the decimals shown.
    const double y = 20;
    page.fillBox(2, y + 0.6, 19, y + 2.6, shade[2]);
    page.fillBox(2, y + 2.7, 19, y + 5.2, shade[3]);
    page.box(2, y, 19, y + 6);
    page.printAt(2.2, y + 0.1, text(19194, "RESULTAT =  Referensobjekt - Aktuellt objekt"), black);
    page.printAt(2.2, y + 0.7, text(19195, "Skillnad i energipris / kostnad / förändring"), black);
    for (int k = 0; k < 4; ++k) {
        // Unlike in the panels, the row is left out only when neither object has cooling; one that
        // has it is enough for a difference.
        if (k == 2 && !v.presentCooling && !v.refCooling) continue;
        const double yy = y + 1.1 + 0.4 * k;
        page.printAt(2.2, yy, text(kRows[k].first, kRows[k].second), black);
        // The reference goes first in each pair, so a positive figure means that the present
        // object is cheaper: a cost of 12000 against 9000 gives 3000, a saving, as the last line
        // of the page explains. Maintenance has no price and skips this column.
        if (k < 3) page.printAt(8.5, yy, SubString(SubText(v.refPrice[k]), SubText(f.price[k]), 2, sign), black);
        page.printAt(11.5, yy, SubString(SubText(v.refCost[k]), SubText(presentCost[k]), 2, sign), black);
        page.printAt(15, yy, SubString(SubText(v.refChange[k]), SubText(f.change[k]), 2, sign), black);
    }
    const std::pair<std::string, std::string> rows[] = {
        {text(19196, "Skillnad i driftskostnad"), SubString(SubText(v.refSum), SubText(v.sumCost), 2, sign)},
        {text(19197, "Skillnad i nuvärde driftskostnad"),
         SubString(SubText(v.refPresentValue), SubText(v.presentValue), 2, sign)},
        {text(19198, "Skillnad i investering"), v.diffInvestment},
        {text(741, "Resultat"), v.diffTotal},
        {text(19189, "Återbetalningstid (PayOff)"), v.payOff}};
    // The five rows run from `y` + 2.8 to `y` + 4.6, within the band that ends at `y` + 5.2. A
    // further row would start at `y` + 5.05 and run into the explanation at `y` + 5.4.
    for (int i = 0; i < 5; ++i) {
        page.printAt(2.2, y + 2.8 + 0.45 * i, rows[i].first, black);
        page.printAt(11.5, y + 2.8 + 0.45 * i, rows[i].second, black);
    }
    page.printAt(2.2, y + 5.4, text(19199, "(+) = besparing (-) = ökad kostnad"), black);
}

}  // namespace kd7
