/*
 * Checks the two shipped compiled dictionaries (indonesia0.dic for Indonesian to Lampung,
 * lampung0.dic for the reverse) and the word-details and affixed-forms tables written beside them.
 * Each dictionary is read and parsed once into a function-local static. translate runs a text
 * through substitute with that dictionary's records and keeps only the output text. Arrays of
 * TranslationCase feed two parameterised fixtures, ToLampung and ToIndonesian, whose
 * instantiations name each case from its label. Plain tests then check that texts without known
 * words come back byte for byte, which words are reported unknown, that user records win over
 * shipped ones, that the files lint clean and keep their line format, and that every generated
 * affixed form agrees with its dictionary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "engine/affixed_forms.h"
#include "engine/dictionary.h"
#include "engine/dictionary_lint.h"
#include "engine/substitution.h"
#include "engine/unknown_words.h"
#include "engine/user_word_records.h"
#include "engine/word_details.h"
#include "tests/support/build_paths.h"

namespace tarvo {
namespace {

// Both paths sit in the test program's directory; dictionaryAt compares the path string against
// this exact value, so callers must pass these constants rather than a path built some other way.
const std::string kIndonesian = (testing::programDir() / "indonesia0.dic").string();
const std::string kLampung = (testing::programDir() / "lampung0.dic").string();

// Both statics are initialised together on the first call, whichever path is asked for, and then
// reused by every later test, so each file is read and parsed once per process.
const Dictionary& dictionaryAt(const std::string& path) {
    static const Dictionary indonesian = parseDictionary(readWholeFile(kIndonesian));
    static const Dictionary lampung = parseDictionary(readWholeFile(kLampung));
    // Any path other than kIndonesian selects the Lampung dictionary, including a mistyped one.
    return path == kIndonesian ? indonesian : lampung;
}

// Only the output text of the substitution is returned; the hits that findUnknownWords needs are
// dropped, so tests that need them call substitute directly.
std::string translate(const std::string& path, const std::string& text) {
    return substitute(text, dictionaryAt(path).records).text;
}

// One row of a translation table: what is a short label that becomes the test name and the failure
// message, source is the input and expected the exact output, case and punctuation included.
struct TranslationCase {
    const char* what;
    std::string source;
    std::string expected;
};

// gtest calls this overload to print a parameter; printing only the label keeps failure output
// readable instead of a byte dump of the struct.
void PrintTo(const TranslationCase& c, std::ostream* os) {
    *os << c.what;
}

// Indonesian to Lampung.
const TranslationCase kToLampung[] = {
    {"words", "saya mau makan ikan", "nyak ago mengan punyeu"},
    {"sentence start and punctuation", "Saya mau ke pasar, kamu?", "Nyak ago dak pasar, nikeu?"},
    {"upper case", "SAYA MAU KE RUMAH", "NYAK AGO DAK NUWO"},
    {"phrase before its words", "hari ini", "dawah ijo"},
    {"the words of the phrase alone", "hari, ini", "arei, ijo"},
    {"capitalised phrase", "Hari ini kita belajar.", "Dawah ijo gham belajar."},
    {"three-word phrase", "di belakang rumah", "di juyeu"},
    {"phrase ending in punctuation", "Tidak, saya tidak tahu.", "Mak wak, nyak mak pandai."},
    {"apostrophe in the output", "nanti saja", "na'en gaweh"},
    {"a word inside a longer unknown word stays", "kapasitas apa", "kapasitas nyow"},
    {"a word at the start of a longer unknown word stays", "kekeluargaan ke", "kekeluargaan dak"},
    {"output is never translated again", "mudah tunai", "tunai kuttan"},
    {"hyphenated repetition", "main-main", "mider-mider"},
    {"possessive suffix of a known word", "kampungmu", "anek meu"},
    {"capitalised word with a suffix", "Sepedaku", "Sepidah keu"},
    {"possessive suffix of an unknown stem", "motormu", "motor meu"},
    {"suffix on a word that itself ends like one", "bukuku", "bukeu keu"},
    {"words that merely end like a suffix stay whole", "tamu, ilmu, kamu", "tamu, ilmeu, nikeu"},
    {"upper case suffix", "KAMPUNGMU", "ANEK MEU"},
    {"a suffix joined to the translation", "Rumahnya di mana?", "Nuwono di kedow?"},
    {"two suffixes on one word", "bukunya", "bukeuno"},
    {"a word that only ends like the joined suffix", "punya", "ngemik"},
    {"line breaks and tabs kept", "saya\r\ndan\tkamu\n", "nyak\r\njamo\tnikeu\n"},
    {"mixed case word is not a known word", "sAya", "sAya"},
    {"informal short forms as their standard words", "jgn pergi, aku pengen makan bgt",
     "dang lapah, nyak ago mengan temen"},
    {"more informal short forms", "Gue bikin kue, kk mau kyk gitu?",
     "Nyak nundo buwak, kiyay ago upo penano?"},
    {"informal negations standing alone", "Bisa dimakan enggak ya? Nggak. Tidak juga!",
     "Dapek dikan mak wak ya? Mak wak. Mak wak munih!"},
    {"kepada as dak, bersama-sama", "Berikan kepadaku, kita makan bersama-sama.",
     "Juk dak keu, gham mengan jamo-jamo."},
    {"a form of two words written as the sentences write it", "Belum, kita belum kenal.",
     "Lagi lak, gham lagi lak kenal."},
    {"words of the same meaning as an attested one", "Kemudian kelihatannya hujan, namun",
     "Lajeu kenahhanno ujan, anying"},
    {"reduplication written with 2, numbers left alone", "Teman2nya datang, 12 ORANG2, 2x2",
     "Seghundo2no meggegh, 12 JELMO2, 2x2"},
};

// Lampung to Indonesian.
const TranslationCase kToIndonesian[] = {
    {"words", "nyak ago mengan punyeu", "saya mau makan ikan"},
    {"sentence start and punctuation", "Nyow kabar meu?", "Apa kabarmu?"},
    {"upper case", "NYAK AGO DAK NUWO", "SAYA MAU KE RUMAH"},
    {"phrase before its words", "dawah ijo", "hari ini"},
    {"variant spellings are understood", "iyyo, ikam", "dia, saya"},
    {"apostrophe inside a word", "Na'en nyak belei.", "Nanti saya beli."},
    {"negation standing alone", "Mak wak, nyak mak pandai.", "Tidak, saya tidak tahu."},
    {"reduplication written with 2", "jelmo2 seghundo2no xyz2 12", "orang2 teman2nya xyz2 12"},
    {"a word inside a longer unknown word stays", "kanyakan dak", "kanyakan ke"},
    {"other dialect O forms of the sources are understood", "Yo lagi maghing debingei ijo",
     "Dia lagi sakit malam ini"},
    {"forms the list writes only one way are read back", "nundo nyak ngigham",
     "membuat saya rindu"},
    {"the form written most is written, the others still understood", "ikam sikam, apo sapo",
     "saya kami, siapa siapa"},
    {"the standard spelling, not a source's misspelt headword", "lupan, Kursei, aleipawo, hawatir",
     "kelabang, Kursi, kupu-kupu, khawatir"},
};

// Affixed forms generated from stems of the word list (the stem, the affixes, what comes out).
const TranslationCase kAffixedToLampung[] = {
    {"tolong meN- nasal drops t", "menolong", "nulung"},
    {"ingat meN- before a vowel", "mengingat", "ngingek"},
    {"minum meN- on a nasal stem", "meminum", "nginum"},
    {"bicara ber-", "berbicara", "becawo"},
    {"beli di-", "dibeli", "dibelei"},
    {"beri di-kan", "diberikan", "dijukke"},
    {"datang ke-an", "kedatangan", "kemeggeghan"},
    {"beli peN-an", "pembelian", "pebelian"},
    {"final ei and eu written plain again before -an", "keberanian, pembaruan",
     "kebanian, pebaruan"},
    {"bisa -kah, written apart", "bisakah", "dapek degh"},
    {"capitalised affixed form", "Menolong", "Nulung"},
    {"affixed form and -nya", "dibelinya", "dibeleino"},
    {"reduplication with -nya", "anak-anaknya", "anak-anakno"},
    {"a listed form wins over the generated one", "memberikan", "ngejuk"},
    {"selesai meN-kan, s to ny-", "menyelesaikan", "nyelesaike"},
    {"pakai meN-, p to m-", "Memakai", "Makai"},
    {"rumah se-", "serumah", "senuwo"},
    {"kerja be-", "bekerja", "bekerjo"},
    {"a stem kept as in Indonesian takes the affixes", "memilih, menjual, bertahan",
     "milih, ngejual, betahan"},
    {"a stem of an untagged shared row takes the affixes", "menyendok, bergoyang, kepahitan",
     "nyesut, beguyang, kepahikan"},
    {"ber-an, begh- before a vowel, the plain final vowel before -an",
     "berkenalan, berhadapan, berlarian", "bekenalan, beghadepan, belaghian"},
    {"a row that had a source's misspelt headword takes the affixes of the standard spelling",
     "mengkhawatirkan, menggeledah, berkhayal", "ngehawatirke, ngegelidah, behayal"},
};

// Lampung affixed forms read back into Indonesian; the cases ending in stays whole check that an
// unknown word is not split just because its ending matches a suffix.
const TranslationCase kAffixedToIndonesian[] = {
    {"tulung N-", "nulung", "menolong"},
    {"ingek N- before a vowel", "ngingek", "mengingat"},
    {"belei di-", "dibelei", "dibeli"},
    {"juk di-ko", "dijukko", "diberikan"},
    {"nuwo -no", "Nuwono", "Rumahnya"},
    {"adik -keu", "adikkeu", "adikku"},
    {"dapek -kah", "dapekkah", "bisakah"},
    {"an unknown word that ends like -no stays whole", "piano PIANO", "piano PIANO"},
    {"attak N- with -ke", "ngattakke", "mengantarkan"},
    {"selesai N- with -ken and -ke", "nyelesaiken nyelesaike", "menyelesaikan menyelesaikan"},
    {"-an forms with the plain final vowel", "kebanian pebaruan", "keberanian pembaruan"},
    {"nuwo -ne", "Nuwone namone", "Rumahnya namanya"},
    {"an unknown word that ends like -ne stays whole", "piane", "piane"},
    {"final eu, o and ai in their other spellings", "punyew kedou Agow wawai",
     "ikan mana Mau baik"},
    {"another word's spelling does not make a kept form readable", "kiyai kiyay", "kang kiyay"},
};

// Words written together or apart. From Lampung, a preposition joined to a known word and the
// clitics, joined or apart, are translated; into Lampung they are written as the dialect O
// writers mostly write them.
const TranslationCase kJoinedFromLampung[] = {
    {"di joined to a known word", "dianek mettei", "di kampung kalian"},
    {"capitalised and upper case joined forms", "Dianek, DIANEK", "Di kampung, DI KAMPUNG"},
    {"dak joined to a known word", "daknuwo", "ke rumah"},
    {"the same written apart", "di anek, dak nuwo", "di kampung, ke rumah"},
    {"words of the list that start like di stay whole", "dijjo dikedow dibelei",
     "disini dimana dibeli"},
    {"a word that only starts like di stays as written", "dinding dixyz DIXYZ Dixyz",
     "dinding dixyz DIXYZ Dixyz"},
    {"-meu joined and apart", "kabarmeu, kabar meu", "kabarmu, kabarmu"},
    {"-keu joined", "adikkeu, ADIKKEU", "adikku, ADIKKU"},
    {"-ne joined and no apart", "nuwone, kelabai no", "rumahnya, induknya"},
    {"the clitics as words of their own", "keu. Meu, no", "ku. Mu, nya"},
    {"a clitic apart is joined in upper case, behind a word that ends like one, behind an "
     "unknown word",
     "NUWO MEU, lakeu meu, manuk kew, piano no", "RUMAHMU, kelakuanmu, ayamku, pianonya"},
    {"a phrase of the clitic wins over the joining", "mak keu, nuwo keu", "ibu saya, rumah saya"},
    {"kah joined, apart, and the particle degh", "nyowkah, kak irip degh",
     "apakah, sudah reda kah"},
};

// Indonesian into Lampung for prepositions and clitics: which are written joined and which apart
// follows the forms the rows expect, not one uniform rule.
const TranslationCase kJoinedToLampung[] = {
    {"di before a place written apart", "di kampung", "di anek"},
    {"di before the words the writers join to it", "di sini, di mana, dimana",
     "dijjo, di kedow, dikedow"},
    {"ke written dak apart, joined before jo", "ke rumah, kesini", "dak nuwo, dakjo"},
    {"-ku and -mu written apart, -nya joined", "kampungku, kabarmu, rumahnya",
     "anek keu, kabar meu, nuwono"},
    {"apakah joined", "Apakah", "Nyowkah"},
    {"-kah written degh apart", "sudah redakah", "kak irip degh"},
    {"kah written apart is degh too", "sudah reda kah? Kah", "kak irip degh? Degh"},
    {"-kah is cut only behind a known word", "sedekah, berkah, Naskah, BISAKAH",
     "sedekah, berkah, Naskah, DAPEK DEGH"},
    {"-kah behind a generated or listed form, and a word ending in kah of the list",
     "Tahukah, makankah, nikah, menikah, dapatkah",
     "Pandai degh, mengan degh, nikah, nikah, dapek degh"},
    {"words that merely end like a suffix stay whole", "majalah galah berlaku perilaku nyonya",
     "majalah galah berlaku perilaku nyonya"},
    {"di and ke joined to a noun or place written apart", "dirumah, Kepasar, diatas",
     "di nuwo, Dak pasar, di unggak"},
    {"di and ke joined to dalam, as to the place words", "didalam, Kedalam", "di lem, Dak lem"},
    {"words that only start like di or ke and a noun stay", "kemeja, didik, kerangka",
     "kemeja, didik, kerangka"},
};

// Phrase order: generated records for the adjectives and nouns of the word list.
const TranslationCase kPhraseOrderToLampung[] = {
    {"X sekali", "besar sekali", "balak temen"},
    {"sangat X goes behind its word", "sangat besar", "balak temen"},
    {"capitalised phrase", "Sangat kecil.", "Lunik temen."},
    {"alangkah X-nya", "alangkah besarnya", "mati balak"},
    {"betapa X-nya", "betapa banyaknya", "mati nayah"},
    {"a possessor after its noun", "rumah saya, kaki aku, baju kamu",
     "nuwo keu, caluk keu, kawai meu"},
    {"a pronoun after a verb stays a pronoun", "melihat saya", "ngenah nyak"},
    {"a phrase of the word list wins", "kabar baik", "kabar wawai"},
    {"dapat before a verb is can, elsewhere get", "dapat jadi, Dapat makan, dapat ikan",
     "dapek jadei, Dapek mengan, masso punyeu"},
    {"a possessive row follows the form its head writes", "ibu saya, istri kamu",
     "mak keu, majeu meu"},
    {"jangan before a verb that takes meN- writes the active form, as the list writes it",
     "jangan rusak, jangan beli, jangan masuk", "dang nyadang, dang belei, dang kughuk"},
    {"jangan before a stem whose listed active form wins, capitalised, and a verb without meN-",
     "Jangan sentuh, jangan tulis, jangan usir, jangan pergi",
     "Dang nyattik, dang nulis, dang nundung, dang lapah"},
    {"upper case goes word by word", "Rumah saya BESAR SEKALI", "Nuwo keu BALAK TEMEN"},
    {"words whose class only the Indonesian analyser gives take the phrases",
     "sangat adil, alam kamu", "adil temen, alam meu"},
    {"sangat before a verb, and sangat with sekali", "Sangat suka, sangat bau sekali",
     "Iling temen, ambau temen"},
};

// Reverse direction of the phrase-order records: mati X turns back into alangkah X-nya, while X
// temen is read word by word rather than rebuilt as sangat X.
const TranslationCase kPhraseOrderToIndonesian[] = {
    {"mati X", "mati balak, matei nayah", "alangkah besarnya, alangkah banyaknya"},
    {"X temen and X ano read word by word", "balak temen, asang ano", "besar sekali, gerah sekali"},
};

// Prefixed verbs as the dialect O sentences write them.
const TranslationCase kPrefixedVerbsToLampung[] = {
    {"an attested nasal form wins over another source's word", "menyusun", "nyusun"},
    {"s to ny-", "menyentuh", "nyattik"},
    {"t to n-", "mengusir memanjat menangkap", "nundung nakat ninjuk"},
    {"nge- before b and l, -kan as -ke", "membedakan melepaskan", "ngebidoke ngelepaske"},
    {"p to m-", "memakai", "makai"},
    {"k to ng-", "menyengat", "ngattip"},
    {"nge- before d", "membersihkan", "ngedawakke"},
    {"an attested irregular form wins over the generated one", "dimakan mendengar", "dikan nengei"},
    {"informal nasal forms say what their standard forms say", "nyari, ngambil, Mukul",
     "nigheu, ngakuk, Ngegindang"},
    {"PPK's nulis from the stem tulis", "menulis, ditulis", "nulis, ditulis"},
    {"an informal form that is a word of its own is not a nasal form", "malu", "malu"},
    {"the informal -in for -kan, and for -i where the stem takes no -kan",
     "ngambilin, Nakutin, ngenalin", "ngakukke, Ngeghabaike, ngenali"},
    {"dapat before an active verb is dapek, before a noun masso",
     "Saya tidak dapat menyusul, dapat melihat, dapat uang",
     "Nyak mak dapek nyusul, dapek ngenah, masso duit"},
};

// Reverse direction of the prefixed verbs: both the -ko and -ken spellings, and the nasal forms,
// must come back as the Indonesian meN- forms.
const TranslationCase kPrefixedVerbsToIndonesian[] = {
    {"-ko and -ken read back", "ngedawakko nyelesaiken", "membersihkan menyelesaikan"},
    {"nasal forms read back", "nyusun nundung ngattip", "menyusun mengusir menyengat"},
};

// Numbers and counting words, the dialect O numerals.
const TranslationCase kNumbersToLampung[] = {
    {"units", "satu dua tiga lima", "sai wo tigo limo"},
    {"tens and teens", "sepuluh, sebelas, dua puluh satu", "ngepuluh, sebelas, wo puluh sai"},
    {"hundreds and thousands", "seratus, tiga ribu", "seghatus, tigo ghibeu"},
    {"days and time words", "Selasa malam, tadi", "Selasa bingei, jenno"},
};

// The fixture decides the dictionary: ToLampung runs the Indonesian dictionary and ToIndonesian
// the Lampung one, so a table must be instantiated on the fixture matching its source language.
class ToLampung : public ::testing::TestWithParam<TranslationCase> {};
class ToIndonesian : public ::testing::TestWithParam<TranslationCase> {};

// The label is streamed after the comparison so that a failure names the case even when its
// generated test name has been mangled.
TEST_P(ToLampung, TranslatesWholeWordsInTheirCase) {
    EXPECT_EQ(translate(kIndonesian, GetParam().source), GetParam().expected) << GetParam().what;
}

TEST_P(ToIndonesian, TranslatesWholeWordsInTheirCase) {
    EXPECT_EQ(translate(kLampung, GetParam().source), GetParam().expected) << GetParam().what;
}

// gtest accepts only letters, digits and underscores in parameter names, so every other byte
// becomes an underscore; for example "beri di-kan" gives "beri_di_kan". Labels within one array
// must therefore stay distinct after this mapping, because gtest rejects duplicate names within an
// instantiation.
std::string testName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p) {
        // The cast to unsigned char keeps bytes above 0x7F out of isalnum's undefined negative
        // range.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

std::string caseName(const ::testing::TestParamInfo<TranslationCase>& info) {
    return testName(info.param.what);
}

// The first argument is the instantiation prefix, so the same label may appear in two arrays on
// one fixture (capitalised phrase appears under Cases and PhraseOrder) without the names
// colliding.
INSTANTIATE_TEST_SUITE_P(Cases, ToLampung, ::testing::ValuesIn(kToLampung), caseName);
INSTANTIATE_TEST_SUITE_P(Cases, ToIndonesian, ::testing::ValuesIn(kToIndonesian), caseName);
INSTANTIATE_TEST_SUITE_P(Affixed, ToLampung, ::testing::ValuesIn(kAffixedToLampung), caseName);
INSTANTIATE_TEST_SUITE_P(Affixed, ToIndonesian, ::testing::ValuesIn(kAffixedToIndonesian),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Numbers, ToLampung, ::testing::ValuesIn(kNumbersToLampung), caseName);
// The joined forms from Lampung go to ToIndonesian, since their source text is Lampung.
INSTANTIATE_TEST_SUITE_P(Joined, ToIndonesian, ::testing::ValuesIn(kJoinedFromLampung), caseName);
INSTANTIATE_TEST_SUITE_P(Joined, ToLampung, ::testing::ValuesIn(kJoinedToLampung), caseName);
INSTANTIATE_TEST_SUITE_P(PhraseOrder, ToLampung, ::testing::ValuesIn(kPhraseOrderToLampung),
                         caseName);
INSTANTIATE_TEST_SUITE_P(PhraseOrder, ToIndonesian, ::testing::ValuesIn(kPhraseOrderToIndonesian),
                         caseName);
INSTANTIATE_TEST_SUITE_P(PrefixedVerbs, ToLampung, ::testing::ValuesIn(kPrefixedVerbsToLampung),
                         caseName);
INSTANTIATE_TEST_SUITE_P(PrefixedVerbs, ToIndonesian,
                         ::testing::ValuesIn(kPrefixedVerbsToIndonesian), caseName);

// Every character Windows-1252 can hold, typed alone, in runs, and next to punctuation: none of it
// is a known word, so each text must come back byte for byte, or the automatic swap breaks.
std::vector<std::string> textsWithoutKnownWords() {
    std::string everyCharacter;
    std::string spaced;
    // Covers 0x20 through 0xFF, which is 224 values; skipping 0x7F leaves 223 characters, each
    // decoded on its own so that no multi-byte sequence is formed across neighbours.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        // 0x7F is the DEL control character, not a typed character, so it is left out.
        if (byte == 0x7F) {
            continue;
        }
        std::string one = decodeCp1252(std::string(1, static_cast<char>(byte)));
        everyCharacter += one;
        // The spaced variant puts every character next to word boundaries, so any record anchored
        // on a boundary gets a chance to match.
        spaced += one + " ";
    }
    // The empty string and a lone space are included so that substitution is also checked to add
    // nothing to an input with no words at all.
    return {
        "",
        " ",
        everyCharacter,
        spaced,
        "Qwerty xyzzy, ZZZ! McDonald's 3.14 -- x1y2",
        "\u00C9COLE \u00E9cole \u0160koda \u0178 stra\u00DFe \u00C6ON",
        "tab\there\r\nnew line\rold line\n",
        "x-y 'q' \"r\" (s) [t] {u} 100% #7 @mail ~/path",
    };
}

// Sixteen checks in all, eight texts for each dictionary; the path is streamed so a failure says
// which file changed the text.
TEST(CompiledDictionaries, LeaveTextWithoutKnownWordsUnchanged) {
    for (const std::string& path : {kIndonesian, kLampung}) {
        for (const std::string& text : textsWithoutKnownWords()) {
            EXPECT_EQ(translate(path, text), text) << path;
        }
    }
}

// The words the shipped files leave untranslated, as the window and --unknown will list them: the
// marking records (bracketing, suffix cuts, clean-up) touch every word but make none known.
TEST(CompiledDictionaries, UnknownWordsAreTheOnesNoWordRecordTranslates) {
    // unknown is compared as a whole vector, so both the order and the exact spellings matter; the
    // first case shows that each spelling is listed once, in order of first appearance, with XYZZY
    // counted apart from xyzzy.
    struct Case {
        std::string path;
        std::string text;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {kIndonesian,
         "Saya makan durian xyzzy, XYZZY di belakang rumah. Kampungmu motormu belajar "
         "dibeli Dibeli DIBELI xyzzy",
         {"xyzzy", "XYZZY", "motormu", "DIBELI"}},
        // -kah behind a known word is translated; behind an unknown one it stays, unknown.
        {kIndonesian, "bisakah naskah Xyzkah kah", {"naskah", "Xyzkah"}},
        // The 2 of a reduplication is cut like a suffix: a known stem makes the word known.
        {kIndonesian, "anak2 xyz2 12 Teman2nya", {"xyz2"}},
        {kLampung, "jelmo2 xyz2 12", {"xyz2"}},
        {kLampung, "Nyak mengan punyeu, piano Nuwono na'en QWERTY", {"piano", "QWERTY"}},
        // A joined form whose parts were translated is known; one whose rest is unknown is not,
        // and the clitics standing alone are words of their own.
        {kLampung, "Dianek dixyz DAKNUWO dinding keu meu no kabarmeu", {"dixyz", "dinding"}},
        // Words that a cut would leave with a stem of one letter (i and -no, u and -lah).
        {kLampung, "Ino ulah ano INO xyzzy ulahno", {"xyzzy"}},
    };
    // The unknown words are computed from the hits of this very substitution pass, so the text and
    // records given to findUnknownWords must be the ones that produced pass.
    for (const Case& c : cases) {
        const Dictionary& dictionary = dictionaryAt(c.path);
        const Substitution pass = substitute(c.text, dictionary.records);
        std::vector<std::string> unknown;
        for (const UnknownWord& word : findUnknownWords(c.text, dictionary.records, pass.hits)) {
            unknown.push_back(word.word);
        }
        EXPECT_EQ(unknown, c.unknown) << c.text;
    }
    // Every word of a text without known words is unknown, however the bracketing rewrote it.
    for (const std::string& path : {kIndonesian, kLampung}) {
        // Four words none of which is known, so all four must be reported whatever marking records
        // rewrote them.
        const std::string text = "Qwerty xyzzy ZZZ x1y2";
        const Dictionary& dictionary = dictionaryAt(path);
        EXPECT_EQ(
            findUnknownWords(text, dictionary.records, substitute(text, dictionary.records).hits)
                .size(),
            4u)
            << path;
    }
}

// The user's own words win over everything shipped: a generated phrase, a joined form and the
// words of its parts.
TEST(CompiledDictionaries, UserWordsWinOverGeneratedPhrasesAndJoinedForms) {
    // entries are given as an Indonesian and a Lampung side in that order, and from chooses which
    // side is the source of the user's records.
    struct Case {
        std::string path;
        WordSide from;
        std::vector<WordEntry> entries;
        std::string text;
        std::string expected;
    };
    // The first case overrides a generated possessive phrase while the rest of the sentence still
    // uses shipped phrase order; the others override a joined form, its stem alone and a
    // standalone word, each keeping the input's case.
    const Case cases[] = {
        {kIndonesian,
         WordSide::indonesian,
         {{"rumah saya", "lamban keu"}},
         "Rumah saya besar sekali",
         "Lamban keu balak temen"},
        {kLampung, WordSide::lampung, {{"di desa", "dianek"}}, "Dianek mettei", "Di desa kalian"},
        {kLampung, WordSide::lampung, {{"dusun", "anek"}}, "dianek, DIANEK", "di dusun, DI DUSUN"},
        {kLampung,
         WordSide::lampung,
         {{"tersebut", "ino"}},
         "Ino, INO ino",
         "Tersebut, TERSEBUT tersebut"},
    };
    for (const Case& c : cases) {
        const std::vector<Record>& shipped = dictionaryAt(c.path).records;
        // The shape locates the sections inside the shipped record list; without it the records
        // cannot be combined, so the whole test stops at the first dictionary lacking one.
        const std::optional<CompiledShape> shape = findCompiledShape(shipped);
        ASSERT_TRUE(shape) << c.path;
        // The records from cuttingBegin up to wordsBegin are handed to userWordRecords, so the
        // user's words are built with the same cutting records as the shipped words.
        const std::span<const Record> cutting(shipped.data() + shape->cuttingBegin,
                                              shipped.data() + shape->wordsBegin);
        const std::vector<Record> user = userWordRecords(c.entries, c.from, cutting);
        // The combined list must be built from the shape of the same shipped list; offsets taken
        // from one dictionary do not fit the other.
        const std::vector<Record> combined = combineRecords(shipped, *shape, user);
        EXPECT_EQ(substitute(c.text, combined).text, c.expected) << c.text;
    }
}

// An incomplete lint run fails on its own, and each finding adds a separate failure so that every
// problem in a file is reported in one run.
TEST(CompiledDictionaries, LintClean) {
    for (const std::string& path : {kIndonesian, kLampung}) {
        LintResult result = lintDictionary(readWholeFile(path));
        EXPECT_TRUE(result.complete) << path;
        for (const LintFinding& finding : result.findings) {
            ADD_FAILURE() << path << ":" << formatFinding(finding);
        }
    }
}

TEST(CompiledDictionaries, AreQuotedRecordsOnCrLfLinesWithTheLicenceFirst) {
    for (const std::string& path : {kIndonesian, kLampung}) {
        const std::string bytes = readWholeFile(path);
        ASSERT_FALSE(bytes.empty()) << path;
        // Requiring a final CRLF means every line, the last included, is found by the search
        // below.
        ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
        std::size_t start = 0;
        std::size_t lines = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << path;
            const std::string line = bytes.substr(start, end - start);
            ++lines;
            // "find","replacement": exactly four double quotes, a comma between the two fields.
            ASSERT_GE(line.size(), 5u) << path << " line " << lines;
            EXPECT_EQ(line.front(), '"') << path << " line " << lines;
            EXPECT_EQ(line.back(), '"') << path << " line " << lines;
            // Exactly four quotes means no field holds a quote of its own, so the "," found next
            // is the one separator.
            EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 4) << path << " line " << lines;
            EXPECT_NE(line.find("\",\""), std::string::npos) << path << " line " << lines;
            // Lines were split on the CRLF pair, so this catches a stray lone CR or LF inside a
            // record.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << path << " line " << lines;
            start = end + 2;
        }
        const Dictionary& dictionary = dictionaryAt(path);
        // One parsed record per line: a mismatch means the parser and the line splitting read the
        // file differently.
        EXPECT_EQ(dictionary.records.size(), lines) << path;
        EXPECT_FALSE(dictionary.endsInsideRecord) << path;
        ASSERT_FALSE(dictionary.records.empty());
        // The first record carries the GNU General Public License text, so the licence must stay
        // at the head of each file.
        EXPECT_NE(dictionary.records.front().find.find("GNU General Public License"),
                  std::string::npos)
            << path;
    }
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The details behind the window's word tool tips, compiled from the same word list.
TEST(ShippedWordDetails, HoldTheWordListsVariantsAndNotesInIndonesian) {
    // The file name comes from the shared constant, so the test reads the same file the program
    // loads.
    const std::optional<WordDetailsTable> table =
        loadWordDetails(testing::programDir() / std::string(kWordDetailsFileName));
    ASSERT_TRUE(table);
    // More than a thousand entries rules out a truncated or empty table that still loads.
    EXPECT_GT(table->size(), 1000u);
    const std::vector<WordDetails> saya = table->find("saya", WordSide::indonesian);
    // Exactly one entry for saya is required before indexing it, so a duplicated headword fails
    // here instead of passing on its first copy.
    ASSERT_EQ(saya.size(), 1u);
    EXPECT_EQ(saya[0].lampung, "nyak");
    EXPECT_NE(std::find(saya[0].variants.begin(), saya[0].variants.end(), "ikam"),
              saya[0].variants.end());
    EXPECT_NE(saya[0].note.find("ikam adalah bentuk sopan"), std::string::npos) << saya[0].note;
    // The polite form is found from Lampung as well, as a variant.
    const std::vector<WordDetails> ikam = table->find("ikam", WordSide::lampung);
    ASSERT_FALSE(ikam.empty());
    EXPECT_EQ(ikam[0].indonesian, "saya");
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// What the dictionary compiler generated, written beside the dictionaries for the word tool tips.
const AffixedFormsTable& shippedAffixedForms() {
    // Loaded once per process; if loading fails the optional stays empty and every call throws,
    // which gtest reports as a failure of the calling test.
    static const std::optional<AffixedFormsTable> table =
        loadAffixedForms(testing::programDir() / std::string(kAffixedFormsFileName));
    if (!table) {
        throw std::runtime_error("the shipped affixed forms cannot be read");
    }
    return *table;
}

TEST(ShippedAffixedForms, GiveEachGeneratedFormItsStemAffixesAndTranslationBothWays) {
    struct Case {
        WordSide side;
        std::string form;
        AffixedForm expected;
    };
    const auto indonesian = WordSide::indonesian;
    const auto lampung = WordSide::lampung;
    // Each expected value is built positionally: side, form, stem, prefix, the initial consonant
    // the nasal replaced (t for menulis from tulis, empty otherwise), suffix, translation, the
    // translation's stem and a note. The pebelian case adds a tenth value, beli, the stem as it is
    // written before the suffix.
    const Case cases[] = {
        {indonesian,
         "mengajar",
         {indonesian, "mengajar", "ajar", "meng", "", "", "ngajar", "ajar", ""}},
        {lampung, "ngajar", {lampung, "ngajar", "ajar", "ng", "", "", "mengajar", "ajar", ""}},
        {indonesian,
         "mengajarkan",
         {indonesian, "mengajarkan", "ajar", "meng", "", "kan", "ngajarke", "ajar", ""}},
        {lampung,
         "ngajarken",
         {lampung, "ngajarken", "ajar", "ng", "", "ken", "mengajarkan", "ajar", ""}},
        {lampung,
         "ngehiwang",
         {lampung, "ngehiwang", "hiwang", "nge", "", "", "menangis", "tangis", ""}},
        {indonesian,
         "dibeli",
         {indonesian, "dibeli", "beli", "di", "", "", "dibelei", "belei", ""}},
        {lampung, "dibelei", {lampung, "dibelei", "belei", "di", "", "", "dibeli", "beli", ""}},
        {indonesian,
         "menulis",
         {indonesian, "menulis", "tulis", "men", "t", "", "nulis", "tulis", ""}},
        {lampung, "nulis", {lampung, "nulis", "tulis", "n", "t", "", "menulis", "tulis", ""}},
        // The suffix respells the stem's last vowel, as dialect O writes it.
        {lampung,
         "pebelian",
         {lampung, "pebelian", "belei", "pe", "", "an", "pembelian", "beli", "", "beli"}},
        // The informal Indonesian form, written only into Lampung, says what it stands for.
        {indonesian,
         "ngajar",
         {indonesian, "ngajar", "ajar", "ng", "", "", "ngajar", "ajar",
          "bentuk tidak baku dari mengajar"}},
    };
    for (const Case& c : cases) {
        const AffixedForm* found = shippedAffixedForms().find(c.form, c.side);
        ASSERT_NE(found, nullptr) << c.form;
        EXPECT_EQ(*found, c.expected) << c.form;
    }
    // A form the word list writes itself is no generated one (menangis is listed as miwang).
    EXPECT_EQ(shippedAffixedForms().find("menangis", indonesian), nullptr);
    // A bare stem such as ajar is not an affixed form, so lookup must return null.
    EXPECT_EQ(shippedAffixedForms().find("ajar", indonesian), nullptr);
}

// The explanations and the dictionaries come from one run of the compiler: every form
// explained translates, through the dictionary of its language, into the translation explained.
TEST(ShippedAffixedForms, AgreeWithTheDictionariesForEveryForm) {
    const AffixedFormsTable& table = shippedAffixedForms();
    // More than five thousand forms rules out a table that loads but was cut short.
    EXPECT_GT(table.size(), 5000u);
    std::size_t checked = 0;
    std::vector<std::string> disagreeing;
    for (const std::string& path : {kIndonesian, kLampung}) {
        const WordSide side = path == kIndonesian ? WordSide::indonesian : WordSide::lampung;
        // The raw file is reread for each side; the lines marked > belong to Indonesian and those
        // marked < to Lampung.
        const std::string text =
            readWholeFile(testing::programDir() / std::string(kAffixedFormsFileName));
        // Lines are visited one per newline; from moves past each newline and end finds the next,
        // so only text followed by a newline is read.
        for (std::size_t from = 0, end = text.find('\n'); end != std::string::npos;
             from = end + 1, end = text.find('\n', from)) {
            const std::string line = text.substr(from, end - from);
            // A line is used only when its first character is the side's marker and its second a
            // tab; anything else, shorter lines included, is skipped.
            if (line.size() < 2 || line[1] != '\t' ||
                line[0] != (side == WordSide::indonesian ? '>' : '<')) {
                continue;
            }
            // The form runs from index 2 to the next tab; for a line reading >, tab, mengajar,
            // tab, and more, it is mengajar.
            const std::string form = line.substr(2, line.find('\t', 2) - 2);
            const AffixedForm* found = table.find(form, side);
            ASSERT_NE(found, nullptr) << form;
            ++checked;
            // Each form goes through the dictionary of its own language, and the result must equal
            // the translation the table explains.
            const std::string translated = translate(path, found->form);
            if (translated != found->translation) {
                // Disagreements are gathered rather than failed one by one, so the message gives
                // the count and the first example instead of thousands of lines.
                disagreeing.push_back(found->form + " -> " + translated + ", explained as " +
                                      found->translation);
            }
        }
    }
    // checked counts marked lines across both sides, so it equals the table size only if the file
    // holds one marked line for each loaded entry.
    EXPECT_EQ(checked, table.size());
    EXPECT_TRUE(disagreeing.empty()) << disagreeing.size() << " forms, the first "
                                     << (disagreeing.empty() ? "" : disagreeing.front());
}

}  // namespace
}  // namespace tarvo
