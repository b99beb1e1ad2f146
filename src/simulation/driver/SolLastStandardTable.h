#pragma once
// The standard solar-load distribution: the per cent of the convective heat
// from solar radiation that heats during the day part (8:00 to 18:00), by
// facade direction (1 south, 2 east, 3 west, 4 north, 5 horizontal), season
// (1 summer, 2 winter), storage class (0 none, 1 light, 2 normal, 3 heavy)
// and radiation kind (1 direct, 2 diffuse), one value per latitude band
// 0, 10, ..., 90 degrees north. Rows run direction outermost, then season,
// storage class and kind innermost.
#include <array>
#include <cstdint>

namespace kd7::SolLastData {

struct StandardRow {
    std::int8_t direction;
    std::int8_t season;
    std::int8_t storage;
    std::int8_t kind;
    std::array<std::int16_t, 10> bands;
};

inline constexpr std::array<StandardRow, 80> kStandardRows{{
    {1, 1, 0, 1, { 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}},  // south, summer, none, direct
    {1, 1, 0, 2, { 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}},  // south, summer, none, diffuse
    {1, 1, 1, 1, { 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}},  // south, summer, light, direct
    {1, 1, 1, 2, { 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}},  // south, summer, light, diffuse
    {1, 1, 2, 1, { 88,  87,  87,  87,  87,  86,  86,  86,  85,  85}},  // south, summer, normal, direct
    {1, 1, 2, 2, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // south, summer, normal, diffuse
    {1, 1, 3, 1, { 64,  63,  63,  62,  62,  61,  63,  62,  61,  60}},  // south, summer, heavy, direct
    {1, 1, 3, 2, { 64,  63,  63,  62,  62,  61,  57,  52,  45,  38}},  // south, summer, heavy, diffuse
    {1, 2, 0, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // south, winter, none, direct
    {1, 2, 0, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // south, winter, none, diffuse
    {1, 2, 1, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // south, winter, light, direct
    {1, 2, 1, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // south, winter, light, diffuse
    {1, 2, 2, 1, { 85,  86,  87,  88,  89,  93, 100, 100, 100, 100}},  // south, winter, normal, direct
    {1, 2, 2, 2, { 85,  86,  87,  88,  89,  93, 100, 100, 100, 100}},  // south, winter, normal, diffuse
    {1, 2, 3, 1, { 68,  69,  70,  71,  72,  76,  85,  95, 100, 100}},  // south, winter, heavy, direct
    {1, 2, 3, 2, { 68,  69,  70,  71,  72,  76,  85,  95, 100, 100}},  // south, winter, heavy, diffuse
    {2, 1, 0, 1, { 76,  73,  70,  66,  62,  57,  50,  42,  33,  24}},  // east, summer, none, direct
    {2, 1, 0, 2, { 76,  73,  70,  66,  62,  57,  50,  42,  33,  24}},  // east, summer, none, diffuse
    {2, 1, 1, 1, { 90,  89,  88,  86,  83,  80,  75,  67,  58,  49}},  // east, summer, light, direct
    {2, 1, 1, 2, { 90,  89,  88,  86,  83,  80,  75,  67,  58,  49}},  // east, summer, light, diffuse
    {2, 1, 2, 1, { 84,  83,  83,  81,  79,  77,  73,  66,  59,  52}},  // east, summer, normal, direct
    {2, 1, 2, 2, { 84,  83,  83,  81,  79,  77,  73,  66,  59,  52}},  // east, summer, normal, diffuse
    {2, 1, 3, 1, { 78,  77,  77,  76,  75,  73,  70,  65,  60,  55}},  // east, summer, heavy, direct
    {2, 1, 3, 2, { 78,  77,  77,  76,  75,  73,  70,  65,  60,  55}},  // east, summer, heavy, diffuse
    {2, 2, 0, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // east, winter, none, direct
    {2, 2, 0, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // east, winter, none, diffuse
    {2, 2, 1, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // east, winter, light, direct
    {2, 2, 1, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // east, winter, light, diffuse
    {2, 2, 2, 1, { 84,  83,  83,  81,  79,  77,  73,  66,  59,  52}},  // east, winter, normal, direct
    {2, 2, 2, 2, { 84,  83,  83,  81,  79,  83, 100, 100, 100, 100}},  // east, winter, normal, diffuse
    {2, 2, 3, 1, { 78,  77,  77,  76,  75,  73,  70,  65,  60,  55}},  // east, winter, heavy, direct
    {2, 2, 3, 2, { 78,  77,  77,  76,  75,  73, 100, 100, 100, 100}},  // east, winter, heavy, diffuse
    {3, 1, 0, 1, {100,  99,  98,  96,  94,  89,  83,  72,  61,  49}},  // west, summer, none, direct
    {3, 1, 0, 2, {100,  99,  98,  96,  94,  89,  83,  72,  61,  49}},  // west, summer, none, diffuse
    {3, 1, 1, 1, { 77,  76,  74,  71,  65,  54,  49,  42,  34,  26}},  // west, summer, light, direct
    {3, 1, 1, 2, { 77,  76,  74,  71,  65,  54,  49,  42,  34,  26}},  // west, summer, light, diffuse
    {3, 1, 2, 1, { 57,  56,  54,  52,  49,  46,  41,  35,  29,  22}},  // west, summer, normal, direct
    {3, 1, 2, 2, { 57,  56,  54,  52,  49,  46,  41,  35,  29,  22}},  // west, summer, normal, diffuse
    {3, 1, 3, 1, { 46,  45,  44,  42,  40,  37,  33,  28,  23,  17}},  // west, summer, heavy, direct
    {3, 1, 3, 2, { 46,  45,  44,  42,  40,  37,  33,  28,  23,  17}},  // west, summer, heavy, diffuse
    {3, 2, 0, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // west, winter, none, direct
    {3, 2, 0, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // west, winter, none, diffuse
    {3, 2, 1, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // west, winter, light, direct
    {3, 2, 1, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // west, winter, light, diffuse
    {3, 2, 2, 1, { 57,  56,  54,  52,  49,  46,  41,  35,  29,  22}},  // west, winter, normal, direct
    {3, 2, 2, 2, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // west, winter, normal, diffuse
    {3, 2, 3, 1, { 46,  45,  44,  42,  40,  37,  33,  28,  23,  17}},  // west, winter, heavy, direct
    {3, 2, 3, 2, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // west, winter, heavy, diffuse
    {4, 1, 0, 1, {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},  // north, summer, none, direct
    {4, 1, 0, 2, { 93,  92,  90,  88,  86,  83,  78,  67,  54,  41}},  // north, summer, none, diffuse
    {4, 1, 1, 1, {  0,   0,  25,  30,  35,  26,  17,   9,   6,   5}},  // north, summer, light, direct
    {4, 1, 1, 2, { 84,  83,  82,  80,  78,  76,  72,  63,  52,  41}},  // north, summer, light, diffuse
    {4, 1, 2, 1, {  0,  11,  25,  27,  29,  24,  19,  13,  10,   9}},  // north, summer, normal, direct
    {4, 1, 2, 2, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // north, summer, normal, diffuse
    {4, 1, 3, 1, {  0,  21,  24,  24,  23,  22,  20,  16,  14,  13}},  // north, summer, heavy, direct
    {4, 1, 3, 2, { 65,  64,  63,  63,  61,  60,  57,  52,  45,  38}},  // north, summer, heavy, diffuse
    {4, 2, 0, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // north, winter, none, direct
    {4, 2, 0, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // north, winter, none, diffuse
    {4, 2, 1, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // north, winter, light, direct
    {4, 2, 1, 2, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // north, winter, light, diffuse
    {4, 2, 2, 1, {  0,  11,  25,  27,  29,  24,  19,  13,  10,   9}},  // north, winter, normal, direct
    {4, 2, 2, 2, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // north, winter, normal, diffuse
    {4, 2, 3, 1, {  0,  21,  24,  24,  23,  22,  20,  16,  14,  13}},  // north, winter, heavy, direct
    {4, 2, 3, 2, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // north, winter, heavy, diffuse
    {5, 1, 0, 1, { 93,  92,  90,  88,  86,  83,  78,  67,  54,  41}},  // horizontal, summer, none, direct
    {5, 1, 0, 2, { 93,  92,  90,  88,  86,  83,  78,  67,  54,  41}},  // horizontal, summer, none, diffuse
    {5, 1, 1, 1, { 84,  83,  82,  80,  78,  76,  72,  63,  52,  41}},  // horizontal, summer, light, direct
    {5, 1, 1, 2, { 84,  83,  82,  80,  78,  76,  72,  63,  52,  41}},  // horizontal, summer, light, diffuse
    {5, 1, 2, 1, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // horizontal, summer, normal, direct
    {5, 1, 2, 2, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // horizontal, summer, normal, diffuse
    {5, 1, 3, 1, { 65,  64,  63,  63,  61,  60,  57,  52,  45,  38}},  // horizontal, summer, heavy, direct
    {5, 1, 3, 2, { 65,  64,  63,  63,  61,  60,  57,  52,  45,  38}},  // horizontal, summer, heavy, diffuse
    {5, 2, 0, 1, { 93,  94,  95,  97, 100, 100, 100, 100, 100, 100}},  // horizontal, winter, none, direct
    {5, 2, 0, 2, { 93,  94,  95,  97, 100, 100, 100, 100, 100, 100}},  // horizontal, winter, none, diffuse
    {5, 2, 1, 1, { 84,  86,  87,  88,  89,  93,  96, 100, 100, 100}},  // horizontal, winter, light, direct
    {5, 2, 1, 2, { 84,  86,  87,  88,  89,  93,  96, 100, 100, 100}},  // horizontal, winter, light, diffuse
    {5, 2, 2, 1, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // horizontal, winter, normal, direct
    {5, 2, 2, 2, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // horizontal, winter, normal, diffuse
    {5, 2, 3, 1, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // horizontal, winter, heavy, direct
    {5, 2, 3, 2, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // horizontal, winter, heavy, diffuse
}};

}  // namespace kd7::SolLastData
