#include "platform/OfficeLibraries.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace kd7 {

namespace {

void* Open(const char* soname) {
    void* h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        throw std::runtime_error(why ? why : soname);
    }
    return h;
}

void* Symbol(void* library, const char* name) {
    void* f = dlsym(library, name);
    if (!f) throw std::runtime_error(std::string("missing function ") + name);
    return f;
}

}  // namespace

#define KD7_FIND(table, library, name) table.name = reinterpret_cast<decltype(table.name)>(Symbol(library, #name))

const ZipCalls& ZipLibrary() {
    // Filled once, by the first caller; a failure is tried again by the next.
    static const ZipCalls calls = [] {
        void* const h = Open(KD7_LIBZIP_SONAME);
        ZipCalls t{};
        KD7_FIND(t, h, zip_close);
        KD7_FIND(t, h, zip_discard);
        KD7_FIND(t, h, zip_error_fini);
        KD7_FIND(t, h, zip_error_init);
        KD7_FIND(t, h, zip_fclose);
        KD7_FIND(t, h, zip_file_add);
        KD7_FIND(t, h, zip_fopen_index);
        KD7_FIND(t, h, zip_fread);
        KD7_FIND(t, h, zip_get_name);
        KD7_FIND(t, h, zip_get_num_entries);
        KD7_FIND(t, h, zip_name_locate);
        KD7_FIND(t, h, zip_open_from_source);
        KD7_FIND(t, h, zip_set_file_compression);
        KD7_FIND(t, h, zip_source_buffer);
        KD7_FIND(t, h, zip_source_buffer_create);
        KD7_FIND(t, h, zip_source_close);
        KD7_FIND(t, h, zip_source_free);
        KD7_FIND(t, h, zip_source_keep);
        KD7_FIND(t, h, zip_source_open);
        KD7_FIND(t, h, zip_source_read);
        KD7_FIND(t, h, zip_source_zip);
        KD7_FIND(t, h, zip_stat_index);
        KD7_FIND(t, h, zip_stat_init);
        return t;
    }();
    return calls;
}

const WorkbookCalls& WorkbookLibrary() {
    // Filled once, by the first caller; a failure is tried again by the next.
    static const WorkbookCalls calls = [] {
        void* const h = Open(KD7_XLSXWRITER_SONAME);
        WorkbookCalls t{};
        KD7_FIND(t, h, format_set_align);
        KD7_FIND(t, h, format_set_bold);
        KD7_FIND(t, h, format_set_num_format);
        KD7_FIND(t, h, format_set_text_wrap);
        KD7_FIND(t, h, lxw_strerror);
        KD7_FIND(t, h, lxw_workbook_free);
        KD7_FIND(t, h, workbook_add_format);
        KD7_FIND(t, h, workbook_add_worksheet);
        KD7_FIND(t, h, workbook_close);
        KD7_FIND(t, h, workbook_new);
        KD7_FIND(t, h, workbook_new_opt);
        KD7_FIND(t, h, worksheet_fit_to_pages);
        KD7_FIND(t, h, worksheet_print_area);
        KD7_FIND(t, h, worksheet_set_column);
        KD7_FIND(t, h, worksheet_set_landscape);
        KD7_FIND(t, h, worksheet_set_paper);
        KD7_FIND(t, h, worksheet_set_row);
        KD7_FIND(t, h, worksheet_write_blank);
        KD7_FIND(t, h, worksheet_write_number);
        KD7_FIND(t, h, worksheet_write_string);
        return t;
    }();
    return calls;
}

const DeflateCalls& DeflateLibrary() {
    // Filled once, by the first caller; a failure is tried again by the next.
    static const DeflateCalls calls = [] {
        void* const h = Open(KD7_ZLIB_SONAME);
        DeflateCalls t{};
        KD7_FIND(t, h, compress2);
        KD7_FIND(t, h, compressBound);
        return t;
    }();
    return calls;
}

const SodiumCalls& SodiumLibrary() {
    // Filled once, by the first caller; a failure is tried again by the next.
    static const SodiumCalls calls = [] {
        void* const h = Open(KD7_SODIUM_SONAME);
        SodiumCalls t{};
        KD7_FIND(t, h, sodium_init);
        KD7_FIND(t, h, crypto_pwhash_str);
        KD7_FIND(t, h, crypto_pwhash_str_verify);
        return t;
    }();
    return calls;
}

#undef KD7_FIND

}  // namespace kd7
