"""Reads the sections, symbols and relocations of ELF64 x86-64 relocatable
objects (.o) without any outside library: what the reachability walk needs.

Built with -ffunction-sections -fdata-sections, every function and every
variable of an object sits in a section of its own, so every reference from
one to another is a relocation: the relocations are the program's complete
reference graph, the same graph the linker's --gc-sections walks.
"""
import mmap
import struct

SHT_SYMTAB, SHT_RELA, SHT_REL, SHT_GROUP, SHT_SYMTAB_SHNDX = 2, 4, 9, 17, 18
SHT_INIT_ARRAY, SHT_FINI_ARRAY, SHT_PREINIT_ARRAY = 14, 15, 16
SHF_ALLOC = 0x2
SHN_UNDEF, SHN_LORESERVE, SHN_XINDEX = 0, 0xFF00, 0xFFFF
STB_LOCAL, STB_GLOBAL, STB_WEAK = 0, 1, 2
STT_OBJECT, STT_FUNC, STT_SECTION = 1, 2, 3


def _cstr(blob, off):
    end = blob.find(b"\0", off)
    return blob[off:end].decode("utf-8", "replace")


def undefined_names(path):
    """The global names an object refers to without defining them, and the
    inline functions it holds a copy of: what it calls of other objects."""
    return read_object(path, undefined_only=True)


def read_object(path, undefined_only=False):
    """One object's reference graph, as plain data that pickles cheaply.

    Returns a dict:
      sections: {index: (name, type)} of the allocated sections and the
                init/fini arrays
      symbols:  [(name, bind, type, section index)] of the defined
                function and variable symbols (section symbols left out)
      edges:    {section index: set of targets}, a target being
                ("L", section index) for a reference resolved in this object
                (a local symbol or a section) or ("G", name) for a global
                or weak symbol, resolved over all objects by name
      groups:   [[section index, ...]] COMDAT groups (kept or dropped whole)
    """
    with open(path, "rb") as f:
        # Mapped, not read: only the headers, symbols and relocations are
        # touched, a small part of an object with debug data.
        data = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        raise ValueError(f"{path}: not a little-endian ELF64 object")
    e_shoff, = struct.unpack_from("<Q", data, 0x28)
    e_shentsize, e_shnum, e_shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    hdr = struct.Struct("<IIQQQQIIQQ")
    first = hdr.unpack_from(data, e_shoff)
    if e_shnum == 0:
        e_shnum = first[5]
    if e_shstrndx == SHN_XINDEX:
        e_shstrndx = first[6]
    shdrs = [hdr.unpack_from(data, e_shoff + i * e_shentsize) for i in range(e_shnum)]
    shstr_off = shdrs[e_shstrndx][4]
    names = [_cstr(data, shstr_off + h[0]) for h in shdrs]

    symtab_i = next(i for i, h in enumerate(shdrs) if h[1] == SHT_SYMTAB)
    sym_h = shdrs[symtab_i]
    str_off = shdrs[sym_h[6]][4]
    xindex = None
    for h in shdrs:
        if h[1] == SHT_SYMTAB_SHNDX and h[6] == symtab_i:
            xindex = struct.unpack_from(f"<{h[5] // 4}I", data, h[4])
    raw_syms = list(struct.iter_unpack("<IBBHQQ", data[sym_h[4]:sym_h[4] + sym_h[5]]))

    sym_target = []      # per symbol index: the target a reference to it means
    symbols = []
    undefined = set()
    for i, (st_name, st_info, _other, shndx, _value, _size) in enumerate(raw_syms):
        bind, typ = st_info >> 4, st_info & 0xF
        if shndx == SHN_XINDEX and xindex is not None:
            shndx = xindex[i]
        name = _cstr(data, str_off + st_name) if st_name else ""
        defined = shndx != SHN_UNDEF and (shndx < SHN_LORESERVE or shndx > SHN_XINDEX)
        if name and (bind == STB_WEAK or (not defined and bind != STB_LOCAL)):
            undefined.add(name)
        if bind == STB_LOCAL:
            sym_target.append(("L", shndx) if defined else None)
        elif name:
            sym_target.append(("G", name))
        else:
            sym_target.append(None)
        if defined and typ in (STT_FUNC, STT_OBJECT) and name:
            symbols.append((name, bind, typ, shndx))

    if undefined_only:
        return undefined
    sections = {}
    for i, h in enumerate(shdrs):
        if (h[2] & SHF_ALLOC) or h[1] in (SHT_INIT_ARRAY, SHT_FINI_ARRAY, SHT_PREINIT_ARRAY):
            sections[i] = (names[i], h[1])

    edges = {}
    groups = []
    for i, h in enumerate(shdrs):
        if h[1] == SHT_RELA:
            target_sec = h[7]
            if target_sec not in sections:
                continue   # debug data, notes
            if names[target_sec] == ".eh_frame":
                continue   # unwind tables name every function; they keep none
            out = edges.setdefault(target_sec, set())
            for _off, info, _add in struct.iter_unpack("<QQq", data[h[4]:h[4] + h[5]]):
                t = sym_target[info >> 32] if (info >> 32) < len(sym_target) else None
                if t is not None and t != ("L", target_sec):
                    out.add(t)
        elif h[1] == SHT_REL:
            raise ValueError(f"{path}: REL relocations are not expected on x86-64")
        elif h[1] == SHT_GROUP:
            words = struct.unpack_from(f"<{h[5] // 4}I", data, h[4])
            groups.append(list(words[1:]))
    return {"sections": sections, "symbols": symbols, "edges": edges, "groups": groups}
