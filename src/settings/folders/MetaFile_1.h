#pragma once
// The print engine's line and text drawing still calls these where a
// picture was once also recorded as a metafile; they do nothing.
namespace kd7::MetaFile_1 {

template <typename A>
void Stub1(const A&) {}
template <typename A, typename B, typename C, typename D>
void Stub2(const A&, const B&, const C&, const D&) {}
template <typename A>
void Stub3(const A&) {}
template <typename A>
void Stub4(const A&) {}

}  // namespace kd7::MetaFile_1
