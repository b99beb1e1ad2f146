/*
 * Shows internal loads as six rows of load kinds in up to four columns, one for each pairing of
 * season and day type, for one zone at a time. The selection and the values live in the editor
 * object; a click changes the editor and then calls DrawDiagram, which asks it for a layout and
 * places, shows or hides the widgets accordingly. The widgets are made once, in bind and makeRows,
 * which must run before the first DrawDiagram. Captions are matched by their Swedish design text
 * and replaced when a language text exists.
 */
#include "model/loads/gui/user_2017.h"

#include "platform/gui/DesignCaptions.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_user_2017.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace kd7 {

namespace {

// The rows of the load kinds in the window's column area: a row's heading on
// its own line, its day and night boxes below it.
constexpr int kHeadTop = 2, kTop = 52, kRowStep = 62, kRowHead = 18, kBoxHeight = 18, kGraphWidth = 120,
              kGraphHeight = 40;
// Stems of the object names, completed with the row number, as in "Gra_SumVar_0". The four arrays
// share one column order, summer before winter and workday before weekend, and the same index
// picks the column in the editor's layout.
const char* kGraph[4] = {"Gra_SumVar", "Gra_SumHel", "Gra_WinVar", "Gra_WinHel"};
const char* kDay[4] = {"Val_SumVarDay", "Val_SumHelDay", "Val_WinVarDay", "Val_WinHelDay"};
const char* kNight[4] = {"Val_SumVarNig", "Val_SumHelNig", "Val_WinVarNig", "Val_WinHelNig"};
const char* kHead[4] = {"SCHGRA_Y1_W1", "SCHGRA_Y1_W2", "SCHGRA_Y2_W1", "SCHGRA_Y2_W2"};
// Every line a value column's caption can have.
const char* kCaptionLines[] = {"SOMMAR", "VINTER", "VARDAG", "HELG", "Medel värde", "VARD.", "Sommar", "Vinter"};

// The window's Swedish captions and the lines of the columns' captions, with
// their language texts. A caption in capitals is shown in capitals in every
// language.
constexpr DesignCaption kCaptions[] = {
    {"Intern värmegenerering", 823},
    {"Dela upp med olika värden sommar och vinter", 17477},
    {"Dela upp med olika värden vardag och helg", 17476},
    {"Använd förenklad meny", 15821},
    {"Internvärme per rumstyp", 15822},
    {"Sommar", 797},
    {"Vinter", 796},
    {"Vardag", 17170},
    {"Helg", 7564},
    {"Vardagar", 4428},
    {"Helger", 4429},
    {"Ok", 16},
    {"Avbryt", 5020},
    {"Ändra", 4178},
    {"Dag", 481},
    {"Natt", 480},
    {"Zon", 12121},
    {"Schema", 886},
    {"Medel värde", 9945},
    {"VARD.", 17170},
};
// The rows' headings: the kind of load in capitals and, for electricity,
// whose it is (0: none).
constexpr int kRowWords[6][2] = {{879, 16719}, {879, 7418}, {2292, 0}, {881, 16719}, {881, 7418}, {2325, 0}};

}  // namespace

user_2017::user_2017(InternalLoad_All_Class& program, EditorCommitHooks hooks, const NumericInputContext& numbers,
                     QWidget* parent)
    : QDialog(parent), editor_(program, std::move(hooks)), numbers_(numbers), ui_(std::make_unique<Ui::user_2017>()) {
    bind();
    DrawDiagram();
    // Without language texts the window keeps its design captions.
    if (numbers_.languageText) TranslateDesignCaptions(*this, numbers_.languageText, kCaptions);
}

// Defined here because deleting the Ui object through its unique_ptr needs the complete class,
// which ui_user_2017.h supplies.
user_2017::~user_2017() = default;

std::string user_2017::headP(int index) {
    // An index outside 0..5 gives an empty string instead of reading past the row tables.
    return index >= 0 && index < 6 ? rowHeading(index).toStdString() : std::string();
}

QString user_2017::rowHeading(int row) const {
    const std::string kind = text(kRowWords[row][0]);
    const std::string whose = kRowWords[row][1] ? text(kRowWords[row][1]) : std::string();
    // If one of the needed words is missing, the whole heading falls back to the design text, so
    // it never mixes two languages. Rows with 0 as second number need only the first word.
    if (kind.empty() || (kRowWords[row][1] && whose.empty())) return QString::fromUtf8(PerZoneLoadEditor::kRowHeading[row]);
    // Only the load kind is put in capitals; the word after it keeps its own case.
    QString t = QString::fromStdString(kind).toUpper();
    if (!whose.empty()) t += QLatin1Char(' ') + QString::fromStdString(whose);
    return t;
}

std::string user_2017::text(int n) const {
    const std::string t = numbers_.languageText ? numbers_.languageText(n) : std::string();
    // A text that is empty or begins with '<' counts as missing, so callers need to test for empty
    // only.
    return t.empty() || t.front() == '<' ? std::string() : t;
}

// Translates a caption line by line, since a column caption can join several design captions, such
// as a season and a day type. A line that matches no caption, or whose text is missing, stays as
// it is.
QString user_2017::worded(const std::string& design) const {
    QStringList lines = QString::fromStdString(design).split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (QString& line : lines) {
        for (const DesignCaption& c : kCaptions)
            if (QString::fromUtf8(c.design.data(), static_cast<qsizetype>(c.design.size())).compare(line, Qt::CaseInsensitive) == 0) {
                const std::string t = text(c.text);
                if (t.empty()) break;
                const QString shown = QString::fromStdString(t);
                // The match ignores case, so the design line decides the capitals: "SOMMAR" gives
                // the translation in capitals, "Sommar" gives it as stored. The second test rules
                // out lines without letters, which equal their own upper case.
                line = line == line.toUpper() && line != line.toLower() ? shown.toUpper() : shown;
                break;
            }
    }
    return lines.join(QLatin1Char('\n'));
}

void user_2017::bind() {
    // The controls must exist before the pointers and control arrays below can be filled.
    ui_->setupUi(this);
    yearDivided_ = ui_->YearDevided;
    weekDivided_ = ui_->WeekDevided;
    simple_ = ui_->MNU_UseSimpleMenu;
    season_ = {ui_->Summer, ui_->Winter};
    dayType_ = ControlArray<QPushButton, 2>(*this, "WorkingDay_Weekend");
    room_ = ControlArray<QPushButton, 8>(*this, "Room");
    // setChecked does not emit clicked, so setting the start state cannot trigger the handlers
    // connected below.
    simple_->setChecked(editor_.SimpleMenu());
    yearDivided_->setChecked(editor_.YearPart == 1);
    connect(yearDivided_, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetYearDivided(on);
        DrawDiagram();
    });
    connect(weekDivided_, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetWeekDivided(on);
        DrawDiagram();
    });
    connect(simple_, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetSimpleMenu(on);
        DrawDiagram();
    });
    for (int i = 0; i < 2; ++i) {
        connect(season_[i], &QPushButton::clicked, this, [this, i] {
            // The editor counts seasons from 1: button 0 selects 1 (summer), button 1 selects 2
            // (winter). Day types and zones are shifted in the same way.
            editor_.Year = static_cast<std::int16_t>(i + 1);
            DrawDiagram();
        });
        connect(dayType_[i], &QPushButton::clicked, this, [this, i] {
            editor_.Week = static_cast<std::int16_t>(i + 1);
            DrawDiagram();
        });
    }
    for (int i = 0; i < 8; ++i) {
        room_[i]->setText(worded("Zon") + QLatin1Char(' ') + QString::number(i + 1));
        // Which zone buttons show is settled here, once; DrawDiagram does not revisit it.
        room_[i]->setVisible(editor_.ZoneButtonShown(i));
        connect(room_[i], &QPushButton::clicked, this, [this, i] {
            editor_.SelectedZone = static_cast<std::int16_t>(i + 1);
            DrawDiagram();
        });
    }
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        // The editor's Ok runs before the dialog closes as accepted; Cancel goes straight to
        // reject and never calls it.
        editor_.Ok();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->MNU_2016, &QPushButton::clicked, this, [this] {
        if (switchEditor) switchEditor();
    });

    // Comes last because the tab order of the rows starts from the zone buttons found above.
    makeRows();
}

// The rows of the load kinds in the column area; DrawDiagram places their
// columns.
void user_2017::makeRows() {
    // A value column is as wide as its caption; the columns begin right of
    // the rows' headings, so that no frame crosses them.
    int caption = 0;
    // Measured on the translated captions, as their length varies with the language.
    for (const char* line : kCaptionLines) caption = std::max(caption, fontMetrics().horizontalAdvance(worded(line)));
    // 6 pixels of air and at least 50 in all: a caption of 70 gives 76, one of 30 gives 50.
    boxWidth_ = std::max(50, caption + 6);
    int heading = 0;
    for (int row = 0; row < 6; ++row) heading = std::max(heading, fontMetrics().horizontalAdvance(rowHeading(row)));
    // Headings start at x = 10, so the widest one ends at 10 plus its width; the columns begin
    // from there.
    headRight_ = std::max(50, 10 + heading);

    QWidget* area = ui_->Columns;
    for (int k = 0; k < 2; ++k) {
        frame_[k] = new QLabel(area);
        frame_[k]->setObjectName(QString("ThisIs_%1").arg(k));
        frame_[k]->setFrameShape(QFrame::Box);
        frame_[k]->setStyleSheet("border: 2px solid #0000FF;");
        // Keeps the selection frames behind the boxes and diagrams they surround, so they neither
        // hide them nor catch their clicks.
        frame_[k]->lower();
    }
    for (int k = 0; k < 4; ++k)
        for (int item = 0; item < 2; ++item) {
            heading_[k][item] = new QLabel(area);
            heading_[k][item]->setObjectName(QString("%1_%2").arg(kHead[k]).arg(item));
        }
    QWidget* last = room_[7];
    for (int row = 0; row < 6; ++row) {
        // Row 2 starts at 52 + 2 * 62 = 176: its heading is at 156, the day box at 176 and the
        // night box at 196.
        const int y = kTop + kRowStep * row;
        auto* head = new QLabel(rowHeading(row), area);
        head->setObjectName(QString("HeadP_%1").arg(row));
        head->move(10, y - kRowHead - 2);
        dayHead_[row] = new QLabel(worded("Dag"), area);
        dayHead_[row]->setObjectName(QString("Dag_Head_%1").arg(row));
        dayHead_[row]->setGeometry(10, y, 40, kBoxHeight);
        auto* night = new QLabel(worded("Natt"), area);
        night->setObjectName(QString("Night_Head_%1").arg(row));
        night->setGeometry(10, y + 20, 40, kBoxHeight);
        for (int k = 0; k < 4; ++k) {
            day_[k][row] = new QLineEdit("0", area);
            day_[k][row]->setObjectName(QString("%1_%2").arg(kDay[k]).arg(row));
            night_[k][row] = new QLineEdit("0", area);
            night_[k][row]->setObjectName(QString("%1_%2").arg(kNight[k]).arg(row));
            graph_[k][row] = new PictureBox(kGraphWidth, kGraphHeight, area);
            graph_[k][row]->setObjectName(QString("%1_%2").arg(kGraph[k]).arg(row));
            // The filter lets a press anywhere in a column's cells select that column, see
            // eventFilter.
            for (QWidget* w : {static_cast<QWidget*>(day_[k][row]), static_cast<QWidget*>(night_[k][row]),
                               static_cast<QWidget*>(graph_[k][row])})
                w->installEventFilter(this);
            // Tabbing runs through the rows before it reaches the window's buttons.
            for (QWidget* w : {static_cast<QWidget*>(day_[k][row]), static_cast<QWidget*>(night_[k][row])}) {
                setTabOrder(last, w);
                last = w;
            }
        }
        edit_[row] = new QPushButton(worded("Ändra"), area);
        edit_[row]->setObjectName(QString("Edit_%1").arg(row));
        setTabOrder(last, edit_[row]);
        last = edit_[row];
        connect(edit_[row], &QPushButton::clicked, this, [this, row] { Edit_Click(row); });
    }
}

// Brings the window in line with the editor's state and can be called after each change. It hands
// over the widths measured in makeRows and gets back the left edges, captions and visibility of
// the columns; only the vertical positions are set here.
void user_2017::DrawDiagram() {
    PerZoneLoadEditor::Geometry g;
    g.dayHeadRight = static_cast<float>(headRight_);
    g.valueWidth = static_cast<float>(boxWidth_);
    g.editWidth = 50;
    g.graphWidth = kGraphWidth;
    const auto l = editor_.DrawDiagram(g);
    for (auto* b : season_) b->setVisible(editor_.YearPart == 1);
    for (auto* b : dayType_) b->setVisible(editor_.Weekpart == 1);
    // Lower edge of the last row's diagram: 52 + 5 * 62 + 40 = 402.
    const int bottom = kTop + kRowStep * 5 + kGraphHeight;
    for (int k = 0; k < 4; ++k) {
        // What a column means depends on the editor's state, so season and day type are asked for
        // at each drawing.
        const auto [season, dayType] = editor_.ColumnStandsFor(k);
        heading_[k][1]->setText(worded(l.ValueCaption[k]));
        heading_[k][1]->setGeometry(static_cast<int>(l.ValueLeft[k]), kHeadTop, boxWidth_, 30);
        heading_[k][1]->setVisible(l.ValueShown[k]);
        heading_[k][0]->setText(worded(l.GraphCaption[k]));
        heading_[k][0]->setGeometry(static_cast<int>(l.GraphLeft[k]), kHeadTop, kGraphWidth, 30);
        heading_[k][0]->setVisible(l.GraphShown[k]);
        for (int row = 0; row < 6; ++row) {
            const int y = kTop + kRowStep * row;
            day_[k][row]->setGeometry(static_cast<int>(l.ValueLeft[k]), y, boxWidth_, kBoxHeight);
            night_[k][row]->setGeometry(static_cast<int>(l.ValueLeft[k]), y + 20, boxWidth_, kBoxHeight);
            day_[k][row]->setVisible(l.ValueShown[k]);
            night_[k][row]->setVisible(l.ValueShown[k]);
            graph_[k][row]->move(static_cast<int>(l.GraphLeft[k]), y);
            graph_[k][row]->setVisible(l.GraphShown[k]);
            if (l.GraphShown[k]) {
                // Load kinds count from 1 in the data, hence row + 1. The reference points into
                // the editor's local set, so the diagram shows edits before Ok. Hidden diagrams
                // are not drawn.
                InternalLoad_OneClass& s =
                    editor_.Local_InternalHeat.Data(row + 1, season, dayType, editor_.SelectedZone, 0);
                graph_[k][row]->resizePicture(kGraphWidth, kGraphHeight);
                s.DrawShema(graph_[k][row]->surface());
                graph_[k][row]->refresh();
            }
        }
    }
    for (int row = 0; row < 6; ++row) {
        edit_[row]->setGeometry(static_cast<int>(l.EditLeft), kTop + kRowStep * row, 50, 22);
        edit_[row]->setVisible(l.EditShown);
    }
    // A negative SelectedColumn means no selection; the test also guards the array index below.
    const bool frames = l.FramesShown && !editor_.SimpleMenu() && l.SelectedColumn >= 0;
    if (frames) {
        const int k = l.SelectedColumn;
        // The frame stands 5 pixels outside the column on both sides, hence the 10 added to its
        // width.
        frame_[0]->setGeometry(static_cast<int>(l.GraphLeft[k]) - 5, 0, kGraphWidth + 10, bottom + 4);
        frame_[1]->setGeometry(static_cast<int>(l.ValueLeft[k]) - 5, 0, boxWidth_ + 10, bottom + 4);
    }
    for (auto* f : frame_) f->setVisible(frames);
    editor_.SelectedText.clear();
    // The column area holds the rows; the window is at least as wide as the
    // layout asks.
    ui_->Columns->setMinimumSize(static_cast<int>(l.RightEdge), bottom + 6);
    adjustSize();
    // The layout width is in twips, 15 to a pixel: 9000 asks for 600 pixels. It runs after
    // adjustSize and can only widen the window, not cut off its content.
    resize(std::max(width(), static_cast<int>(l.FormWidthTwips() / 15)), height());
}

bool user_2017::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 4; ++k)
            for (int row = 0; row < 6; ++row)
                if (watched == day_[k][row] || watched == night_[k][row] || watched == graph_[k][row]) {
                    editor_.SelectColumn(k);
                    DrawDiagram();
                    // The press is passed on after the redraw, so the clicked box still gets the
                    // focus and its cursor.
                    return false;
                }
    return QDialog::eventFilter(watched, event);
}

// Opens the source editor for one row in the season, day type and zone now selected. The temporary
// loads are set up for that selection before the editor is created.
void user_2017::Edit_Click(int row) {
    InternalLoad_All_Class& set = editor_.Local_InternalHeat;
    set.SetTempHeats(row + 1, editor_.Year, editor_.Week, editor_.SelectedZone);
    set.TempHeatIndex = 0;
    // Replaces, and so destroys, an earlier source editor. The new one also has this window as Qt
    // parent, but the member is destroyed before the base class deletes its children, so it is
    // deleted once.
    sourceEditor_ = std::make_unique<user_2017_edit>(*this, this);
    sourceEditor_->EditKind = static_cast<std::int16_t>(row + 1);
    sourceEditor_->EditSeason = editor_.Year;
    sourceEditor_->EditDayType = editor_.Week;
    sourceEditor_->EditZone = editor_.SelectedZone;
    // show returns at once, so the editor must be held by a member and not by a local variable;
    // its four fields are set before it appears.
    sourceEditor_->show();
}

}  // namespace kd7
