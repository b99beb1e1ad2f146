#pragma once
// The register of Swedish places the standard-climate window offers for
// choosing a site: post towns with county, position and post number, read
// from the binary register file ("as.bin" in the program's data folder),
// and the built-in table of municipalities with their reference climate
// city. It fills the window's lists, finds the entry behind a list item, a
// typed name or a point clicked on the map, and describes an entry.
#include "base/Texts.h"
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// The list boxes of the standard-climate window, as the register uses them.
class PlaceListBox {
public:
    virtual ~PlaceListBox() = default;
    virtual void clear() = 0;
    virtual void addItem(std::string text) = 0;
    virtual int itemCount() const = 0;
    virtual std::string itemText(int position) const = 0;  // 0-based
    virtual void setSelected(int position) = 0;
};

// One place of the register file.
struct PlaceEntry {
    std::string county;
    std::string place;
    float latitude = 0;
    float longitude = 0;
    std::int32_t postNr = 0;
};

class PostNr_Class {
public:
    static constexpr int kMaxLan = 25;
    static constexpr int kMaxOrt = 2000;
    static constexpr int kMaxEntries = 20000;

    // Builds the municipality table and loads the register from `fileDir`
    // (the program data folder's "climate/standard" when empty); a missing
    // register leaves it empty without a message.
    explicit PostNr_Class(std::filesystem::path fileDir = {});

    std::int16_t LanLength = 0;
    std::int16_t OrtLength = 0;
    std::int32_t Antal = 0;
    std::string FileDir;
    std::string FileName = "as.bin";
    bool DontUpdate = false;
    // Window events to let run between the county and the place selection.
    std::function<void()> doEvents;
    char decimalSign = '.';

    // Loads the register file; false when it is missing or not whole (the
    // register then keeps what it held).
    bool GetList();
    // The same from the file's bytes.
    bool ReadRegister(const Bytes& bytes);
    // Why the last loading failed on a register that is there (null when it
    // was read whole or is missing).
    const std::exception_ptr& ReadStop() const { return stop_; }
    // The message for the user when the register is there but could not be
    // read, with its reason in the language of `text`; empty otherwise.
    std::string DamageMessage(const Texts& text) const;

    void Write_AskList(PlaceListBox& list) const;
    void WriteAll_City(PlaceListBox& list) const;
    void Write_City(PlaceListBox& list) const { WriteAll_City(list); }
    void Write_PostNr(PlaceListBox& list) const;
    void Write_Lan(PlaceListBox& list) const;
    void GetCityInList(PlaceListBox& list, const std::string& name);
    void SetCityInList(PlaceListBox& list, std::int32_t entry);
    std::int32_t GetNearestCity(float latitude, float longitude) const;
    std::int32_t GetIdfromCityList(const std::string& itemText) const;
    std::int32_t GetIdfromPostNrList(const std::string& postNrText) const;
    void SetPostNrInList(PlaceListBox& list, std::int32_t entry);
    std::int32_t GetIdfromHirarki(const std::string& county, const std::string& place) const;
    void SetHirarkiInList(PlaceListBox& countyList, PlaceListBox& placeList, std::int32_t entry);
    void Write_SelOrt(PlaceListBox& list, const std::string& county) const;
    // The entry's lines; `text` gives their labels in the chosen language.
    std::string GetInfo(int entry, const Texts& text = {}) const;
    float GetLatitude(int entry) const { return entry_(entry).latitude; }
    float Getlongitud(int entry) const { return entry_(entry).longitude; }
    static bool TextAfter(std::string_view a, std::string_view b);
    static std::int16_t CharOf(std::string_view text, int position);

    // The municipality table: county, municipality, reference city.
    int NrOfAsk() const { return static_cast<int>(ask_.size()); }
    const std::array<std::string, 3>& AskRow(int i) const { return ask_.at(static_cast<std::size_t>(i - 1)); }

    // The item text of an entry: "place (county)".
    std::string ItemText(std::int32_t entry) const;
    std::string PostNrText(std::int32_t entry) const;

private:
    struct Entry {
        std::int16_t lan = 0;
        std::int16_t city = 0;
        float latitude = 0;
        float longitude = 0;
        std::int32_t postNr = 0;
    };
    void BuildAskList();
    void AddAskRow(std::string county, std::string municipality, std::string city);
    const Entry& entry_(int i) const;
    const std::string& lanName(int i) const;
    const std::string& cityName(int i) const;

    std::vector<std::string> lanName_;   // 0..kMaxLan, 0 never filled
    std::vector<std::string> cityName_;  // 0..kMaxOrt
    std::vector<Entry> entries_;         // 0..Antal
    std::vector<std::array<std::string, 3>> ask_;
    std::exception_ptr stop_;
};

// The register file's text coding and the file itself, for the tool that
// makes the shipped register.
std::string CodeRegisterText(std::string_view cp1252);
std::string DecodeRegisterText(std::string_view coded);
Bytes RegisterFileBytes(const std::vector<PlaceEntry>& places);

// The places of the shipped register: the standard-climate sites with their
// county and position (post numbers not set, 0).
std::vector<PlaceEntry> StandardRegisterPlaces();

}  // namespace kd7
