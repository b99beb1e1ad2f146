/*
 * Holds constant tables of start-up texts, addressed by text number. The English table is complete
 * and indexed by the number itself, while the Swedish and Estonian ones list number and text pairs
 * for a part of the range. A reader therefore searches the pairs for a number and turns to
 * kEnglish[number] when there is none.
 */
#pragma once
// The start-up texts built into the program, for Swedish, English and
// Estonian. A text a language lacks here is taken from the English set.
#include <string_view>

namespace kd7::init_texts {

// Has to grow with kEnglish: a longer list does not compile, while a shorter one leaves empty
// texts at the end.
inline constexpr int kCount = 53;  // texts 0 to 52

// The position is the text number, so a line put in or taken out in the middle shifts all later
// texts away from their Swedish and Estonian partners. Text 0 is a file name with a leading
// backslash. Texts 9, 18 and 22 are file dialog filters, where labels and patterns alternate
// between "|" signs; a translation must keep that order.
inline constexpr std::string_view kEnglish[kCount] = {
    "\\English.cod",
    "No string data!",
    "Can't find the file",
    "that's include the textstrings for KD7",
    "Select setup language",
    "Ok",
    "Cancel",
    "Select library where files with language information for KD7 is located (*.cod)",
    "Change",
    "Language files (*.cod)|*.cod|All files (*.*)|*.*",
    "Welcome to KD7",
    "This is not the resent directory! Do You whant this to be the standard dir for kd7?",
    "New Program dir",
    "Select library where files is located",
    "Use this as the default directory",
    "End program",
    "Defalut place for files",
    "Missing file for",
    "All files (*.*)|*.*",
    "Listed files",
    "Skip this search. Run KD7 without the file.",
    "Descript",
    "Climate files (*.clm)|*.clm|Old climate files (*.klm)|*.klm|All files (*.*)|*.*",
    "Climate files",
    "Climate file number",
    "Empty reference for text!",
    "Text reference",
    "",
    "Sign settings",
    "Do you want to start KD7 at the location",
    "No (Change it)",
    "Ok",
    "Root dir for KD7",
    "Change to standard directory",
    "Browse",
    "Make this the default place for KD7",
    "Ok",
    "End KD7",
    "Drive",
    "Dir",
    "Not a correct directory!",
    "There is some uncertainty about where the right program info is stored",
    "Selelect!",
    "Use the standard Ini file stored in",
    "of date",
    "Use Ini file stored in",
    "Programversion",
    "Use Ini file stored in",
    "And set this as standard",
    "Dont Ask this anymore",
    "Corrupt inifile. Do you whant to recreate it?",
    "Error in reading inifile",
    "Precent simulation",
};

struct Text {
    int number;
    std::string_view text;
};

// Position and number differ after the first gap: text 8 stands at index 6. Blanks at the start or
// end of an entry are part of the text.
inline constexpr Text kSwedish[] = {
    {0, "\\Svenska.cod"},
    {1, "Ingen strängdata!"},
    {2, "Kan inte hitta filen "},
    {3, " som innehåller textsträngarna för KD7"},
    {4, "Välj installationsspråk"},
    {5, "Ok"},
    {8, "Ändra"},
    {13, "Välj bibliotek där filer finns "},
    {14, "Använd detta som standard plats"},
    {15, "Avsluta programmet"},
    {16, "Standard plats för filer"},
    {17, "saknad fil för"},
    {18, "Alla filer (*.*)|*.*"},
    {19, "Lista på filer "},
    {20, "Hoppa över sökningen. Kör KD7 utan denna fil."},
    {21, "Beskrivning"},
    {24, "Klimat fil nr "},
    {50, "Felaktig inifil. Vill du återskapa en ny inifil?"},
    {51, "Error vid läsning av inifil"},
};

// Number 50 stands at index 4 here, so entries are found by their number field.
inline constexpr Text kEstonian[] = {
    {0, "\\Eesti.cod"},
    {1, "Ei ole tekstiandmeid!"},
    {2, "Ei leia faili"},
    {3, " mis sisaldab KD7 tekstistringe"},
    {50, "Vale inifail Kas tahad taasluua uut inifaili?"},
    {51, "Viga inifaili lugemisel"},
};

}  // namespace kd7::init_texts
