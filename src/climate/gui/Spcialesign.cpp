#include "climate/gui/Spcialesign.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

Spcialesign::Spcialesign(QWidget* parent) : QDialog(parent) {
    setObjectName("Spcialesign");
    setWindowTitle("Copy speciale sign");
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    const char* signs[] = {"°", "²", "³", "±", "½"};
    for (int i = 0; i < 5; ++i) {
        const QString sign = QString::fromUtf8(signs[i]);
        auto* b = new QPushButton(sign, this);
        b->setObjectName(QString("specsignz_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [sign] {
            QClipboard* c = QApplication::clipboard();
            c->clear();
            c->setText(sign);
        });
        row->addWidget(b);
    }
    v->addLayout(row);
    auto* cancel = new QPushButton("&Avbryt", this);
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    v->addWidget(cancel, 0, Qt::AlignRight);
}

}  // namespace kd7
