/*
 * Lays out the BEN input window at fixed positions, and a small summary window that shows
 * ready-made texts. BEN_OptionsPresenter owns the working copy: edits of the flat counts, area
 * shares and building type go to it, and render then updates which inputs are visible and how they
 * are labelled. The number fields are filled once, at construction, and not rewritten afterwards,
 * so typing is not disturbed. The summary is made from the working copy when asked for, and the
 * owner collects the copy through Result after OK.
 */
#include "model/regulation/gui/BEN_Options.h"

#include "model/regulation/RegulationNames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Positions and sizes are given in units of 15 to the pixel and relative to the parent. Integer
// division drops the remainder: 240, 120, 2600, 300 becomes 16, 8, 173, 20.
template <class W>
W* place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return w;
}

}  // namespace

// The texts are copied into labels here, so an open summary does not follow later edits.
BEN_Show::BEN_Show(const BEN_ShowTexts& t, QWidget* parent) : QDialog(parent) {
    setObjectName("BEN_Show");
    setWindowTitle(Q(t.Title));
    auto* top = new QVBoxLayout(this);
    auto label = [this, top](const char* name, const std::string& text, bool shown) {
        auto* l = new QLabel(Q(text), this);
        l->setObjectName(name);
        l->setWordWrap(true);
        // A label hidden explicitly stays hidden when the dialog is shown, and the layout leaves
        // no gap for it.
        l->setVisible(shown);
        top->addWidget(l);
    };
    label("Minbyggnad", t.Minbyggnad, true);
    label("AntalLägenheter", t.AntalLägenheter, t.AntalLägenheterVisible);
    label("Uppdelning", t.Uppdelning, t.UppdelningVisible);
    label("Innomhustemperatur", t.Innomhustemperatur, true);
    label("Innomhustemperatur_Of", t.Innomhustemperatur_Of, t.Innomhustemperatur_OfVisible);
    label("AntalPeroner", t.AntalPeroner, true);
    resize(640, 260);
}

BEN_Options::BEN_Options(const BEN_Class& caller, float totalArea, NumericInputContext numbers, QWidget* parent,
                         const Texts& texts)
    : QDialog(parent), area_(totalArea), texts_(texts) {
    // Captures the constructor's parameter by reference and is used only while the constructor
    // runs. Later calls use the copy in texts_, since the default argument is a temporary that is
    // gone by then.
    auto text = [&texts](int n, const char* builtIn) { return Q(TextOrDefault(texts, n, builtIn)); };
    // Must be read before the next statement moves numbers away. An empty decimal sign gives a
    // point.
    sign_ = numbers.decimalSign.empty() ? '.' : numbers.decimalSign[0];
    p_ = std::make_unique<BEN_OptionsPresenter>(caller, std::move(numbers));
    setObjectName("BEN_Options");
    setWindowTitle("Ben");
    // 600 by 400 pixels. The controls have fixed positions, so a resizable window would gain
    // nothing.
    setFixedSize(9000 / 15, 6000 / 15);
    auto* title = place(new QLabel("BEN", this), "Label2", 240, 120, 2600, 300);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* what = place(new QLabel(text(19031, "Byggnadens energianvändning vid normalt brukande och ett normalår"), this), "Label9",
                       240, 480, 2700, 600);
    what->setWordWrap(true);
    place(new QLabel(text(19032, "Typ av byggnad"), this), "Label8", 3120, 240, 2600, 240);
    type_ = place(new QComboBox(this), "BType", 3120, 480, 2600, 315);
    place(new QLabel(text(19033, "Variant av BEN"), this), "Label1", 5880, 240, 2000, 240);
    variant_ = place(new QComboBox(this), "BenVariant", 5880, 480, 1500, 315);

    flatsFrame_ = place(new QGroupBox(text(19034, "Antal lägenheter i byggnaden"), this), "AntalLägenheter_Frame", 240, 1200, 8400,
                        2400);
    const char* flatCaptions[6] = {"Nollor", "Ettor", "Tvåor", "Treor", "Fyror", "Femmor och lägenheter med fler rum"};
    // The index k is also the presenter's element number and the offset of the text: k = 5 uses
    // text 19040 and stands at 360 + 4 * 360 = 1800, inside the frame height of 2400. Element 0 at
    // 3000 is cut off by the frame.
    for (int k = 0; k <= 5; ++k) {
        // Element 0 lies below the frame's visible part.
        const int top = k == 0 ? 3000 : 360 + (k - 1) * 360;
        place(new QLabel(text(19035 + k, flatCaptions[k]), flatsFrame_), ("AntalLägenheter_Label_" + std::to_string(k)).c_str(), 240,
              top, 4000, 285);
        auto* box = place(new QLineEdit(flatsFrame_), ("AntalLägenheter_" + std::to_string(k)).c_str(), 4440, top, 1200,
                          285);
        flats_[static_cast<std::size_t>(k)] = box;
        connect(box, &QLineEdit::textEdited, this,
                [this, k](const QString& t) { p_->SetAntalLägenheter(k, t.toStdString()), render(); });
    }
    // Covers nearly the same place as the flats frame; render sets the visibility of each from the
    // view.
    areaFrame_ = place(new QGroupBox(text(19041, "Areafördelning [%]"), this), "Areafördelning_Frame", 240, 1080, 8400, 2400);
    for (int p = 0; p <= 4; ++p) {
        const int top = p == 0 ? 3000 : 360 + (p - 1) * 400;
        // Labels 1 to 4 start empty because their captions depend on the building type; render
        // fills them in.
        shareLabels_[static_cast<std::size_t>(p)] =
            place(new QLabel(p == 0 ? text(19042, "Noll") : QString(), areaFrame_), ("Areaandel_Label_" + std::to_string(p)).c_str(), 240,
                  top, 5000, 285);
        auto* box = place(new QLineEdit(areaFrame_), ("AreaAndel_" + std::to_string(p)).c_str(), 5400, top, 1200, 285);
        shares_[static_cast<std::size_t>(p)] = box;
        connect(box, &QLineEdit::textEdited, this,
                [this, p](const QString& t) { p_->SetAreaAndel(p, t.toStdString()), render(); });
    }
    place(new QLabel(text(19043, "I bostäder ska ett påslag på 4 kWh/m"), this), "RichTextBox1", 240, 3720, 8400, 600);
    show_ = place(new QPushButton(text(19044, "Visa nivåer för min byggnad"), this), "ShowBEN", 240, 4680, 2800, 420);
    ok_ = place(new QPushButton(text(19045, "Lägg in dessa värden i indata"), this), "ok", 3240, 4680, 2800, 420);
    cancel_ = place(new QPushButton(text(5020, "Avbryt"), this), "Cancel", 6240, 4680, 1400, 420);

    const BEN_OptionsView& v = p_->View();
    // The names are translated but keep the presenter's order, since SelectBType is given the
    // position in the list and not the name.
    for (const auto& t : v.BType) type_->addItem(Q(BuildingTypeInLanguage(t, texts)));
    for (const auto& t : v.BenVariant) variant_->addItem(Q(t));
    variant_->setCurrentIndex(v.BenVariantIndex);
    // The one place where the fields get their text from the view.
    for (std::size_t k = 0; k <= 5; ++k) flats_[k]->setText(Q(v.AntalLägenheter[k]));
    for (std::size_t p = 0; p <= 4; ++p) shares_[p]->setText(Q(v.AreaAndel[p]));
    connect(type_, &QComboBox::activated, this, [this](int i) { p_->SelectBType(i), render(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The summary pointer turns null by itself when the closed window is deleted, so the next
    // press builds a new one with the current values.
    connect(show_, &QPushButton::clicked, this, [this] {
        // Opened again while open, the summary comes forward with its old texts.
        if (!summary_) {
            summary_ = new BEN_Show(MakeBEN_Show(p_->Work(), area_, sign_, texts_), this);
            summary_->setAttribute(Qt::WA_DeleteOnClose);
        }
        summary_->show();
        summary_->raise();
    });
    // Sets what the code above left open: the selected type, the area captions and which frame is
    // visible.
    render();
}

BEN_Options::~BEN_Options() = default;

void BEN_Options::render() {
    const BEN_OptionsView& v = p_->View();
    {
        // Limited to this block, so the box emits signals again for the user's next choice.
        const QSignalBlocker block(type_);
        type_->setCurrentIndex(v.BTypeIndex);
    }
    flatsFrame_->setVisible(v.FlatsVisible);
    areaFrame_->setVisible(v.AreaVisible);
    // Starts at 1 because label 0 has a fixed caption from the constructor.
    for (std::size_t p = 1; p <= 4; ++p) shareLabels_[p]->setText(Q(BenUserPartInLanguage(v.AreaCaption[p], texts_)));
    // The label and field of the fourth part are switched together, for building types with fewer
    // parts.
    shareLabels_[4]->setVisible(v.FourthVisible);
    shares_[4]->setVisible(v.FourthVisible);
}

}  // namespace kd7
