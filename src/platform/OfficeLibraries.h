#pragma once
// The zip, workbook-writer and password-hashing libraries the program
// calls, loaded when the program first needs one of them, not when it
// starts: most runs of kd7calc write no workbook, report or password, and
// loading and relocating them was a third of a short run's start. Each
// table holds the library's own functions, found in it on first use; the
// program calls them through the table (`ZipLibrary().zip_close(z)`) and defines
// none of the library's names itself. A library missing from the machine
// is an error (std::runtime_error) of the one action that needs it.
#include <sodium.h>
#include <xlsxwriter.h>
#include <zip.h>
#include <zlib.h>

namespace kd7 {

// The zip library (libzip).
struct ZipCalls {
    decltype(&::zip_close) zip_close;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init) zip_error_init;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_name) zip_get_name;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_name_locate) zip_name_locate;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_source_buffer) zip_source_buffer;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create;
    decltype(&::zip_source_close) zip_source_close;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_source_keep) zip_source_keep;
    decltype(&::zip_source_open) zip_source_open;
    decltype(&::zip_source_read) zip_source_read;
    decltype(&::zip_source_zip) zip_source_zip;
    decltype(&::zip_stat_index) zip_stat_index;
    decltype(&::zip_stat_init) zip_stat_init;
};
const ZipCalls& ZipLibrary();

// The workbook writer (libxlsxwriter).
struct WorkbookCalls {
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::lxw_strerror) lxw_strerror;
    decltype(&::lxw_workbook_free) lxw_workbook_free;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_print_area) worksheet_print_area;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_set_landscape) worksheet_set_landscape;
    decltype(&::worksheet_set_paper) worksheet_set_paper;
    decltype(&::worksheet_set_row) worksheet_set_row;
    decltype(&::worksheet_write_blank) worksheet_write_blank;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
};
const WorkbookCalls& WorkbookLibrary();

// The compression library (zlib): the pictures' deflate streams.
struct DeflateCalls {
    decltype(&::compress2) compress2;
    decltype(&::compressBound) compressBound;
};
const DeflateCalls& DeflateLibrary();

// The password-hashing library (libsodium).
struct SodiumCalls {
    decltype(&::sodium_init) sodium_init;
    decltype(&::crypto_pwhash_str) crypto_pwhash_str;
    decltype(&::crypto_pwhash_str_verify) crypto_pwhash_str_verify;
};
const SodiumCalls& SodiumLibrary();

}  // namespace kd7
