#pragma once
// "Location of building": looks the building's place up in the register of
// Swedish places, among the places that refer to a climate file, in the
// whole list, county then place, or by post number, shows what the
// register says of it and marks it on a map; a click on the map picks the
// nearest place. It only looks up: nothing is stored.
#include "climate/sites/PostNr_Class.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kd7 {

class SiteMap;

class StandardClimateFiles : public QDialog {
    Q_OBJECT
public:
    // `registerDir` holds the register file; empty: the program's data folder.
    explicit StandardClimateFiles(const std::filesystem::path& registerDir = {}, QWidget* parent = nullptr,
                                  Texts text = {});
    ~StandardClimateFiles() override;

    const PostNr_Class& places() const { return *postNr_; }
    // The place shown, 0 for none.
    int shownPlace() const { return shown_; }
    SiteMap* map() const { return map_; }

    // The map's frame: x = longitude − (latitude − 15) / 50, y = latitude.
    static double MapX(double latitude, double longitude) { return longitude - (latitude - 15) / 50; }
    static double LongitudeAt(double x, double y) { return x + (y - 15) / 50; }

private:
    Texts text_;
    class ListBox;
    void fillMode();
    void listClicked(int which);
    void show(int place);
    // Text n of the language, the built-in text where it has none.
    QString T(int n, const char* builtIn) const;
    void mapClicked(double x, double y);

    std::unique_ptr<PostNr_Class> postNr_;
    std::unique_ptr<ListBox> lists_[2];
    QComboBox* mode_ = nullptr;
    QListWidget* list_[2] = {};
    QLineEdit* search_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* note_ = nullptr;
    SiteMap* map_ = nullptr;
    int shown_ = 0;
};

}  // namespace kd7
