#pragma once
// "Beräkna inre tyngd": the cooling and warming curve of the interior mass
// for a curve factor, drawn as the factor is typed. It stores nothing.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace kd7 {

class TextTable;

class BerInreTyngd : public QDialog {
    Q_OBJECT
public:
    explicit BerInreTyngd(const TextTable* texts = nullptr, QWidget* parent = nullptr);
    // Draws the curve of the factor in the box (a box that is not a number draws none).
    void Redraw();
    QLabel* picture() const { return graf_; }

private:
    QLineEdit* kurvfaktor_ = nullptr;
    QLabel* graf_ = nullptr;
};

}  // namespace kd7
