/*
 * Finds words of the wrong language in texts the program shows, by decoding UTF-8 to code points,
 * lowering the case and looking each word up in the other language's list. Foreign does the
 * search: it blanks out known names, cuts the text into chunks, skips chunks that look like names
 * or figures, and splits the rest into words. ForeignWords and ForeignTexts are the entries, for
 * one text or a list of placed texts. Two environment variables switch on side logs, one of the
 * texts checked and one of the windows read. For the second, NoteWindowRead must come before the
 * check in the same test, since the check gives its language to the windows waiting in Unchecked()
 * and then empties that list.
 */
#include "LanguageWords.h"

#ifndef KD7_WORDS_WITHOUT_GTEST
#include <gtest/gtest.h>
#endif

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>

namespace kd7::test {
namespace {

// Common words and the program's own vocabulary; each list holds only
// words the other language never writes (so no "in", "all", "start",
// "system", "data", "under", "standard", "program").
const std::vector<std::string> kSwedish = {
    "och", "för", "värme", "energi", "effekt", "avbryt", "spara", "resultat", "inställningar", "krav",
    "skriv", "ut", "av", "med", "till", "från", "eller", "inte", "är", "som", "ett", "på", "vid", "efter",
    "utan", "över", "alla", "inga", "välj", "ändra", "bort", "lägg", "kopiera", "staplar", "beräknat",
    "bräknat", "beräkning", "beräkna", "skapad", "avsluta", "stäng", "öppna", "visa", "hjälp", "verktyg",
    "redigera", "arkiv", "fil", "filen", "ny", "nytt", "ja", "nej", "sida", "sidan", "utskrift", "värde",
    "värden", "uppvärmning", "kyla", "luft", "vatten", "klimat", "år", "månad", "dag", "natt", "tid", "mot",
    "byggnad", "byggnaden", "fönster", "vägg", "väggar", "tak", "golv", "inomhus", "utomhus", "temperatur",
    "förluster", "tappvarmvatten", "hushållsel", "fastighetsel", "totalt", "summa", "uppgifter", "namn",
    "antal", "höjd", "bredd", "längd", "yta", "vald", "valda", "förhandsgranska", "blankett", "skrivare",
    "tillbaka", "nästa", "klar", "fel", "varning", "saknas", "finns", "kunde", "mappen", "primärenergital",
    "energital", "behov", "beskrivning", "inmatning", "senaste", "ort", "orter", "uträkning", "tillförd",
    "levererad", "köpt", "solvärme", "kylning", "ventilationen", "aggregat", "fläkt", "fläktar",
    "hur", "vad", "här", "där", "kan", "ska", "måste", "har", "vill", "du", "vi", "att", "den", "det",
    "detta", "denna", "ingen", "inget", "mer", "mindre", "stor", "liten", "samt", "även", "enligt", "inkl",
    "exkl", "medel", "högsta", "lägsta", "kopia", "hämta", "skicka", "sök", "ange", "uppdatera", "egen",
    "egna", "vanlig", "utskrifter", "projektet", "zon", "timme", "timmar", "vecka", "veckor",
    // The program's compounds and terms.
    "värmepump", "värmepumpar", "tilluft", "frånluft", "tilluftstemperatur", "luftflöde", "luftflöden",
    "värmeåtervinning", "fjärrvärme", "fjärrkyla", "solceller", "solfångare", "golvvärme", "varmvatten",
    "utetemperatur", "innetemperatur", "drifttid", "brukstid", "kostnad", "kostnader", "besparing",
    "investering", "lönsamhet", "åtgärd", "åtgärder", "förbrukning", "energianvändning", "lokaler",
    "bostäder", "lägenheter", "personer", "ränta", "avsnitt", "läsas", "vinter", "sommar", "helg", "dygn",
    "grader", "tjocklek", "djup", "andel", "andelar", "ytan", "ytor", "fasader",
    "konstruktion", "konstruktioner", "portar", "dörr", "dörrar", "värmeförluster", "köldbryggor",
    "läckage", "byggnadens", "ändrad", "ändringar", "skapa", "dölj", "lista", "listan", "nivå", "nivåer",
    "kök", "skolor", "ingår", "finns", "saknar", "kontor", "fasad", "mått",
    // The parametric studies' lists.
    "uvärde", "vinkel", "solfaktorkorrektion", "internvärmekorrektion", "flödeskorrektion", "korrektion",
    "systemparametrar", "producerad", "adderad", "parametervärden", "ändring", "parameterstudier", "studie",
    "utparameter", "radiatorer", "minvärde", "maxvärde", "diagramtyp", "rita", "stopp",
    // The calculation's notices and the curve editors.
    "horisontskuggning", "okänd", "systemtyp", "golvarea", "nollställ", "återställ", "konstant", "horisontell",
    "strålning", "kurvor", "typ", "sparade", "schemat",
    // The regulation, supply, system-editor, export, printout and notes windows.
    "storlek", "stapeldiagram", "varaktighetsdiagram", "egenskaper", "kolumn", "körningar", "lediga", "mallen",
    "straff", "ovan", "solfångaren", "solcellsanläggningen", "belysning", "maskiner", "tillägg", "avskärmning",
    "verksamhetstid", "klimatzon", "klimatzonen", "elvärmd", "bränslen", "hoppa", "genomsnittlig",
    "värmegenomgångskoefficient", "energibärare", "uteluftsflödet", "boarea", "standardtaxa",
    "förlustberäkning", "värmeväxlare", "fläkten", "tilluftsfläkt", "frånluftsfläkt", "motorvärme",
    "verkningsgrad", "avluftstemperatur", "minskning", "eleffekt", "varvtalsstyrning", "upplysning",
    "kylmaskin", "årskylfaktor", "transmissionsförluster", "tilluftskanal", "frånluftskanal",
    "temperatursänkning", "fläkteleffekt", "avancerade", "månadsdata", "årsdata", "tabell", "storhet", "lösull",
    "klimatanläggning", "anteckningar", "anteckningsfilen", "bildfil", "textfil", "filer", "bild", "ersättas",
    "riktigt", "dygnsackumulering", "simuleringen", "inläsning", "fråga", "skrivaren", "sidhuvudet",
    "variabeln", "ekvation", "namnet", "vinst", "internränta", "före", "redan",
    // The heat-production legend, the SFP editors and the fan tables.
    "vardag", "helgdag", "dygnsdel", "avkortad", "luftomsättningen", "solcell", "dimensionerande", "varierar",
    "upphöjt", "linjärt", "ledskenestyrd", "vartalsstyrd", "minbegränsning", "fläktverkningsgrad", "råd",
    "exempel", "diagrammet", "maxluftflödet", "hygienluftflöde", "temperaturökning", "tryckfallpga", "menyn",
    "minsta", "prova",
    // The fuel chooser, report runs, standard packages, measure notices and the notes window.
    "bränsle", "standardbränslen", "komplett", "avgränsaren", "användarekvationer", "mallvariabler", "avbröts",
    "inläsningen", "ordbehandlingsdokument", "rymmer", "standardanalys", "äldre", "bergvärmepumpar",
    "leverantörer", "byggherrar", "ettor", "tvåer", "treor", "fyror", "femmor", "etta", "tvåa", "förälder",
    "undertyp", "befintliga", "tillfällig", "skrivas", "karta", "flödesundantag",
    // The schedule editor, the hygienic-flow calculator, the curve panel and the constructions' lists.
    "förläng", "förkorta", "mallar", "mallfil", "årstid", "sekvenser", "mönster", "hygienflöde",
    "internlasterna", "antalet", "vintertid", "sommartid", "veckodagar", "avancerad", "flöde", "behovstyrd",
    "regel", "luftintag", "inkommande", "brukstiden", "temperaturstyrt", "utetemp", "aktivitet",
    "värmeavgivning", "densitet", "värmekapacitet", "värmekonduktivitet", "felaktiga", "våningsplan",
    "sovande", "kopplade", "bågar", "luftläckage",
    // The message, start-up and print-preview windows.
    "föregående", "sidor", "återgå", "kontroll", "välkommen", "saknad", "klimatfilen", "sidläge",
    // The launcher's, air-flow, horizon and solar-cell windows.
    "köldbärare", "väljer", "lågfart", "brytpunkt", "dagmenyn", "styrning", "klimathållningssystem",
    "uppdelning", "kontrollerad", "fönstervädring", "energiförluster", "avaktiverade", "fördelning",
    "återvinningsbatteriet", "dimensionerat", "fukthantering", "återluft", "fullflöde", "hjälptext",
    "registret", "programmets", "brukarel", "lägenhet", "fördelat", "jämt", "sammanlagring", "solskyddet",
    "solskyddets", "mallfilen", "rapportinstruktion", "rapportinstruktionen", "obalanserat", "dagtid",
    "nattid", "angränsande", "horisontens", "delar", "övre", "lägre", "täthet", "riktning", "direkt", "diffus",
    "söder", "öster", "väster", "norr", "vänster", "höger", "mitten", "skuggfaktorerna", "månader", "visad",
    "värmeenhet", "timvärden", "uteluft", "avluft", "rumsluft", "aggregatet", "värmeväxlaren",
    // The report generator, the hot-water, source-editor and period windows.
    "använd", "linjegraf", "helgdagar", "ackumulatortank", "månadsvärde", "normflöde", "tappställe",
    "temperaturprofil", "energifördelning", "årsenergi", "specifik", "energiförbrukning", "vardagar",
    "årsfördelning", "medeleffekt", "klockan", "parametrar", "indatamall", "funktioner", "utformning",
    "klimatstyrning", "internvärme", "extradata", "stapel", "stapeldiagramdata", "flera", "ekonomikalkyler",
    "referens", "skillnad", "kalkylränta", "nuvärde", "underhåll",
    // The solar-cell window's days in operation.
    "dagar", "okt",
    // The printouts' and exports' suggested file names.
    "varaktighet", "energibalans", "horisont", "internlaster", "materialtabell", "totalanalys", "energifordelning",
    "manadsdrifttider", "uvarden", "koldbryggor", "energikurvor", "samkorning", "totalkoncept", "lonsamhetskalkyl",
    "temperaturkurvor",
};
// Both lists are copied into sets of lowered code points before use, so order and repeated entries
// don't matter. Text is cut at everything IsLetter refuses, so an entry holding a blank, hyphen or
// digit could never match. A word that both languages write must stay out of both lists, or
// correct texts would be reported.
const std::vector<std::string> kEnglish = {
    "and", "the", "heat", "heating", "power", "cancel", "save", "settings", "result", "results", "print",
    "of", "with", "energy", "building", "window", "windows", "wall", "walls", "roof", "floor", "close",
    "open", "help", "file", "new", "yes", "no", "page", "value", "values", "cooling", "air", "water",
    "climate", "year", "month", "day", "night", "to", "from", "for", "is", "are", "not", "or", "none",
    "select", "choose", "change", "delete", "remove", "add", "copy", "show", "view", "tools", "edit", "exit",
    "indoor", "outdoor", "temperature", "losses", "hot", "sum", "this", "that", "which", "what", "how",
    "when", "where", "after", "before", "latest", "description", "name", "number", "size", "height",
    "width", "length", "selected", "printer", "back", "next", "previous", "ready", "error", "warning",
    "missing", "could", "folder", "calculated", "calculation", "calculate", "required", "requirement",
    "requirements", "created", "on", "at", "off", "use", "used", "user", "input", "output", "summer",
    "winter", "supply", "exhaust", "fan", "fans", "hours", "you", "your", "please", "will", "has", "have",
    "there", "here", "only", "other", "own", "bars", "primary", "delivered", "bought", "domestic",
    "electricity", "property", "unit", "units", "into", "than", "each", "every",
    "can", "must", "should", "over", "without", "between", "week", "weeks", "hour", "room", "zone",
    // The program's terms.
    "pump", "pumps", "recovery", "airflow", "flow", "flows", "district", "cost", "costs", "saving", "savings",
    "investment", "interest", "measure", "measures", "share", "shares", "surface", "facade", "facades",
    "construction", "constructions", "part", "parts", "door", "doors", "slab", "ground", "damped", "fixed",
    "another", "advanced", "flats", "gable", "dwelling", "dwellings", "kitchen", "offices",
    "schools", "level", "levels", "kind", "record", "section", "unexpected", "end", "read", "written",
    "write", "cannot", "drawn", "list", "create", "changed", "above", "below", "less", "more", "most",
    "mean", "average", "leakage", "thermal", "bridge", "bridges", "thickness", "depth",
    "storey", "storeys", "angle", "wide", "square", "sheet", "workbook", "report", "template", "default",
    "running", "halt", "drive", "properties",
    // The parametric studies' lists.
    "correction", "produced", "parametric", "studies", "collector", "radiators", "draw",
    // The calculation's notices.
    "schedule", "shading", "horizon", "unknown", "production", "collectors", "calculating",
    // The regulation, supply, system-editor, export, printout and notes windows.
    "narrow", "small", "column", "duration", "identity", "penalty", "whole", "lighting", "equipment",
    "shielding", "exposed", "envelope", "airtight", "skip", "coefficient", "weighting", "balance", "exchanger",
    "duct", "inlet", "mechanical", "reduction", "speed", "lowest", "allowed", "monthly", "priority", "storage",
    "daily", "notes", "picture", "refused", "simulation", "variable", "equation", "question", "existing",
    "replaced", "plant", "already", "electrically",
    // The heat-production legend, the SFP editors and the fan tables.
    "workday", "weekend", "nest", "outside", "varies", "linearly", "advice", "examples", "older", "highest",
    "rise",
    // The fuel chooser, report runs, standard packages, measure notices and the notes window.
    "fuel", "fuels", "staples", "equations", "fewer", "stopped", "handle", "flat", "suppliers", "temporary",
    "map", "attic",
    // The schedule editor, the hygienic-flow calculator, the curve panel and the constructions' lists.
    "templates", "lengthen", "shorten", "rescale", "sequences", "season", "hygienic", "authority", "gives",
    "working", "intake", "likewise", "activity", "density", "capacity", "conductivity", "glazing", "sleeping",
    "sashes", "correct",
    // The message, start-up and print-preview windows.
    "welcome", "reset", "preview", "checks",
    // The launcher's, air-flow, horizon and solar-cell windows.
    "shade", "enabled", "people", "zero", "setpoint", "holiday", "coolant", "registry", "location", "tenant",
    "simplified", "instruction", "unbalanced", "daytime", "efficiency", "evenly", "spread", "pressing",
    "simultaneity", "adjacent", "upper", "lower", "direct", "diffuse", "factors", "middle", "left", "right",
    "south", "east", "west", "north", "stop", "months", "consumers", "coils", "extract", "leaving", "outdoors",
    // The report generator, the hot-water, source-editor and period windows.
    "multiplier", "workdays", "functions", "chart", "calculations", "multiple", "reference", "difference",
    "maintenance",
    // The solar-cell window's days in operation.
    "days", "operation", "restore",
    // The printouts' and exports' suggested file names.
    "profitability", "economy", "batch", "curves",
};

// Works on decoded code points, not bytes. Besides ASCII it takes U+00C0 to U+024F, which covers
// å, ä and ö, without the multiplication and division signs that lie in that range. The apostrophe
// counts as a letter so that "don't" stays one word; the search strips it from the ends of a word
// later.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Capitals in both ranges lie 32 below their small letters: Ä is 0xC4 and becomes 0xE4. Letters
// above 0xDE come back unchanged, so a capital from U+0100 up matches only itself. The result
// doesn't depend on the locale.
char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// Turns UTF-8 into one element per character, so that letters such as ä can be tested and compared
// singly. For "ä", the bytes C3 A4, the lead byte announces one more byte and gives 3, and 3 * 64
// + 0x24 is 0xE4.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte announces, 0 to 3; -1 marks a byte that
        // can't start a character, such as a stray continuation byte.
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text is broken: with n = 1 at the last byte, i + 1
        // equals the size. The extra 1 for n = 0 lets a plain ASCII character stand last. The test
        // for a negative n comes first, before n is cast to an unsigned type.
        bool broken = n < 0 || i + static_cast<std::size_t>(n) >= s.size() + (n == 0 ? 1 : 0);
        for (int k = 1; !broken && k <= n; ++k) broken = (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80;
        // Only the one byte is passed over, so decoding picks up again at the next byte, which may
        // begin a whole character.
        if (broken) {
            out.push_back(0xFFFD);  // a broken byte stands for itself, never a letter
            ++i;
            continue;
        }
        // The mask keeps the lead byte's own bits: 0x1F for n = 1, 0x0F for n = 2 and 0x07 for n =
        // 3. Each continuation byte then adds six bits below them.
        char32_t c = n == 0 ? b : static_cast<char32_t>(b & (0x3F >> n));
        for (int k = 1; k <= n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(n) + 1;
    }
    return out;
}

// The way back from Decode, used to hand found words to the caller as UTF-8. The length follows
// from the code point: one byte below 0x80, two below 0x800, three below 0x10000, otherwise four.
// 0xE4 gives 0xC0 | 3 and 0x80 | 0x24, the bytes C3 A4 again.
std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Word lists, names and the text itself all pass through here; they compare equal only because
// they share this form.
std::u32string LowerText(std::string_view s) {
    std::u32string u = Decode(s);
    for (char32_t& c : u) c = Lower(c);
    return u;
}

// Between chunks: blanks and the marks that never join a name.
bool Separates(char32_t c) {
    // The full stop, slash, backslash, underscore and hyphen are left out on purpose of the
    // search: they stay inside the chunk, where IsName needs the first four to know a file name or
    // path. Adding the full stop here would cut "svenska.cod" in two and have its parts read as
    // words. The numbered characters are the no-break space, the angle quotes, the two dashes and
    // the curly double quotes.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == '(' || c == ')' || c == '[' ||
           c == ']' || c == '{' || c == '}' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' ||
           c == '"' || c == '=' || c == '<' || c == '>' || c == '*' || c == '+' || c == 0xAB || c == 0xBB ||
           c == 0x2013 || c == 0x2014 || c == 0x201D || c == 0x201C;
}

// A chunk that is a file name, a path, an address or holds a figure is a name.
bool IsName(const std::u32string& chunk) {
    // One such character makes the whole chunk a name, so neither half of "och/eller" is looked
    // up. A full stop counts only with a letter right after it: "english.cod" is a name, while
    // "klar." at the end of a sentence is still read as a word.
    for (std::size_t i = 0; i < chunk.size(); ++i) {
        const char32_t c = chunk[i];
        if ((c >= '0' && c <= '9') || c == '/' || c == '\\' || c == '_' || c == '@' || c == '~') return true;
        if (c == '.' && i + 1 < chunk.size() && IsLetter(chunk[i + 1])) return true;
    }
    return false;
}

// The program's and the regulation editions' own names.
const std::vector<std::string> kNames = {"kd7", "sverige bbr", "feby", "excel", "word"};

// With KD7_SHOWN_TEXTS naming a file, every text checked is added to it
// ("language<TAB>where<TAB>text", line breaks as \n): the list to read when
// looking for texts the word lists do not catch yet.
void Record(std::string_view where, std::string_view text, ShownLanguage shown) {
    // The variable is read once, at the first call, so setting it later in the same process has no
    // effect. Unset and empty both mean no list.
    static const char* file = std::getenv("KD7_SHOWN_TEXTS");
    if (!file || !*file) return;
    // Keeps threads of this process from mixing their lines; the file is opened and closed again
    // within the lock on each call.
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    std::string line = shown == ShownLanguage::English ? "en\t" : "sv\t";
    line.append(where);
    line += '\t';
    // Line breaks are escaped and tabs become blanks, so the text can't add a line or a column to
    // the list. The place is written as it was given.
    for (char c : text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r' || c == '\t') line += ' ';
        else line += c;
    }
    out << line << '\n';
}

// Declared ahead because ForeignWords calls it before its body. The later unnamed namespace is the
// same one as this within the source file, so both name one function.
std::vector<std::string> Foreign(std::string_view text, ShownLanguage shown, const std::vector<std::string>& names);

// The window audit (NoteWindowRead): the windows read since the last check
// of the running test wait for that check's language.
const char* AuditFile() {
    // Null means that the audit is off, whether the variable is unset or empty. The value is read
    // once per process.
    static const char* file = std::getenv("KD7_WINDOW_AUDIT");
    return file && *file ? file : nullptr;
}

// Gives "Suite.Name" of the running test, or "-" outside a test and in builds without GoogleTest.
// There all reads and checks share the one name "-", so they count as belonging together.
std::string RunningTest() {
#ifdef KD7_WORDS_WITHOUT_GTEST
    return "-";
#else
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string("-");
#endif
}

// Adds one line of four columns: class, language, program and test. The caller must have seen that
// AuditFile() isn't null, since the path goes straight to open.
void AuditLine(const std::string& className, const char* language, const std::string& test) {
    const std::string line =
        className + '\t' + language + '\t' + program_invocation_short_name + '\t' + test + '\n';
    // The program's short name in the line tells apart the test programs that add to the same
    // file. O_CLOEXEC keeps the descriptor from programs started by another thread meanwhile. A
    // file that can't be opened loses the line without failing the test.
    const int fd = ::open(AuditFile(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // One write per line: with O_APPEND the lines of processes adding at once stay whole.
    if (::write(fd, line.data(), line.size()) < 0) {
    }
    ::close(fd);
}

// The windows waiting for a language check. The classes belong to the named test alone, and the
// mutex guards both fields, so take it before touching either.
struct WindowsRead {
    std::mutex m;
    std::string test;
    std::vector<std::string> classes;
};

// Built at the first call, so it is ready whenever a test first reads a window; every caller
// shares this one object.
WindowsRead& Unchecked() {
    static WindowsRead read;
    return read;
}

// Writes the language of the check beside each window class waiting from the running test. The
// list is emptied afterwards even if it came from another test, so a class is credited to one
// check only, until it is read again. AuditLine takes no lock itself, which is why it may be
// called with this one held.
void AuditChecked(ShownLanguage shown) {
    if (!AuditFile()) return;
    WindowsRead& r = Unchecked();
    std::lock_guard<std::mutex> lock(r.m);
    const std::string test = RunningTest();
    if (r.test == test)
        for (const std::string& c : r.classes)
            AuditLine(c, shown == ShownLanguage::English ? "English" : "Swedish", test);
    r.classes.clear();
}

}  // namespace

// Records that a window of this class was read in the running test. A line with "-" as its
// language is written at once and a second one follows when a check comes, so a class with only
// "-" lines was read but never checked. Does nothing when the audit is off or the class name is
// null or empty.
void NoteWindowRead(const char* className, const std::type_info& type) {
    if (!AuditFile() || !className || !*className) return;
    std::string name = className;
    int status = 0;
    // The demangled name is allocated with malloc and must go back through free, hence the copy
    // first. If demangling fails, the result is null and the given class name stands.
    if (char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status)) {
        const std::string typeName = d;
        std::free(d);
        // Compares only the part after the last colon, so a namespace written in one of the names
        // and not in the other makes no difference.
        const auto last = [](const std::string& n) {
            const std::size_t colon = n.rfind(':');
            return colon == std::string::npos ? n : n.substr(colon + 1);
        };
        // The two differ when the class name handed in is that of a base class; the name from the
        // type is then the more exact one.
        if (last(typeName) != last(name)) name = typeName;  // no Q_OBJECT of its own
    }
    WindowsRead& r = Unchecked();
    std::lock_guard<std::mutex> lock(r.m);
    const std::string test = RunningTest();
    if (r.test != test) {
        r.classes.clear();  // read by a test that checked no language
        r.test = test;
    }
    // A class read several times before a check waits once and gets one "-" line. After a check
    // has emptied the list, it is noted anew.
    if (std::find(r.classes.begin(), r.classes.end(), name) != r.classes.end()) return;
    r.classes.push_back(name);
    AuditLine(name, "-", test);
}

// These give the lists as written, in UTF-8, not the lowered sets the search uses.
const std::vector<std::string>& SwedishOnlyWords() { return kSwedish; }
const std::vector<std::string>& EnglishOnlyWords() { return kEnglish; }

// Returns the words of the other language found in the text, lowered, each once and in the order
// first met; an empty result means none was found. The text is logged with an empty place, and the
// check settles the language of the windows read so far in this test.
std::vector<std::string> ForeignWords(std::string_view text, ShownLanguage shown,
                                      const std::vector<std::string>& names) {
    Record("", text, shown);
    AuditChecked(shown);
    return Foreign(text, shown, names);
}

namespace {
// Searches without logging, so both entries can share it. Words are first looked up chunk by
// chunk, then a second pass over the same text joins titles spaced out letter by letter.
std::vector<std::string> Foreign(std::string_view text, ShownLanguage shown, const std::vector<std::string>& names) {
    // Both sets are built once, at the first call, and kept for the rest of the run.
    static const std::set<std::u32string> swedish = [] {
        std::set<std::u32string> s;
        for (const std::string& w : kSwedish) s.insert(LowerText(w));
        return s;
    }();
    static const std::set<std::u32string> english = [] {
        std::set<std::u32string> s;
        for (const std::string& w : kEnglish) s.insert(LowerText(w));
        return s;
    }();
    // A text shown in English is searched for Swedish words, and the other way round.
    const std::set<std::u32string>& foreign = shown == ShownLanguage::English ? swedish : english;

    std::u32string t = LowerText(text);
    // Overwrites each occurrence of a name with as many blanks, so its words aren't looked up.
    // Case doesn't matter, but neither do word limits: the name "word" is also blanked inside
    // "words", leaving a lone "s".
    auto blank = [&t](const std::string& name) {
        const std::u32string n = LowerText(name);
        // An empty name is found at every position and would never move the loop below forward.
        if (n.empty()) return;
        for (std::size_t at = t.find(n); at != std::u32string::npos; at = t.find(n, at + n.size()))
            std::fill(t.begin() + static_cast<std::ptrdiff_t>(at),
                      t.begin() + static_cast<std::ptrdiff_t>(at + n.size()), U' ');
    };
    // The caller's names go first, while the text is whole, because a shorter name can break a
    // longer one. With "Villa" listed before "Villa Energi", the first leaves "energi" behind and
    // an English text is reported for it; list the longer name first.
    for (const std::string& n : names) blank(n);
    for (const std::string& n : kNames) blank(n);

    std::vector<std::string> found;
    // Takes one run of letters, possibly empty, and keeps it if the other language's set holds it.
    auto word = [&](const std::u32string& w) {
        // A quote mark around a word is not part of it.
        std::size_t b = 0, e = w.size();
        while (b < e && w[b] == '\'') ++b;
        while (e > b && w[e - 1] == '\'') --e;
        const std::u32string core = w.substr(b, e - b);
        if (core.empty() || !foreign.count(core)) return;
        const std::string s = Encode(core);
        // A word that occurs again is reported once.
        if (std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
    };
    std::u32string chunk;
    auto endChunk = [&] {
        // The name test needs the whole chunk, so it comes before the split into words.
        // "luft-vatten." is no name: the hyphen ends "luft", the full stop ends "vatten", and the
        // empty run left over is dropped by word.
        if (!chunk.empty() && !IsName(chunk)) {
            std::u32string w;
            for (char32_t c : chunk) {
                if (IsLetter(c)) {
                    w.push_back(c);
                } else {
                    word(w);
                    w.clear();
                }
            }
            // The chunk's last word has no mark after it to end it.
            word(w);
        }
        chunk.clear();
    };
    for (char32_t c : t) {
        if (Separates(c)) endChunk();
        else chunk.push_back(c);
    }
    // The text's last chunk has no separator after it either.
    endChunk();
    // A title spaced out letter by letter ("V Ä R M E") is read as its word too.
    std::u32string spaced;
    int letters = 0;
    auto endSpaced = [&] {
        // Fewer than three single letters aren't taken for a spaced title, so two that merely
        // stand side by side are not joined.
        if (letters >= 3) word(spaced);
        spaced.clear();
        letters = 0;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A letter with a blank or the text's edge on both sides. In "V Ä R M E" all five qualify,
        // and the single blanks between them neither add to the word nor end it, so "värme" is
        // looked up.
        const bool single = IsLetter(t[i]) && (i == 0 || t[i - 1] == U' ') && (i + 1 == t.size() || t[i + 1] == U' ');
        if (single) {
            spaced.push_back(t[i]);
            ++letters;
        } else if (t[i] != U' ' || (i > 0 && t[i - 1] == U' ')) {
            endSpaced();  // a longer word, a mark or two blanks end the title's word
        }
    }
    // Looks up a title that runs to the very end of the text.
    endSpaced();
    return found;
}
}  // namespace

// Gives one line for each text that holds foreign words, such as "Title: 'Spara file' [spara]" for
// a text shown in English; an empty result means that nothing was found.
std::vector<std::string> ForeignTexts(const std::vector<ShownText>& texts, ShownLanguage shown,
                                      const std::vector<std::string>& names) {
    // Called once, before the loop, since it empties the list of waiting windows. An empty list of
    // texts therefore still counts as a check of them.
    AuditChecked(shown);
    std::vector<std::string> out;
    for (const ShownText& t : texts) {
        Record(t.where, t.text, shown);
        const std::vector<std::string> w = Foreign(t.text, shown, names);
        if (w.empty()) continue;
        std::string line = t.where + ": '" + t.text + "' [";
        for (std::size_t i = 0; i < w.size(); ++i) line += (i ? ", " : "") + w[i];
        out.push_back(line + "]");
    }
    return out;
}

}  // namespace kd7::test
