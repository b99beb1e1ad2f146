#include "model/loads/gui/user_2017.h"

#include "platform/gui/QtDrawingSurface.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

constexpr int kTop = 136, kRowStep = 48, kBoxWidth = 50, kGraphWidth = 120, kGraphHeight = 40;
const char* kGraph[4] = {"Gra_SumVar", "Gra_SumHel", "Gra_WinVar", "Gra_WinHel"};
const char* kDay[4] = {"Val_SumVarDay", "Val_SumHelDay", "Val_WinVarDay", "Val_WinHelDay"};
const char* kNight[4] = {"Val_SumVarNig", "Val_SumHelNig", "Val_WinVarNig", "Val_WinHelNig"};
const char* kHead[4] = {"SCHGRA_Y1_W1", "SCHGRA_Y1_W2", "SCHGRA_Y2_W1", "SCHGRA_Y2_W2"};

}  // namespace

user_2017::user_2017(InternalLoad_All_Class& program, EditorCommitHooks hooks, const NumericInputContext& numbers,
                     QWidget* parent)
    : QDialog(parent), editor_(program, std::move(hooks)), numbers_(numbers) {
    build();
    DrawDiagram();
}

user_2017::~user_2017() = default;

std::string user_2017::headP(int index) {
    return index >= 0 && index < 6 ? PerZoneLoadEditor::kRowHeading[index] : std::string();
}

void user_2017::build() {
    setObjectName("user_2017");
    setWindowTitle("Intern värmegenerering");
    auto* title = new QLabel("Intern värmegenerering", this);
    title->setObjectName("Label2");
    title->move(10, 6);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);

    yearDivided_ = new QCheckBox("Dela upp med olika värden sommar och vinter", this);
    yearDivided_->setObjectName("YearDevided");
    yearDivided_->move(10, 30);
    weekDivided_ = new QCheckBox("Dela upp med olika värden vardag och helg", this);
    weekDivided_->setObjectName("WeekDevided");
    weekDivided_->move(10, 52);
    simple_ = new QCheckBox("Använd förenklad meny", this);
    simple_->setObjectName("MNU_UseSimpleMenu");
    simple_->move(330, 30);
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
    const char* seasons[2] = {"Sommar", "Vinter"};
    const char* days[2] = {"Vardag", "Helg"};
    for (int i = 0; i < 2; ++i) {
        season_[i] = new QPushButton(seasons[i], this);
        season_[i]->setObjectName(i == 0 ? "Summer" : "Winter");
        season_[i]->setGeometry(330 + 70 * i, 52, 64, 22);
        connect(season_[i], &QPushButton::clicked, this, [this, i] {
            editor_.Year = static_cast<std::int16_t>(i + 1);
            DrawDiagram();
        });
        dayType_[i] = new QPushButton(days[i], this);
        dayType_[i]->setObjectName(QString("WorkingDay_Weekend_%1").arg(i));
        dayType_[i]->setGeometry(480 + 70 * i, 52, 64, 22);
        connect(dayType_[i], &QPushButton::clicked, this, [this, i] {
            editor_.Week = static_cast<std::int16_t>(i + 1);
            DrawDiagram();
        });
    }
    for (int i = 0; i < 8; ++i) {
        room_[i] = new QPushButton(QString("Zon %1").arg(i + 1), this);
        room_[i]->setObjectName(QString("Room_%1").arg(i));
        room_[i]->setGeometry(10 + 60 * i, 80, 56, 22);
        room_[i]->setVisible(editor_.ZoneButtonShown(i));
        connect(room_[i], &QPushButton::clicked, this, [this, i] {
            editor_.SelectedZone = static_cast<std::int16_t>(i + 1);
            DrawDiagram();
        });
    }
    for (int k = 0; k < 2; ++k) {
        frame_[k] = new QLabel(this);
        frame_[k]->setObjectName(QString("ThisIs_%1").arg(k));
        frame_[k]->setFrameShape(QFrame::Box);
        frame_[k]->setStyleSheet("border: 2px solid #0000FF;");
        frame_[k]->lower();
    }
    for (int k = 0; k < 4; ++k)
        for (int item = 0; item < 2; ++item) {
            heading_[k][item] = new QLabel(this);
            heading_[k][item]->setObjectName(QString("%1_%2").arg(kHead[k]).arg(item));
        }
    for (int row = 0; row < 6; ++row) {
        const int y = kTop + kRowStep * row;
        auto* head = new QLabel(PerZoneLoadEditor::kRowHeading[row], this);
        head->setObjectName(QString("HeadP_%1").arg(row));
        head->move(10, y - 16);
        dayHead_[row] = new QLabel("Dag", this);
        dayHead_[row]->setObjectName(QString("Dag_Head_%1").arg(row));
        dayHead_[row]->setGeometry(10, y, 40, 18);
        auto* night = new QLabel("Natt", this);
        night->setObjectName(QString("Night_Head_%1").arg(row));
        night->setGeometry(10, y + 20, 40, 18);
        for (int k = 0; k < 4; ++k) {
            day_[k][row] = new QLineEdit("0", this);
            day_[k][row]->setObjectName(QString("%1_%2").arg(kDay[k]).arg(row));
            night_[k][row] = new QLineEdit("0", this);
            night_[k][row]->setObjectName(QString("%1_%2").arg(kNight[k]).arg(row));
            graph_[k][row] = new PictureBox(kGraphWidth, kGraphHeight, this);
            graph_[k][row]->setObjectName(QString("%1_%2").arg(kGraph[k]).arg(row));
            for (QWidget* w : {static_cast<QWidget*>(day_[k][row]), static_cast<QWidget*>(night_[k][row]),
                               static_cast<QWidget*>(graph_[k][row])})
                w->installEventFilter(this);
        }
        edit_[row] = new QPushButton("Ändra", this);
        edit_[row]->setObjectName(QString("Edit_%1").arg(row));
        connect(edit_[row], &QPushButton::clicked, this, [this, row] { Edit_Click(row); });
    }
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Avbryt", this);
    cancel->setObjectName("Cancel");
    ok->setGeometry(10, kTop + kRowStep * 6 + 4, 80, 26);
    cancel->setGeometry(100, kTop + kRowStep * 6 + 4, 80, 26);
    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.Ok();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void user_2017::DrawDiagram() {
    PerZoneLoadEditor::Geometry g;
    g.dayHeadRight = 50;
    g.valueWidth = kBoxWidth;
    g.editWidth = 50;
    g.graphWidth = kGraphWidth;
    const auto l = editor_.DrawDiagram(g);
    for (auto* b : season_) b->setVisible(editor_.YearPart == 1);
    for (auto* b : dayType_) b->setVisible(editor_.Weekpart == 1);
    for (int k = 0; k < 4; ++k) {
        const auto [season, dayType] = editor_.ColumnStandsFor(k);
        heading_[k][1]->setText(QString::fromStdString(l.ValueCaption[k]).replace('\r', '\n'));
        heading_[k][1]->setGeometry(static_cast<int>(l.ValueLeft[k]), kTop - 48, kBoxWidth, 30);
        heading_[k][1]->setVisible(l.ValueShown[k]);
        heading_[k][0]->setText(QString::fromStdString(l.GraphCaption[k]).replace('\r', '\n'));
        heading_[k][0]->setGeometry(static_cast<int>(l.GraphLeft[k]), kTop - 48, kGraphWidth, 30);
        heading_[k][0]->setVisible(l.GraphShown[k]);
        for (int row = 0; row < 6; ++row) {
            const int y = kTop + kRowStep * row;
            day_[k][row]->setGeometry(static_cast<int>(l.ValueLeft[k]), y, kBoxWidth, 18);
            night_[k][row]->setGeometry(static_cast<int>(l.ValueLeft[k]), y + 20, kBoxWidth, 18);
            day_[k][row]->setVisible(l.ValueShown[k]);
            night_[k][row]->setVisible(l.ValueShown[k]);
            graph_[k][row]->move(static_cast<int>(l.GraphLeft[k]), y);
            graph_[k][row]->setVisible(l.GraphShown[k]);
            if (l.GraphShown[k]) {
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
    const bool frames = l.FramesShown && !editor_.SimpleMenu() && l.SelectedColumn >= 0;
    if (frames) {
        const int k = l.SelectedColumn;
        frame_[0]->setGeometry(static_cast<int>(l.GraphLeft[k]) - 5, kTop - 50, kGraphWidth + 10, kRowStep * 6 + 50);
        frame_[1]->setGeometry(static_cast<int>(l.ValueLeft[k]) - 5, kTop - 50, kBoxWidth + 10, kRowStep * 6 + 50);
    }
    for (auto* f : frame_) f->setVisible(frames);
    editor_.SelectedText.clear();
    resize(static_cast<int>(l.FormWidthTwips() / 15), kTop + kRowStep * 6 + 40);
}

bool user_2017::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 4; ++k)
            for (int row = 0; row < 6; ++row)
                if (watched == day_[k][row] || watched == night_[k][row] || watched == graph_[k][row]) {
                    editor_.SelectColumn(k);
                    DrawDiagram();
                    return false;
                }
    return QDialog::eventFilter(watched, event);
}

void user_2017::Edit_Click(int row) {
    InternalLoad_All_Class& set = editor_.Local_InternalHeat;
    set.SetTempHeats(row + 1, editor_.Year, editor_.Week, editor_.SelectedZone);
    set.TempHeatIndex = 0;
    sourceEditor_ = std::make_unique<user_2017_edit>(*this, this);
    sourceEditor_->EditKind = static_cast<std::int16_t>(row + 1);
    sourceEditor_->EditSeason = editor_.Year;
    sourceEditor_->EditDayType = editor_.Week;
    sourceEditor_->EditZone = editor_.SelectedZone;
    sourceEditor_->show();
}

}  // namespace kd7
