/*
 * Shows the window types in three lists side by side, which act as one table with a scroll bar of
 * its own. A click or a scroll first changes list_, and fill() then rebuilds all three lists and
 * the OK button from it, so the widgets hold no state that list_ lacks. The facade boxes write
 * their ticks straight into list_. accept() reads the picked values and the ticks from there and
 * passes them to the opener's callback.
 */
#include "model/envelope/gui/constructions/WinList.h"

#include "base/UnitTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

WinList::WinList(WindowList list, kd7::Texts text, Apply apply, QWidget* parent, char decimalSign)
    : QDialog(parent), list_(std::move(list)), apply_(std::move(apply)), sign_(decimalSign) {
    // An absent text source and an empty text both give the built-in caption.
    auto t = [&](int n, const char* fallback) {
        const std::string s = text ? text(n) : std::string();
        return s.empty() ? QString::fromUtf8(fallback) : Q(s);
    };
    setWindowTitle(t(3387, "FÖNSTER - U-värde och solfaktor"));
    auto* top = new QVBoxLayout(this);
    auto* ref = new QLabel(t(3508,
                             "Nedan ges exempel på värmegenomgångskoefficienter, U-värden, och solfaktorer för ett "
                             "antal olika fönstertyper. Tillverkarna anger U-värde och solfaktor för sina fönster. "
                             "Solfaktorn är den andel av solstrålningen mot fönstrets utsida som kommer in i rummet, "
                             "1 för ett öppet fönster. Värdena är typiska värden ur handböcker, inte produktdata."),
                           this);
    ref->setObjectName("reftext");
    ref->setWordWrap(true);
    top->addWidget(ref);

    auto* grid = new QGridLayout;
    const char* heads[] = {"Fönster Typ", "U-värde", "Sol Faktor"};
    const char* units[] = {"", kUValueUnit, "-"};
    for (int i = 0; i < 3; ++i) {
        auto* h = new QLabel(t(3390 + i, heads[i]), this);
        h->setObjectName(QString("Tabellbesk_%1").arg(i));
        grid->addWidget(h, 0, i);
        if (*units[i]) grid->addWidget(new QLabel(QString::fromUtf8(units[i]), this), 1, i);
        auto* l = new QListWidget(this);
        l->setObjectName(QString("List_%1").arg(i));
        // The lists' own bars are off because each would scroll its column alone; scroll_ moves
        // all three together.
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setMinimumWidth(i == 0 ? 300 : 90);
        lists_[static_cast<std::size_t>(i)] = l;
        grid->addWidget(l, 2, i);
        // Connected for each column, so a click in any of them picks the whole row. Row -1 means
        // no current row and must not reach the pick.
        connect(l, &QListWidget::currentRowChanged, this, [this](int r) {
            if (r < 0) return;
            list_.pick(r);
            fill();
        });
    }
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("Scroll");
    grid->addWidget(scroll_, 2, 3);
    top->addLayout(grid);
    // The range is set before valueChanged is connected, so setting it cannot trigger a refill.
    // The value is the first row shown: 12 types give 0 to 5.
    if (list_.scrollEnabled()) {
        scroll_->setRange(0, list_.scrollMax());
    } else {
        scroll_->setRange(0, 0);
        scroll_->setEnabled(false);
    }
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        list_.scrollTo(v);
        fill();
    });

    auto* frame = new QGroupBox(t(3388, "Ändra fönstervärde i byggnad"), this);
    frame->setObjectName("Chois_frame");
    auto* fl = new QHBoxLayout(frame);
    const int nums[] = {3475, 3013, 3012, 3492};
    const char* names[] = {"&Söder fasad", "&Öster fasad", "&Väster fasad", "&Norr fasad"};
    for (int f = 0; f < 4; ++f) {
        auto* c = new QCheckBox(t(nums[f], names[f]), frame);
        c->setObjectName(QString("Var_%1").arg(f + 1));
        var_[static_cast<std::size_t>(f)] = c;
        fl->addWidget(c);
        // Boxes 0 to 3 follow the order of WindowList::facade: south, east, west, north. The
        // object names count from 1.
        connect(c, &QCheckBox::toggled, this, [this, f](bool on) { list_.facade[static_cast<std::size_t>(f)] = on; });
    }
    // With the frame hidden the ticks stay as list_ holds them, and the callback still receives
    // them.
    frame->setVisible(list_.facadesShown());
    top->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(t(3389, "Lägg in värdena i byggnaden"), this);
    ok_->setObjectName("OK_knapp");
    auto* cancel = new QPushButton(t(287, "&Avbryt"), this);
    cancel->setObjectName("Chancel_knapp");
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Connected to the override, so that OK goes through the check and the callback, not just the
    // closing.
    connect(ok_, &QPushButton::clicked, this, &WinList::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The lists are empty and OK is not yet set until this first fill.
    fill();
}

void WinList::fill() {
    const std::vector<WindowType> rows = list_.shown();
    const std::optional<int> picked = list_.pickedRow();
    for (int i = 0; i < 3; ++i) {
        QListWidget* l = lists_[static_cast<std::size_t>(i)];
        // Clearing and reselecting would otherwise emit currentRowChanged and come back here
        // through pick().
        const QSignalBlocker quiet(l);
        l->clear();
        for (const WindowType& r : rows) {
            std::string v = i == 0 ? r.name : i == 1 ? r.u : r.g;
            // Only the two number columns are converted, as a name may hold a comma or a point of
            // its own. With the sign ',' a stored "1.9" is shown as "1,9".
            if (i > 0 && sign_)
                for (char& c : v)
                    if (c == ',' || c == '.') c = sign_;
            l->addItem(Q(v));
        }
        // A pick scrolled out of view gives -1, which leaves the list without a selection.
        l->setCurrentRow(picked.value_or(-1));
    }
    // Follows the pick, not the visible selection, so OK stays enabled while the picked row is out
    // of view.
    ok_->setEnabled(list_.okEnabled());
}

void WinList::accept() {
    // Without a pick the window stays open and nothing is handed over.
    const auto v = list_.values();
    if (!v) return;
    QDialog::accept();
    // Called after the dialog has closed with its accepted result; an empty callback is skipped.
    if (apply_) apply_(v->first, v->second, list_.facade);
}

}  // namespace kd7
