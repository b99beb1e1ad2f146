// The zip, workbook-writer and password-hashing libraries (and libcrypto,
// which libzip pulls in) are loaded when the program first calls one of
// them, not when it starts: most runs of kd7calc write no workbook, report
// or password, and loading and relocating them was a third of a short run's
// start. The program is linked against the functions below instead of the
// libraries; each finds the library's own function once and calls it.
#include <dlfcn.h>
#include <sodium.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <stdexcept>
#include <string>

namespace {

void* Open(const char* soname) {
    void* h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    // A library missing from the machine was a program that would not start;
    // now it is an error of the one action that needs it.
    if (!h) {
        const char* why = dlerror();
        throw std::runtime_error(why ? why : soname);
    }
    return h;
}

void* ZipLibrary() {
    static void* const h = Open(KD7_LIBZIP_SONAME);
    return h;
}
void* WorkbookLibrary() {
    static void* const h = Open(KD7_XLSXWRITER_SONAME);
    return h;
}
void* SodiumLibrary() {
    static void* const h = Open(KD7_SODIUM_SONAME);
    return h;
}

void* Symbol(void* library, const char* name) {
    void* f = dlsym(library, name);
    if (!f) throw std::runtime_error(std::string("missing function ") + name);
    return f;
}

}  // namespace

// A library's own calls of its functions may come here too (where the
// program's are the first definitions the loader finds): the handle's lookup
// still answers with the library's own.
#define KD7_LAZY(library, ret, name, params, args)                                              \
    extern "C" ret name params {                                                               \
        static const auto real = reinterpret_cast<decltype(&name)>(Symbol(library(), #name)); \
        return real args;                                                                      \
    }

// libzip
KD7_LAZY(ZipLibrary, int, zip_close, (zip_t* a), (a))
KD7_LAZY(ZipLibrary, void, zip_discard, (zip_t* a), (a))
KD7_LAZY(ZipLibrary, void, zip_error_fini, (zip_error_t* a), (a))
KD7_LAZY(ZipLibrary, void, zip_error_init, (zip_error_t* a), (a))
KD7_LAZY(ZipLibrary, int, zip_fclose, (zip_file_t* a), (a))
KD7_LAZY(ZipLibrary, zip_int64_t, zip_file_add, (zip_t* a, const char* b, zip_source_t* c, zip_flags_t d),
         (a, b, c, d))
KD7_LAZY(ZipLibrary, zip_file_t*, zip_fopen_index, (zip_t* a, zip_uint64_t b, zip_flags_t c), (a, b, c))
KD7_LAZY(ZipLibrary, zip_int64_t, zip_fread, (zip_file_t* a, void* b, zip_uint64_t c), (a, b, c))
KD7_LAZY(ZipLibrary, const char*, zip_get_name, (zip_t* a, zip_uint64_t b, zip_flags_t c), (a, b, c))
KD7_LAZY(ZipLibrary, zip_int64_t, zip_get_num_entries, (zip_t* a, zip_flags_t b), (a, b))
KD7_LAZY(ZipLibrary, zip_int64_t, zip_name_locate, (zip_t* a, const char* b, zip_flags_t c), (a, b, c))
KD7_LAZY(ZipLibrary, zip_t*, zip_open_from_source, (zip_source_t* a, int b, zip_error_t* c), (a, b, c))
KD7_LAZY(ZipLibrary, int, zip_set_file_compression, (zip_t* a, zip_uint64_t b, zip_int32_t c, zip_uint32_t d),
         (a, b, c, d))
KD7_LAZY(ZipLibrary, zip_source_t*, zip_source_buffer, (zip_t* a, const void* b, zip_uint64_t c, int d),
         (a, b, c, d))
KD7_LAZY(ZipLibrary, zip_source_t*, zip_source_buffer_create, (const void* a, zip_uint64_t b, int c, zip_error_t* d),
         (a, b, c, d))
KD7_LAZY(ZipLibrary, int, zip_source_close, (zip_source_t* a), (a))
KD7_LAZY(ZipLibrary, void, zip_source_free, (zip_source_t* a), (a))
KD7_LAZY(ZipLibrary, void, zip_source_keep, (zip_source_t* a), (a))
KD7_LAZY(ZipLibrary, int, zip_source_open, (zip_source_t* a), (a))
KD7_LAZY(ZipLibrary, zip_int64_t, zip_source_read, (zip_source_t* a, void* b, zip_uint64_t c), (a, b, c))
KD7_LAZY(ZipLibrary, zip_source_t*, zip_source_zip,
         (zip_t* a, zip_t* b, zip_uint64_t c, zip_flags_t d, zip_uint64_t e, zip_int64_t f), (a, b, c, d, e, f))
KD7_LAZY(ZipLibrary, int, zip_stat_index, (zip_t* a, zip_uint64_t b, zip_flags_t c, zip_stat_t* d), (a, b, c, d))
KD7_LAZY(ZipLibrary, void, zip_stat_init, (zip_stat_t* a), (a))

// libxlsxwriter
KD7_LAZY(WorkbookLibrary, void, format_set_align, (lxw_format* a, uint8_t b), (a, b))
KD7_LAZY(WorkbookLibrary, void, format_set_bold, (lxw_format* a), (a))
KD7_LAZY(WorkbookLibrary, void, format_set_num_format, (lxw_format* a, const char* b), (a, b))
KD7_LAZY(WorkbookLibrary, void, format_set_text_wrap, (lxw_format* a), (a))
KD7_LAZY(WorkbookLibrary, char*, lxw_strerror, (lxw_error a), (a))
KD7_LAZY(WorkbookLibrary, void, lxw_workbook_free, (lxw_workbook* a), (a))
KD7_LAZY(WorkbookLibrary, lxw_format*, workbook_add_format, (lxw_workbook* a), (a))
KD7_LAZY(WorkbookLibrary, lxw_worksheet*, workbook_add_worksheet, (lxw_workbook* a, const char* b), (a, b))
KD7_LAZY(WorkbookLibrary, lxw_error, workbook_close, (lxw_workbook* a), (a))
KD7_LAZY(WorkbookLibrary, lxw_workbook*, workbook_new, (const char* a), (a))
KD7_LAZY(WorkbookLibrary, lxw_workbook*, workbook_new_opt, (const char* a, lxw_workbook_options* b), (a, b))
KD7_LAZY(WorkbookLibrary, lxw_error, worksheet_set_column,
         (lxw_worksheet* a, lxw_col_t b, lxw_col_t c, double d, lxw_format* e), (a, b, c, d, e))
KD7_LAZY(WorkbookLibrary, lxw_error, worksheet_set_row, (lxw_worksheet* a, lxw_row_t b, double c, lxw_format* d),
         (a, b, c, d))
KD7_LAZY(WorkbookLibrary, lxw_error, worksheet_write_blank, (lxw_worksheet* a, lxw_row_t b, lxw_col_t c, lxw_format* d),
         (a, b, c, d))
KD7_LAZY(WorkbookLibrary, lxw_error, worksheet_write_number,
         (lxw_worksheet* a, lxw_row_t b, lxw_col_t c, double d, lxw_format* e), (a, b, c, d, e))
KD7_LAZY(WorkbookLibrary, lxw_error, worksheet_write_string,
         (lxw_worksheet* a, lxw_row_t b, lxw_col_t c, const char* d, lxw_format* e), (a, b, c, d, e))

// libsodium
KD7_LAZY(SodiumLibrary, int, sodium_init, (void), ())
KD7_LAZY(SodiumLibrary, int, crypto_pwhash_str,
         (char a[crypto_pwhash_STRBYTES], const char* const b, unsigned long long c, unsigned long long d, size_t e),
         (a, b, c, d, e))
KD7_LAZY(SodiumLibrary, int, crypto_pwhash_str_verify,
         (const char a[crypto_pwhash_STRBYTES], const char* const b, unsigned long long c), (a, b, c))
