#include "model/envelope/gui/constructions/Tyngdmodel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

Tyngdmodel::Tyngdmodel(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Inre tyngd");
    auto* top = new QVBoxLayout(this);

    auto* frame1 = new QGroupBox("Sätt värden på tyngdmodellen", this);
    frame1->setObjectName("Frame1");
    auto* fl = new QHBoxLayout(frame1);
    const char* sett[] = {"Välj eget", "Lätt", "Medel", "Tung"};
    for (int i = 3; i >= 0; --i) {
        auto* b = new QRadioButton(QString::fromUtf8(sett[i]), frame1);
        b->setObjectName(QString("sett_%1").arg(i));
        sett_[static_cast<std::size_t>(i)] = b;
        fl->addWidget(b);
    }
    top->addWidget(frame1);

    auto* previewBox = new QGroupBox("Förhandsgranska med följande data", this);
    auto* pl = new QHBoxLayout(previewBox);
    const char* previews[] = {"data för aktuell byggnad", "data enligt nedan"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(previews[i]), previewBox);
        b->setObjectName(QString("preview_%1").arg(i));
        preview_[static_cast<std::size_t>(i)] = b;
        pl->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, i] {
            state_.preview = i;
            refresh();
        });
    }
    preview_[0]->setChecked(true);
    top->addWidget(previewBox);

    auto* data = new QHBoxLayout;
    const char* labels[] = {"summa UA",  "utetemp",    "racpVp",  "Tilluftstemp", "Internvärme",
                            "racpVpofri", "utetemp",   "UA bottpl", "marktemp",   "utetemp"};
    for (int f = 1; f >= 0; --f) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString("buildingdata_%1").arg(f));
        auto* form = new QFormLayout(box);
        const int from = f == 1 ? 0 : 9, to = f == 1 ? 8 : 9;
        for (int k = from; k <= to; ++k) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QString("dataV_%1").arg(k));
            auto* l = new QLabel(QString::fromUtf8(labels[k]), box);
            l->setObjectName(QString("TextV_%1").arg(k));
            form->addRow(l, e);
        }
        frames_[static_cast<std::size_t>(f)] = box;
        data->addWidget(box);
    }
    top->addLayout(data);

    // The model's node diagram: day and night nodes, the room and its temperature.
    auto* picture = new QGroupBox(this);
    picture->setObjectName("Picture1");
    auto* grid = new QGridLayout(picture);
    const char* nodes[] = {"DAG", "NATT", "rum", "T"};
    for (int i = 0; i < 4; ++i) grid->addWidget(new QLabel(nodes[i], picture), 0, i);
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(picture);
        e->setObjectName(QString("Text%1").arg(i + 1));
        grid->addWidget(e, 1, i);
    }
    const char* times[] = {"momentant", "1 timme", "24 timmar"};
    for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(times[i], picture), 2, i);
    auto* cap = new QLabel("kapacitans", picture);
    cap->setObjectName("Värmekapacitans");
    grid->addWidget(cap, 2, 3);
    top->addWidget(picture);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("&Avbryt", this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Nothing is stored: OK closes as Cancel does rather than stay a dead button.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

void Tyngdmodel::refresh() {
    frames_[0]->setVisible(state_.outdoorFrameShown());
    frames_[1]->setVisible(state_.buildingFrameShown());
}

}  // namespace kd7
