/*
 * Finds a place in the register through a list, a search text, a county, a post number or a click
 * on the map, and shows its details and its highlighted dot. The mode box decides how fillMode
 * fills the lists and which lookup listClicked uses. List choices and map clicks both end in
 * show() with a place number counted from 1. A changed row normally triggers the lookup, but not
 * while the register's DontUpdate is set.
 */
#include "climate/gui/sites/StandardClimateFiles.h"

#include "climate/gui/sites/SiteMap.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The register fills and selects in the window's lists through this.
class StandardClimateFiles::ListBox : public PlaceListBox {
public:
    explicit ListBox(QListWidget* w) : w_(w) {}
    void clear() override { w_->clear(); }
    void addItem(std::string text) override { w_->addItem(Q(text)); }
    int itemCount() const override { return w_->count(); }
    std::string itemText(int position) const override {
        const QListWidgetItem* i = w_->item(position);
        // A position outside the list has no item and reads as empty text.
        return i ? i->text().toStdString() : std::string();
    }
    // Changing the current row emits currentRowChanged, which leads on to listClicked unless
    // DontUpdate is set.
    void setSelected(int position) override { w_->setCurrentRow(position); }

private:
    QListWidget* w_;
};

StandardClimateFiles::StandardClimateFiles(const std::filesystem::path& registerDir, QWidget* parent, Texts text)
    : QDialog(parent), text_(std::move(text)), postNr_(std::make_unique<PostNr_Class>(registerDir)) {
    setObjectName("StandardClimateFiles");
    setWindowTitle(T(16497, "Byggnadens läge"));
    setMinimumSize(720, 500);
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* title = new QLabel(T(16497, "Byggnadens läge"), this);
    title->setObjectName("Label0");
    left->addWidget(title);
    mode_ = new QComboBox(this);
    mode_->setObjectName("Combo1");
    mode_->addItems({T(16900, "Välj bland orter med hänvisning till klimatfil"), T(16901, "Välj bland komplett ortlista"),
                     T(16902, "Välj med hierarkisk ledning"), T(16903, "Välj med ortens postnr")});
    left->addWidget(mode_);
    search_ = new QLineEdit(this);
    search_->setObjectName("Text3");
    left->addWidget(search_);
    auto* lists = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        list_[k] = new QListWidget(this);
        list_[k]->setObjectName(QString("List1_%1").arg(k));
        lists_[k] = std::make_unique<ListBox>(list_[k]);
        lists->addWidget(list_[k], 1);
    }
    left->addLayout(lists, 1);
    note_ = new QLabel(this);
    note_->setObjectName("RegisterNote");
    note_->setWordWrap(true);
    left->addWidget(note_);
    info_ = new QLabel(this);
    info_->setObjectName("Label1");
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(info_);
    top->addLayout(left, 1);
    // Latitude falls from 69 at the top to 55 at the bottom. The x axis holds MapX values, which
    // depend on latitude as well as longitude, so a click must be converted back with LongitudeAt.
    map_ = new SiteMap(7, 69, 23, 55, this);
    map_->setObjectName("Picture1");
    top->addWidget(map_, 1);

    // The register's places as dots, in the map's own frame.
    std::vector<SiteMap::Dot> dots;
    for (int i = 1; i <= postNr_->Antal; ++i)
        dots.push_back({MapX(postNr_->GetLatitude(i), postNr_->Getlongitud(i)), postNr_->GetLatitude(i)});
    map_->setDots(std::move(dots), 0.12);
    map_->clicked = [this](double x, double y) { mapClicked(x, y); };

    // Connected after the modes were added, since adding them makes the first one current and
    // would call fillMode before the lists exist. The call at the end does the first fill.
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] { fillMode(); });
    for (int k = 0; k < 2; ++k)
        connect(list_[k], &QListWidget::currentRowChanged, this, [this, k](int row) {
            // Clearing a list can report row -1, which is no choice.
            if (row >= 0 && !postNr_->DontUpdate) listClicked(k);
        });
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& t) {
                postNr_->GetCityInList(*lists_[0], t.toStdString());
                // The row found is shown as if clicked (a county only fills its places).
                if (list_[0]->currentRow() >= 0) listClicked(0);
            });
    postNr_->doEvents = [] {};
    fillMode();
}

// Defined here because ListBox, which lists_ owns, is a complete type in this file alone.
StandardClimateFiles::~StandardClimateFiles() = default;

void StandardClimateFiles::fillMode() {
    const int m = mode_->currentIndex();
    list_[1]->clear();
    // The second list serves the county mode, where it holds the places of the chosen county.
    list_[1]->setVisible(m == 2);
    note_->clear();
    switch (m) {
        case 0: postNr_->Write_AskList(*lists_[0]); break;
        case 1: postNr_->WriteAll_City(*lists_[0]); break;
        case 2: postNr_->Write_Lan(*lists_[0]); break;
        default: postNr_->Write_PostNr(*lists_[0]); break;
    }
    // The shipped register holds the climate sites only, without post numbers.
    bool postNumbers = false;
    // The text "0" stands for no post number; the search stops at the first place that has one.
    for (int i = 1; i <= postNr_->Antal && !postNumbers; ++i) postNumbers = postNr_->PostNrText(i) != "0";
    if (postNr_->Antal == 0) {
        // An empty damage message is taken to mean that the register is absent rather than
        // damaged.
        const std::string damaged = postNr_->DamageMessage(text_);
        note_->setText(damaged.empty() ? T(16904, "Ortregistret finns inte i programmets datamapp.") : Q(damaged));
    } else if (!postNumbers && (m == 1 || m == 3)) {
        note_->setText(T(16905, "Ortregistret med postorter och postnummer följer inte med programmet; listan har "
                             "klimatorterna."));
        if (m == 3) {
            list_[0]->clear();
            list_[0]->addItem(T(16906, "Inga postnummer i registret"));
            // Without flags the row can be neither selected nor clicked, so the notice is not
            // looked up as a post number.
            list_[0]->item(0)->setFlags(Qt::NoItemFlags);
            return;
        }
    }
    // Selecting the first row runs listClicked, so the details and the map follow the new mode; in
    // county mode it fills the second list instead.
    if (list_[0]->count() > 0) list_[0]->setCurrentRow(0);
}

void StandardClimateFiles::listClicked(int which) {
    const int m = mode_->currentIndex();
    const auto text = [this](int k) {
        const QListWidgetItem* i = list_[k]->currentItem();
        return i ? i->text().toStdString() : std::string();
    };
    int n = 0;
    if (m == 2) {
        if (which == 0) {
            // A county: its places; the place shown stays until one is chosen.
            postNr_->Write_SelOrt(*lists_[1], text(0));
            return;
        }
        // A place in the hierarchy is looked up by county and place name together.
        n = postNr_->GetIdfromHirarki(text(0), text(1));
    } else if (m == 3) {
        n = postNr_->GetIdfromPostNrList(text(0));
    } else {
        n = postNr_->GetIdfromCityList(text(0));
    }
    show(n);
}

QString StandardClimateFiles::T(int n, const char* builtIn) const { return Q(TextOrDefault(text_, n, builtIn)); }

void StandardClimateFiles::show(int place) {
    // Numbers outside the register become 0: with 3 places, both 0 and 4 give the not-found text
    // and remove the highlight.
    shown_ = place >= 1 && place <= postNr_->Antal ? place : 0;
    if (shown_ == 0) {
        info_->setText(T(16907, "Orten finns inte i ortregistret."));
        map_->setHighlight(nullptr, 0.3);
        return;
    }
    QString info = Q(postNr_->GetInfo(shown_, text_));
    // The label needs line feeds to break the lines.
    info.replace('\r', '\n');
    info_->setText(info);
    const double lat = postNr_->GetLatitude(shown_), lon = postNr_->Getlongitud(shown_);
    // The same conversion as for the dots, so the highlight lands on the place's own dot.
    const SiteMap::Dot d{MapX(lat, lon), lat};
    map_->setHighlight(&d, 0.3);
}

void StandardClimateFiles::mapClicked(double x, double y) {
    // An empty register has no nearest place.
    if (postNr_->Antal == 0) return;
    const int n = postNr_->GetNearestCity(static_cast<float>(y), static_cast<float>(LongitudeAt(x, y)));
    const int m = mode_->currentIndex();
    // The register's selections keep the list from looking the place up again.
    if (m == 2) {
        postNr_->SetHirarkiInList(*lists_[0], *lists_[1], n);
    } else if (m == 3) {
        postNr_->SetPostNrInList(*lists_[0], n);
    } else {
        postNr_->SetCityInList(*lists_[0], n);
    }
    // Called directly, as the selection made above is not meant to trigger the lookup.
    show(n);
}

}  // namespace kd7
