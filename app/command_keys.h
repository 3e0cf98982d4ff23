#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ribbon_commands.h"

namespace tarvo {

// The key that runs a command, in the portable form the toolkit reads ("Ctrl+N"), which is also
// how a person reads it. The window binds these, the ribbon's tool tips name them and the key
// list shows them, so a key cannot change in one of the three only.
struct CommandKey {
    Command command;
    std::string_view keys;
    std::string_view meaning;  // what the key list says it does
    // F5 translates only from the source area; every other key works anywhere in the window.
    bool wholeWindow = true;
};

inline constexpr std::array<CommandKey, 14> kCommandKeys = {{
    {Command::Translate, "F5", "Terjemahkan teks asli", false},
    {Command::Swap, "Ctrl+T", "Tukar bahasa"},
    {Command::TranslateOtherWay, "F6", "Terjemahkan teks asli ke arah sebaliknya"},
    {Command::New, "Ctrl+N", "Teks baru"},
    {Command::Save, "Ctrl+S", "Simpan dokumen"},
    {Command::Open, "Ctrl+O", "Buka dokumen"},
    {Command::History, "Ctrl+H", "Riwayat terjemahan"},
    {Command::WordDatabase, "Ctrl+D", "Kata saya (database kata)"},
    {Command::LargerText, "Ctrl+=", "Perbesar tulisan"},
    {Command::SmallerText, "Ctrl+-", "Perkecil tulisan"},
    {Command::Settings, "Ctrl+,", "Pengaturan"},
    {Command::KeyList, "Ctrl+/", "Daftar tombol ini"},
    {Command::About, "F1", "Tentang Kami"},
    {Command::Donation, "Ctrl+Shift+D", "Donasi"},
}};

// The window's keys that run no ribbon command, listed after those that do.
struct OtherKey {
    std::string_view keys;
    std::string_view meaning;
};

inline constexpr std::array<OtherKey, 6> kOtherKeys = {{
    {"Ctrl+0", "Ukuran tulisan semula"},
    {"Ctrl+Shift+C", "Salin seluruh terjemahan"},
    {"Ctrl+Z", "Batalkan perubahan teks asli"},
    {"Tab", "Pindah antara teks asli dan terjemahan"},
    {"Alt, F10", "Ke pita perintah: panah memilih, Enter menekan, Esc kembali ke teks"},
    {"Ctrl+Q", "Keluar"},
}};

// The key of `command`, if it has one.
std::optional<std::string_view> keyOf(Command command);

// `text` followed by the key of `command` in the words the designed Translate button uses
// ("Terjemahkan / tekan tombol F5"); `text` alone for a command without a key.
std::string toolTipWithKey(std::string_view text, Command command);

struct KeyListLine {
    std::string keys;
    std::string meaning;
};

// Every key of the window, commands first, as the key list shows them.
std::vector<KeyListLine> keyList();

}  // namespace tarvo
