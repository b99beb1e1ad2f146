/*
 * Runs the dialog that edits the horizon shading of the building or the solar collector. Editing
 * works on one shared copy, EditHorizon in the host's editing state: the constructor fills it from
 * the project, ok_Click copies it back, and the other ways out discard it. The dialog is also the
 * view through which ShadingFactor reads fields, writes texts and draws. EditMode decides whether
 * ok and Cancel concern one part or the whole window, and closing_ tells the close paths that the
 * copy is already dealt with.
 */
#include "climate/gui/HorizontalShading.h"

#include "climate/HorizonEditorAids.h"
#include "climate/ShadingFactor.h"
#include "climate/gui/AngleHelpPanel.h"
#include "platform/AtomicFile.h"
#include "platform/ErrorReport.h"
#include "platform/gui/QtDrawingSurface.h"
#include "base/FormatPattern.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"
#include "platform/gui/FormLanguageTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kd7 {

namespace {

// The length comes from the view, so the text needs no terminating null. The bytes are read as
// UTF-8, which the Swedish letters depend on.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A control with its design caption and the text number that translates it.
template <typename W>
W* Tagged(W* w, const char* objectName, int textNumber) {
    w->setObjectName(objectName);
    // A text number of 0 means no Tag property at all; Check1 is made that way.
    if (textNumber > 0) w->setProperty("Tag", QString::number(textNumber));
    return w;
}

// Builds the numbered object names, for example "Im" and 2 give "Im_2".
QString Indexed(const char* name, int i) { return QString("%1_%2").arg(name).arg(i); }

constexpr const char* kFileFilter = "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*";
// Only the start of the question; load_Click appends the rest of the sentence.
constexpr const char* kLosesData = "De data som är inlagda i den avanserade horisonten kommer att försvinna";

// Clicks on a picture open the compass.
class ClickablePicture : public QLabel {
public:
    using QLabel::QLabel;
    // May stay empty, in which case a click does nothing. It is set after construction, once the
    // panel it opens exists.
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (clicked) clicked();
    }
};

}  // namespace

HorizontalShading::HorizontalShading(HorizonHost& host, int horizonKind, QWidget* parent)
    : QDialog(parent), HorizonKind(horizonKind), host_(host) {
    // build has to run before PanelDialogs is made, because actvate_ is created there and
    // dereferenced on the next line.
    build();
    dialogs_ = std::make_unique<PanelDialogs>(host_.dialogs(), *actvate_);

    // Form_Load
    actvate_->move(0, 0);
    angleHelp_->move(0, 0);
    // The copy belongs to the host and not to this dialog, so it is blanked before the project's
    // horizon is copied in. Two of these dialogs open on one host would edit the same object.
    ShadingFactor& edit = editHorizon();
    edit = ShadingFactor();
    KD7module& p = host_.project();
    // HorizonKind should be 1 for the building or 2 for the collector. This test takes any value
    // but 2 as the building, while Detalj_Click takes any value but 1 as the collector.
    if (HorizonKind == 2) {
        edit.CopyOf(p.envelope.CollectorHorizon);
        edit.HorizonName = "Horisont för solfångare";
    } else {
        edit.CopyOf(p.envelope.BuildingHorizon);
        edit.HorizonName = "Horisont för byggnad";
    }
    EditMode = 0;
    // The simple and the detailed horizon windows replace each other; Detalj_Click makes the
    // switch the other way.
    host_.closeSimpleHorizon();
    del_->hide();
    change_->hide();
    showHorizon();
    // The texts are applied last, when every tagged control has been built.
    if (const TextTable* texts = host_.language()) SetFormLanguageTexts(*this, *texts);
}

HorizontalShading::~HorizontalShading() = default;

// Fetched from the host at each use. The reference points at the shared copy itself, so assigning
// a blank ShadingFactor through it discards the edits.
ShadingFactor& HorizontalShading::editHorizon() { return host_.editing().EditHorizon; }

// Creates all controls in code, with object names, Tag numbers and signal connections. Widgets are
// owned by their Qt parents, and the member pointers only refer to them. No horizon data is read
// here; showHorizon fills the controls afterwards.
void HorizontalShading::build() {
    setObjectName("HorizontalShading");
    setProperty("Tag", "7700");
    setWindowTitle("Horisontavskuggning");
    auto* main = new QVBoxLayout(this);

    // Parts, the point editor and its preview.
    auto* top = new QHBoxLayout;
    main->addLayout(top);
    // partsArea_ and hide2_ share this row and take turns: manual mode shows the empty frame in
    // place of the part controls. diagramArea_ and hide3_ do the same on the first tab page.
    partsArea_ = new QFrame(this);
    partsArea_->setObjectName("PartsArea");
    top->addWidget(partsArea_, 1);
    hide2_ = new QFrame(this);
    hide2_->setObjectName("Hide2");
    hide2_->setFrameShape(QFrame::Box);
    top->addWidget(hide2_, 1);
    auto* parts = new QGridLayout(partsArea_);
    pointList_ = new QListWidget(partsArea_);
    pointList_->setObjectName("PointList");
    parts->addWidget(pointList_, 0, 0, 4, 1);
    add_ = Tagged(new QPushButton("Lägg till", partsArea_), "Add", 7701);
    change_ = Tagged(new QPushButton("Ändra", partsArea_), "Change", 7702);
    del_ = Tagged(new QPushButton("Ta bort", partsArea_), "Del", 7703);
    parts->addWidget(add_, 0, 1);
    parts->addWidget(change_, 1, 1);
    parts->addWidget(del_, 2, 1);

    punktEditor_ = new QFrame(partsArea_);
    punktEditor_->setObjectName("PunktEditor");
    punktEditor_->setFrameShape(QFrame::Box);
    auto* pe = new QGridLayout(punktEditor_);
    descript_ = new QLabel(punktEditor_);
    descript_->setObjectName("PunktEditor_descript");
    pe->addWidget(descript_, 0, 0, 1, 3);
    names_ = new QLineEdit(punktEditor_);
    names_->setObjectName("names");
    pe->addWidget(names_, 1, 0, 1, 3);
    struct Header {
        const char* text;
        int number;
    };
    // The last argument of the header helper is an index into this table, while the object name
    // takes the running count h. The two "Täthet" headings both use entry 5 but are named
    // PunktEditor_Header_4 and PunktEditor_Header_6.
    const Header headers[] = {{"Start", 7704}, {"Stopp", 7705}, {"Riktning", 7706},
                              {"Övre vinkel", 7707}, {"Lägre vinkel", 7708}, {"Täthet", 7709}};
    int h = 0;
    auto header = [&](int row, int col, int which) {
        auto* l = new QLabel(QString::fromUtf8(headers[which].text), punktEditor_);
        l->setObjectName(Indexed("PunktEditor_Header", h++));
        l->setProperty("Tag", QString::number(headers[which].number));
        pe->addWidget(l, row, col);
    };
    header(2, 1, 0);
    header(2, 2, 1);
    // Rows: direction, upper angle, its density, lower angle, its density.
    const int rows[5][3] = {{2, 0, 1}, {3, 2, 3}, {5, 10, 11}, {4, 4, 5}, {5, 6, 7}};
    for (int r = 0; r < 5; ++r) {
        header(3 + r, 0, rows[r][0]);
        for (int c = 0; c < 2; ++c) {
            const int k = rows[r][1 + c];
            auto* e = new QLineEdit(punktEditor_);
            e->setObjectName(Indexed("PunktEditor_Value", k));
            values_[k] = e;
            pe->addWidget(e, 3 + r, 1 + c);
            // textChanged also reacts to setText, so the preview follows when the program fills
            // the editor. The handler draws on im_, so no value field may be given a text before
            // the three pictures below exist.
            connect(e, &QLineEdit::textChanged, this, [this] { PunktEditor_Value_Change(); });
        }
    }
    parts->addWidget(punktEditor_, 4, 0, 1, 2);
    auto* previews = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        im_[i] = new PictureBox(90, 90, partsArea_);
        im_[i]->setObjectName(Indexed("Im", i));
        previews->addWidget(im_[i]);
    }
    parts->addLayout(previews, 5, 0, 1, 2);

    // The general horizon: part 0's values, shown only.
    auto* general = new QGridLayout;
    general->addWidget(Tagged(new QLabel("Vinkel", partsArea_), "GeneralAngle_Label", 7712), 0, 1);
    general->addWidget(Tagged(new QLabel("Opalitet", partsArea_), "GeneralOpac_Label", 7713), 0, 2);
    general->addWidget(Tagged(new QLabel("Reflektion", partsArea_), "GeneralRefl_Label", 7714), 0, 3);
    general->addWidget(Tagged(new QLabel("Horizontavskärmning", partsArea_), "GeneralTop_Label", 7710), 1, 0);
    general->addWidget(Tagged(new QLabel("Undervinkel", partsArea_), "GeneralBottom_Label", 7711), 2, 0);
    // gav_ covers angle, opacity and reflection of the upper row as 0 to 2, and opacity and
    // reflection of the lower row as 3 and 4. The lower angle has its own field, glv_.
    for (int i = 0; i < 5; ++i) {
        gav_[i] = new QLineEdit(partsArea_);
        gav_[i]->setObjectName(Indexed("GAV", i));
    }
    glv_ = new QLineEdit(partsArea_);
    glv_->setObjectName("GLV_0");
    general->addWidget(gav_[0], 1, 1);
    general->addWidget(gav_[1], 1, 2);
    general->addWidget(gav_[2], 1, 3);
    general->addWidget(glv_, 2, 1);
    general->addWidget(gav_[3], 2, 2);
    general->addWidget(gav_[4], 2, 3);
    parts->addLayout(general, 6, 0, 1, 2);

    // The help buttons.
    auto* help = new QHBoxLayout;
    // Nine buttons, matching the range 0 to 8 that Questionmark_Click accepts. The index is
    // captured by value, so each button keeps its own number.
    for (int i = 0; i < 9; ++i) {
        question_[i] = new QPushButton("?", partsArea_);
        question_[i]->setObjectName(Indexed("Questionmark", i));
        question_[i]->setFixedWidth(24);
        help->addWidget(question_[i]);
        connect(question_[i], &QPushButton::clicked, this, [this, i] { Questionmark_Click(i); });
    }
    parts->addLayout(help, 7, 0, 1, 2);

    // Diagram and factor table on the tab pages.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    main->addWidget(tabs_);
    // Made without a parent; addTab hands the page to the tab widget, which then owns it.
    auto* page1 = new QWidget;
    auto* page1Layout = new QHBoxLayout(page1);
    diagramArea_ = new QFrame(page1);
    diagramArea_->setObjectName("DiagramArea");
    hide3_ = new QFrame(page1);
    hide3_->setObjectName("Hide3");
    hide3_->setFrameShape(QFrame::Box);
    page1Layout->addWidget(diagramArea_, 1);
    page1Layout->addWidget(hide3_, 1);
    auto* d = new QVBoxLayout(diagramArea_);
    drw_ = new PictureBox(570, 180, diagramArea_);
    drw_->setObjectName("DRW");
    d->addWidget(drw_);
    auto* small = new QGridLayout;
    d->addLayout(small);
    for (int k = 0; k < 10; ++k) {
        result_[k] = new PictureBox(96, 96, diagramArea_);
        result_[k]->setObjectName(Indexed("Result", k));
        // The two labels lie directly on the picture and in no layout, because setResultLabel
        // moves them to a height that depends on the result.
        somV_[k] = new QLabel(result_[k]);
        somV_[k]->setObjectName(Indexed("SomV", k));
        vinV_[k] = new QLabel(result_[k]);
        vinV_[k]->setObjectName(Indexed("VinV", k));
        // Ten pictures in two rows of five: picture 7 lands in row 1, column 2.
        small->addWidget(result_[k], k / 5, k % 5);
    }
    tabs_->addTab(page1, "Horisont");

    auto* page2 = new QWidget;
    auto* table = new QGridLayout(page2);
    table->addWidget(Tagged(new QLabel("Fasadriktning", page2), "Fasadriktning_Label", 7745), 0, 0);
    // The column order is relied on elsewhere: PutToTheProgram_Click picks the diffuse and direct
    // factors for winter and summer by these positions, counted from 1. Moving a heading here
    // means changing the numbers there.
    const Header columns[] = {{"Diffusinstrålning vintertid", 7741},
                              {"Direktinstrålning vintertid", 7742},
                              {"Diffusinstrålning sommartid", 7743},
                              {"Direktinstrålning sommartid", 7744}};
    // The row number is the direction index used in shFak_ and in the building's shade factor
    // arrays, so this order must stay in step with them.
    const Header directions[] = {{"Horisontell yta", 7736}, {"Söderfasad", 7737}, {"Österfasad", 7738},
                                 {"Västerfasad", 7739}, {"Norrfasad", 7740}};
    for (int c = 0; c < 4; ++c) {
        auto* l = new QLabel(QString::fromUtf8(columns[c].text), page2);
        l->setObjectName(Indexed("ShFakHeader", c + 1));
        l->setProperty("Tag", QString::number(columns[c].number));
        table->addWidget(l, 0, 1 + c);
    }
    for (int j = 0; j < 5; ++j) {
        auto* l = new QLabel(QString::fromUtf8(directions[j].text), page2);
        l->setObjectName(Indexed("ShFakRow", j));
        l->setProperty("Tag", QString::number(directions[j].number));
        table->addWidget(l, 1 + j, 0);
        for (int c = 0; c < 4; ++c) {
            auto* e = new QLineEdit(page2);
            // Object names count the column from 1 and the array from 0: ShFak2_3 is shFak_[1][3],
            // the direct winter factor of the west facade.
            e->setObjectName(Indexed(("ShFak" + std::to_string(c + 1)).c_str(), j));
            shFak_[c][j] = e;
            table->addWidget(e, 1 + j, 1 + c);
            // Typing a factor switches the manual mode on.
            connect(e, &QLineEdit::textEdited, this, [this, c] {
                // This runs for typing only. When setFactorText writes a result, textEdited is
                // silent, so a calculation does not turn manual mode on by itself.
                FocusField = "ShFak" + std::to_string(c + 1);
                if (!manual_->isChecked()) {
                    // setChecked does not emit clicked, so Manual_Click is called by hand to store
                    // the flag and swap the areas.
                    manual_->setChecked(true);
                    Manual_Click();
                }
            });
        }
        auto* put = new QPushButton("Lägg in värdena i KD7", page2);
        put->setObjectName(Indexed("PutToTheProgram", j));
        put->setProperty("Tag", "7715");
        table->addWidget(put, 1 + j, 5);
        connect(put, &QPushButton::clicked, this, [this, j] { PutToTheProgram_Click(j); });
    }
    manual_ = Tagged(new QCheckBox("Manuell inmatning av solfaktorer", page2), "Manual", 7716);
    table->addWidget(manual_, 6, 0, 1, 3);
    connect(manual_, &QCheckBox::clicked, this, [this] { Manual_Click(); });
    manualMode_ = new QFrame(page2);
    manualMode_->setObjectName("ManualMode");
    auto* mm = new QHBoxLayout(manualMode_);
    mm->addWidget(Tagged(new QLabel("Manuellt läge", manualMode_), "ManualMode_Label", 7720));
    manualMode_->hide();
    table->addWidget(manualMode_, 6, 3, 1, 2);
    tabs_->addTab(page2, "Solfaktorer");

    // Calculation and window buttons.
    auto* calc = new QHBoxLayout;
    main->addLayout(calc);
    simulate_ = Tagged(new QPushButton("Beräkna", this), "Simulate", 7717);
    coarse_ = Tagged(new QCheckBox("Hogu", this), "Coarse", 7718);
    highDef_ = Tagged(new QCheckBox("Högupplöst beräkning", this), "HighDef", 7719);
    check1_ = Tagged(new QCheckBox("Check1", this), "Check1", 0);
    calc->addWidget(simulate_);
    calc->addWidget(coarse_);
    calc->addWidget(highDef_);
    calc->addWidget(check1_);
    // West comes before east here, while the factor table has east before west. The button index
    // can therefore not be used as a row number of that table.
    const Header dirs[] = {{"Horizontel", 7722}, {"Söder", 7723}, {"Väster", 7724}, {"Öster", 7725}, {"Norr", 7726}};
    for (int i = 0; i < 5; ++i) {
        dirSt_[i] = new QRadioButton(QString::fromUtf8(dirs[i].text), this);
        dirSt_[i]->setObjectName(Indexed("DirSt", i));
        dirSt_[i]->setProperty("Tag", QString::number(dirs[i].number));
        calc->addWidget(dirSt_[i]);
        connect(dirSt_[i], &QRadioButton::clicked, this, [this, i] { DirSt_Click(i); });
    }
    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    auto* load = Tagged(new QPushButton("Hämta data från fil", this), "load", 7727);
    auto* save = Tagged(new QPushButton("Spara data på fil", this), "Save", 7728);
    auto* detalj = Tagged(new QPushButton("Använd enförenklad horisont", this), "Detalj", 7729);
    auto* print = Tagged(new QPushButton("Skriv ut", this), "Print", 7730);
    print->setEnabled(false);  // the printout comes with the print engine
    auto* command1 = Tagged(new QPushButton("Hjälp för Höjdvinklar", this), "Command1", 7735);
    auto* image3 = new ClickablePicture(this);
    image3->setObjectName("Image3");
    image3->setText("N\nW + E\nS");
    image3->setAlignment(Qt::AlignCenter);
    image3->setFrameShape(QFrame::Box);
    auto* ok = Tagged(new QPushButton("ok", this), "ok", 7731);
    auto* cancel = Tagged(new QPushButton("avbryt", this), "Cancel", 7732);
    // The element type is spelled out because the pointers are of different widget classes and no
    // common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{load, save, detalj, print, command1, image3, ok, cancel})
        buttons->addWidget(w);
    // Push buttons in a QDialog are auto-default unless told otherwise. Turning it off keeps Enter
    // in an edit field from picking ok or avbryt as the dialog's default button.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);

    // Panels over the window, hidden until used.
    actvate_ = new ProgressPanel(RunV, this);
    angleHelp_ = new AngleHelpPanel(host_.numericInput(), this);
    questionFrame_ = new QFrame(this);
    questionFrame_->setObjectName("QuestionAnserFrame");
    questionFrame_->setFrameShape(QFrame::Box);
    questionFrame_->setAutoFillBackground(true);
    questionFrame_->setFixedWidth(300);
    auto* qf = new QVBoxLayout(questionFrame_);
    questionAnser_ = new QLabel(questionFrame_);
    questionAnser_->setObjectName("QuestionAnser");
    questionAnser_->setWordWrap(true);
    i1_ = new QLabel("Lägg till", questionFrame_);
    i1_->setObjectName("i1");
    i2_ = new QLabel("Ändra / Ta bort", questionFrame_);
    i2_->setObjectName("I2");
    auto* qCancel = Tagged(new QPushButton("Avbryt", questionFrame_), "QuestionAnserCancel", 7734);
    qf->addWidget(questionAnser_);
    qf->addWidget(i1_);
    qf->addWidget(i2_);
    qf->addWidget(qCancel);
    questionFrame_->hide();
    i1_->hide();
    i2_->hide();
    pcPic_ = new QFrame(this);
    pcPic_->setObjectName("PcPic");
    pcPic_->setFrameShape(QFrame::Box);
    pcPic_->setAutoFillBackground(true);
    auto* pcl = new QGridLayout(pcPic_);
    pcl->addWidget(Tagged(new QLabel("NORR", pcPic_), "PcNorth", 7746), 0, 1, Qt::AlignCenter);
    pcl->addWidget(Tagged(new QLabel("V Ä S T E R", pcPic_), "PcWest", 7749), 1, 0, Qt::AlignCenter);
    pcl->addWidget(Tagged(new QLabel("Ö S T E R", pcPic_), "PcEast", 7748), 1, 2, Qt::AlignCenter);
    pcl->addWidget(Tagged(new QLabel("SÖDER", pcPic_), "PcSouth", 7747), 2, 1, Qt::AlignCenter);
    auto* pc = new QPushButton("ok", pcPic_);
    pc->setObjectName("pc");
    pcl->addWidget(pc, 3, 1);
    pcPic_->hide();

    connect(add_, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(change_, &QPushButton::clicked, this, [this] { Change_Click(); });
    connect(del_, &QPushButton::clicked, this, [this] { Del_Click(); });
    connect(pointList_, &QListWidget::itemClicked, this, [this] { PointList_Click(); });
    connect(pointList_, &QListWidget::itemDoubleClicked, this, [this] { PointList_DblClick(); });
    connect(simulate_, &QPushButton::clicked, this, [this] { Simulate_Click(); });
    connect(check1_, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(load, &QPushButton::clicked, this, [this] { load_Click(); });
    connect(save, &QPushButton::clicked, this, [this] { Save_Click(); });
    connect(detalj, &QPushButton::clicked, this, [this] { Detalj_Click(); });
    connect(command1, &QPushButton::clicked, this, [this] {
        angleHelp_->raise();
        angleHelp_->show();
    });
    image3->clicked = [this] {
        pcPic_->move(0, 0);
        pcPic_->raise();
        pcPic_->show();
    };
    connect(pc, &QPushButton::clicked, pcPic_, &QWidget::hide);
    connect(qCancel, &QPushButton::clicked, this, [this] { QuestionAnserCancel_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // The point editor stays hidden until a part is added, changed or about to be removed.
    punktEditor_->hide();
}

// Steps 6 to 9 of the opening, also after a file was read.
void HorizontalShading::showHorizon() {
    // Brings the whole window in line with the working copy: part list, general horizon, manual
    // state and diagram. The constructor and load_Click both end up here, so a newly shown field
    // that depends on the horizon should be filled here to cover both.
    ShadingFactor& edit = editHorizon();
    const char sign = decimalSign();
    // A thin adapter that lets WriteParts fill the Qt list without knowing about Qt. It lives only
    // for the call and does not own the widget.
    struct List : PartListView {
        QListWidget* w;
        void clear() override { w->clear(); }
        void addItem(std::string_view t) override { w->addItem(Q(t)); }
    } list;
    list.w = pointList_;
    edit.WriteParts(*this, list, sign);
    // Part 0 is the general horizon. If there is none, the general fields keep the text they had.
    if (const ShadingFactorData* base = edit.Part(0)) {
        gav_[0]->setText(Q(GeneralText(base->TopAngleLow, sign)));
        glv_->setText(Q(GeneralText(base->BottomAngleLow, sign)));
        gav_[1]->setText(Q(GeneralText(base->OpacTopAngleLow, sign)));
        gav_[3]->setText(Q(GeneralText(base->OpacBottomAngleLow, sign)));
    }
    // Setting the check box from code does not emit clicked, so Manual_Click does not run and the
    // visibility is set in the lines that follow. The two places must switch the same five
    // widgets.
    manual_->setChecked(edit.ManualFactors == 1);
    const bool manual = edit.ManualFactors == 1;
    hide2_->setVisible(manual);
    hide3_->setVisible(manual);
    partsArea_->setVisible(!manual);
    diagramArea_->setVisible(!manual);
    simulate_->setVisible(!manual);
    edit.Zero_(*this, coarse(), *dialogs_);
    edit.DRAW_(*this, coarse());
}

std::int16_t HorizontalShading::coarse() const { return coarse_->isChecked() ? 1 : 0; }
char HorizontalShading::decimalSign() const {
    // Only the first character of the setting counts, and an empty setting gives a point.
    const std::string& s = host_.numericInput().decimalSign;
    return s.empty() ? '.' : s[0];
}
double HorizontalShading::number(std::string_view text) const { return ShadingFactor::NumValue(text); }

// --- HorizonWindow ---------------------------------------------------------------

bool HorizontalShading::manualChecked() const { return manual_->isChecked(); }
void HorizontalShading::setManualModeVisible(bool visible) { manualMode_->setVisible(visible); }
void HorizontalShading::setBusy(bool busy) {
    // Qt keeps override cursors on a stack, so each call with true needs one with false after it;
    // a missed one leaves the wait cursor on for the whole application.
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void HorizontalShading::drawDiagram(ShadingFactor& horizon, std::int16_t coarseFlag) {
    // The drawing goes to the surfaces returned by diagram() and result(); the refresh calls
    // afterwards bring the finished pictures to the screen.
    HorizonDiagram::DRAW_(horizon, *this, coarseFlag, *dialogs_);
    drw_->refresh();
    for (PictureBox* r : result_) r->refresh();
}

DrawingSurface& HorizontalShading::diagram() { return drw_->surface(); }
// There is no range check here, unlike in factorText: k must be 0 to 9.
DrawingSurface& HorizontalShading::result(int k) { return result_[k]->surface(); }

void HorizontalShading::setResultLabel(int k, bool summer, std::string_view caption, double top) {
    // Summer captions go to vinV_ at the right edge and the others to somV_ at the left, so the
    // two do not start from the same side of the picture.
    QLabel* l = summer ? vinV_[k] : somV_[k];
    l->setText(Q(caption));
    // The label has to be resized to its new text first, since its width decides the right-aligned
    // position below.
    l->adjustSize();
    const PictureBox* r = result_[k];
    // Maps a vertical scale from 110 at the upper edge to -10 at the lower edge onto pixels. In a
    // picture 96 high, top 50 gives 60 / 120 * 96 = 48, the middle, and top 80 gives 24.
    const int y = static_cast<int>((110 - top) / 120 * r->height());
    l->move(summer ? r->width() - l->width() - 2 : 2, y);
}

// --- PointEditorView ---------------------------------------------------------------

std::string HorizontalShading::namesText() const { return names_->text().toStdString(); }
void HorizontalShading::setNamesText(std::string_view text) { names_->setText(Q(text)); }
void HorizontalShading::setNamesEnabled(bool enabled) { names_->setEnabled(enabled); }
void HorizontalShading::setDescriptCaption(std::string_view text) { descript_->setText(Q(text)); }
void HorizontalShading::setDescriptVisible(bool visible) { descript_->setVisible(visible); }
std::string HorizontalShading::valueText(int index) const {
    // A number without a field reads as empty text, and the two setters below ignore it, so
    // callers may run through the numbers without knowing which fields exist.
    auto it = values_.find(index);
    return it == values_.end() ? std::string() : it->second->text().toStdString();
}
void HorizontalShading::setValueText(int index, std::string_view text) {
    if (auto it = values_.find(index); it != values_.end()) it->second->setText(Q(text));
}
void HorizontalShading::setValueEnabled(int index, bool enabled) {
    if (auto it = values_.find(index); it != values_.end()) it->second->setEnabled(enabled);
}
void HorizontalShading::setEditorVisible(bool visible) { punktEditor_->setVisible(visible); }

// --- FactorTableView ---------------------------------------------------------------

std::string HorizontalShading::factorText(int column, int direction) const {
    // Columns count from 1 and directions from 0. Outside the table a read gives empty text and a
    // write does nothing.
    if (column < 1 || column > 4 || direction < 0 || direction > 4) return {};
    return shFak_[column - 1][direction]->text().toStdString();
}
void HorizontalShading::setFactorText(int column, int direction, std::string_view text) {
    if (column < 1 || column > 4 || direction < 0 || direction > 4) return;
    shFak_[column - 1][direction]->setText(Q(text));
}

// --- Handlers ------------------------------------------------------------------------

void HorizontalShading::Add_Click() {
    tabs_->setCurrentIndex(0);
    // EditMode holds what the next ok will do: 1 adds a part, 2 deletes one, 3 changes one, and 0
    // means no part is being edited, so ok concerns the whole window.
    EditMode = 1;
    names_->setText(Q(host_.languageText(7596)));
    names_->setEnabled(true);
    // The heading shows the number of the part being added.
    descript_->setText(Q(host_.languageText(7595) + " " + std::to_string(editHorizon().NrOfPart() + 1)));
    // Values 0 to 3 are start and stop of the direction and of the upper angle. Each text that
    // really changes also redraws the preview.
    for (int i = 0; i <= 3; ++i) {
        values_[i]->setText("0");
        values_[i]->setEnabled(true);
    }
    punktEditor_->show();
}

void HorizontalShading::Change_Click() {
    tabs_->setCurrentIndex(0);
    // currentRow is -1 when nothing is selected, which becomes part 0 here. List rows and part
    // numbers are the same, so row 2 is part 2.
    const int row = std::max(0, pointList_->currentRow());
    editHorizon().WritePart(*this, row, "Ändra värden för del nr " + std::to_string(row), decimalSign());
    EditMode = 3;
}

void HorizontalShading::Del_Click() {
    // The number is kept in SelectedPart because the deletion waits for ok_Click. Until then the
    // part is only shown in the editor for confirmation, and Cancel leaves it in place.
    SelectedPart = std::max(0, pointList_->currentRow());
    editHorizon().WritePart(*this, SelectedPart, "Ta bort värden för del nr " + std::to_string(SelectedPart),
                            decimalSign());
    EditMode = 2;
}

void HorizontalShading::PointList_Click() {
    change_->show();
    // Row 0 is the general horizon, so a click on it offers a change but no removal.
    del_->setVisible(pointList_->currentRow() > 0);
}

void HorizontalShading::PointList_DblClick() {
    change_->show();
    del_->show();
}

// Has two roles. During a part edit it applies that edit to the working copy, recalculates and
// keeps the window open; with EditMode 0 it copies the working copy to the project and closes.
void HorizontalShading::ok_Click() {
    ShadingFactor& edit = editHorizon();
    auto reader = [this](std::string_view t) { return number(t); };
    switch (EditMode) {
        case 1:
        case 2:
        case 3: {
            // A touched part makes the horizon active and the earlier results out of date.
            // Calculated is set again by Simulate_Click further down, once the new diagram is
            // drawn.
            edit.HorizonActive = 1;
            edit.Calculated = 0;
            if (EditMode == 1) edit.AddPart(*this, reader);
            else if (EditMode == 2) edit.DelPart(SelectedPart);
            else if (pointList_->currentRow() >= 0) edit.ReadPart(*this, pointList_->currentRow(), reader);
            del_->hide();
            change_->hide();
            struct List : PartListView {
                QListWidget* w;
                void clear() override { w->clear(); }
                void addItem(std::string_view t) override { w->addItem(Q(t)); }
            } list;
            list.w = pointList_;
            edit.WriteParts(*this, list, decimalSign());
            punktEditor_->hide();
            Simulate_Click();
            // EditMode is still 1, 2 or 3 here, so this call only ends the part edit and sets the
            // mode to 0. Were the mode cleared before it, the same call would discard the working
            // copy and close the window.
            Cancel_Click();
            return;
        }
        case 0: break;
        default:
            // An unknown mode is reported and then reset to 0 by Cancel_Click, with the window
            // left open.
            host_.dialogs().message("Error OkMode=" + std::to_string(EditMode));
            Cancel_Click();
            return;
    }

    // Reached with EditMode 0 only. Cancel returns to the window with nothing stored, yes
    // calculates first, and no goes on to store the horizon uncalculated.
    if (edit.Calculated == 0) {
        const int answer = host_.dialogs().ask("Dina ändringar är inte beräknade. Vill du beräkna?", "Beräkning",
                                               Buttons::YesNoCancel, AnswerYes);
        if (answer == AnswerCancel) return;
        if (answer == AnswerYes) {
            edit.Draw(*this, coarse(), host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
            edit.Calculated = 1;
        }
    }
    KD7module& p = host_.project();
    if (HorizonKind == 2) {
        // The copy to the project must come before the working copy is blanked at the end, since
        // edit refers to that very object.
        p.envelope.CollectorHorizon.CopyOf(edit);
        p.envelope.CollectorHorizon.ManualFactors = manual_->isChecked() ? 1 : 0;
        // SetFactor gets the dialog as its view of the factor table, so it has to run while the
        // fields still hold their values.
        p.envelope.CollectorHorizon.SetFactor(*this);
        // The step is skipped when the host has no class shares to give.
        if (auto shares = host_.yearPartOfClasses()) {
            Guarded(host_.dialogs(), "Error in Class:HorizontalShading,Proc:ok_Click", [&] {
                p.envelope.CollectorHorizon.TempDistrube_SFT(shares->first, shares->second);
            });
        }
        closeWindow();
        host_.collectorHorizonChanged();
        editHorizon() = ShadingFactor();
        return;
    }
    p.envelope.BuildingHorizon.CopyOf(edit);
    p.envelope.BuildingHorizon.ManualFactors = manual_->isChecked() ? 1 : 0;
    if (p.envelope.BuildingHorizon.HorizonActive == 1) host_.showHorizonDelete();
    // closeWindow sets closing_, so the close and reject handlers do not treat this as a cancel.
    // The host is told about the change after that, under the wait cursor.
    closeWindow();
    setBusy(true);
    host_.inputChanged("Horizontalshading 1");
    editHorizon() = ShadingFactor();
    setBusy(false);
}

// Works in two stages. During a part edit it leaves the editor, restores the list from the working
// copy and stays open; with EditMode 0 it discards the working copy and closes. Leaving in the
// middle of an edit thus takes two presses.
void HorizontalShading::Cancel_Click() {
    if (EditMode != 0) {
        del_->hide();
        change_->hide();
        struct List : PartListView {
            QListWidget* w;
            void clear() override { w->clear(); }
            void addItem(std::string_view t) override { w->addItem(Q(t)); }
        } list;
        list.w = pointList_;
        editHorizon().WriteParts(*this, list, decimalSign());
        punktEditor_->hide();
        EditMode = 0;
        return;
    }
    editHorizon() = ShadingFactor();
    closeWindow();
}

void HorizontalShading::Manual_Click() {
    ShadingFactor& edit = editHorizon();
    // The flag goes to the working copy at once, so showHorizon and the other readers see the same
    // state as the check box.
    edit.ManualFactors = manual_->isChecked() ? 1 : 0;
    const bool manual = edit.ManualFactors == 1;
    hide2_->setVisible(manual);
    hide3_->setVisible(manual);
    partsArea_->setVisible(!manual);
    diagramArea_->setVisible(!manual);
    simulate_->setVisible(!manual);
}

// Writes one table row straight into the project's building data and not into the working copy, so
// a later Cancel does not take it back.
void HorizontalShading::PutToTheProgram_Click(int i) {
    if (i < 0 || i > 4) return;
    // Row i is direction i: 0 the horizontal surface (the roof windows),
    // 1 to 4 the facades south, east, west and north.
    KD7module& p = host_.project();
    const NumericInputContext& ctx = host_.numericInput();
    auto value = [&](int column) {
        std::string t = shFak_[column - 1][i]->text().toStdString();
        // These fields are parsed with the host's numeric input settings, whereas number(), used
        // for the point editor, passes none.
        return static_cast<float>(Global::NumValue(t, ctx));
    };
    // The second index is the season, 0 for winter and 1 for summer. Direct factors come from
    // columns 2 and 4 and diffuse ones from columns 1 and 3, as laid out in build.
    p.building.Bv_ShadeFaktorDir(i, 0) = value(2);
    p.building.Bv_ShadeFaktorDir(i, 1) = value(4);
    p.building.Bv_ShadeFaktorDiff(i, 0) = value(1);
    p.building.Bv_ShadeFaktorDiff(i, 1) = value(3);
    p.building.Bv_ShadeOnTemp(i, 0) = 0;
    p.building.Bv_ShadeOnTemp(i, 1) = 20;
}

void HorizontalShading::Simulate_Click() {
    ShadingFactor& edit = editHorizon();
    // Draw and DRAW_ are two different methods that differ only in case: Draw also takes the
    // latitude and the dialogs. Calculated is set after both, so ok_Click does not ask about a
    // calculation again.
    edit.Draw(*this, coarse(), host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
    edit.DRAW_(*this, coarse());
    edit.Calculated = 1;
}

// Every direction button leads to the same redraw; the index is not used.
void HorizontalShading::DirSt_Click(int) { Update(); }

void HorizontalShading::Update() {
    editHorizon().Draw(*this, coarse(), host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
}

void HorizontalShading::Detalj_Click() {
    if (!host_.dialogs().yes("De data som är inlagda i den avanserade horisonten kommer att försvinna vid "
                             "övergång till förenklad horisont. Vill du forsätta?",
                             "Förenklad", false))
        return;
    KD7module& p = host_.project();
    // The project's horizon is reset directly, not through the working copy, so the change holds
    // as soon as the question is answered with yes.
    ShadingFactor& target = HorizonKind == 1 ? p.envelope.BuildingHorizon : p.envelope.CollectorHorizon;
    target.reset(host_.languageText(7594));
    target.HorizonType = 1;
    editHorizon() = ShadingFactor();
    // Set before hiding, so that no close path runs the cancel logic while the simple window is
    // being opened.
    closing_ = true;
    hide();
    // The new window gets this dialog's parent as its own, because this dialog is about to close.
    host_.openSimpleHorizon(HorizonKind, parentWidget());
    closeWindow();
}

// The horizon file dialog of both Load and Save; the folder chosen is kept.
std::optional<std::filesystem::path> HorizontalShading::chooseHorizonFile(FileChoice::Mode mode) {
    FileChoice choice;
    choice.mode = mode;
    choice.title = "Hämta horisont";
    choice.filter = kFileFilter;
    choice.folder = host_.horizonFolder();
    choice.suggestedName = "*.txt";
    auto file = host_.dialogs().chooseFile(choice);
    // The folder is remembered only when a file was chosen; a cancelled dialog gives an empty
    // result and leaves it as it was.
    if (file) host_.rememberFolder(*file);
    return file;
}

void HorizontalShading::load_Click() {
    if (!host_.dialogs().yes(std::string(kLosesData) + " när data läses från fil. Vill du forsätta?", "Förenklad",
                             false))
        return;
    auto file = chooseHorizonFile(FileChoice::Mode::Open);
    if (!file) return;
    // Reading runs inside Guarded, and a false result ends the handler before the list and diagram
    // are redrawn.
    const bool read = Guarded(host_.dialogs(), "Error in Class:HorizontalShading,Proc:load_Click", [&] {
        const Bytes bytes = ReadFileBytes(*file);
        BinaryReader reader(bytes);
        editHorizon().load(reader);
    });
    if (!read) return;
    del_->hide();
    // The file replaces the whole horizon, parts and manual flag included, so the complete view is
    // rebuilt and not just the list.
    showHorizon();
}

void HorizontalShading::Save_Click() {
    auto file = chooseHorizonFile(FileChoice::Mode::Save);
    if (!file) return;
    Guarded(host_.dialogs(), "Error in Class:HorizontalShading,Proc:Save_Click", [&] {
        // The horizon is written to memory first and the file is touched only after that has
        // succeeded, so a failure in Save leaves an existing file as it was.
        BinaryWriter writer;
        editHorizon().Save(writer);
        WriteFileAtomic(*file, writer.data());
    });
}

// On is stored as -1 here, while ManualFactors uses 1. Compare with 0 or -1, not with 1.
void HorizontalShading::Check1_Click() { editHorizon().UseComponent = check1_->isChecked() ? -1 : 0; }

void HorizontalShading::PunktEditor_Value_Change() {
    // Keyed by the same numbers as the PunktEditor_Value fields, so 8 and 9 are missing from the
    // map as well.
    std::map<int, double> v;
    for (const auto& [k, e] : values_) v[k] = number(e->text().toStdString());
    HorizonEditorAids::Draw({&im_[0]->surface(), &im_[1]->surface(), &im_[2]->surface()}, v);
    for (PictureBox* p : im_) p->refresh();
}

void HorizontalShading::Questionmark_Click(int i) {
    if (i < 0 || i > 8) return;
    questionAnser_->setText(Q(HorizonEditorAids::QuestionText(i)));
    // The extra labels belong to questions 7 and 8 only. They are switched before adjustSize, so
    // that the panel height fits what is shown.
    i1_->setVisible(i == 7);
    i2_->setVisible(i == 8);
    questionFrame_->adjustSize();
    // Next to the button, but inside the window.
    const QPoint at = question_[i]->mapTo(this, QPoint(0, 0));
    // In a window 700 wide the panel of 300 starts at 400 at the most, so a button at 500 gets it
    // at 400 and one at 100 gets it at 100.
    questionFrame_->move(std::min(at.x(), width() - questionFrame_->width()), at.y());
    questionFrame_->raise();
    questionFrame_->show();
}

void HorizontalShading::QuestionAnserCancel_Click() {
    questionFrame_->hide();
    i1_->hide();
    i2_->hide();
}

void HorizontalShading::closeWindow() {
    // Must be set before done or close, as both can lead back into the handlers below. No line
    // sets it to false again, so each opening needs a new dialog object.
    closing_ = true;
    // A modal dialog ends with Accepted after ok and after Cancel alike, so the result code does
    // not tell a caller whether the horizon was stored.
    if (isModal()) done(QDialog::Accepted);
    else close();
}

void HorizontalShading::reject() {
    // QDialog::closeEvent calls reject on a visible dialog. Without this branch, closing would run
    // Cancel_Click, which closes the window again, and so on. Otherwise Escape arrives here and
    // acts like the Cancel button, ending only the part edit if one is open.
    if (closing_) {
        QDialog::reject();
        return;
    }
    Cancel_Click();
}

void HorizontalShading::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // Closing the window drops the working copy like Cancel.
        EditMode = 0;
        // Set before the base handler runs, because that one calls reject, which would otherwise
        // go through Cancel_Click.
        closing_ = true;
        editHorizon() = ShadingFactor();
    }
    QDialog::closeEvent(event);
}

}  // namespace kd7
