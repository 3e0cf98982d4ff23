/*
 * Tests reading the product texts file and the window texts built from it. parseProductTexts turns
 * key=value lines into a ProductTexts, and aboutText, contactText and donationMessage join its
 * fields into fixed wording, putting "belum tersedia" where a detail is empty. The file delivered
 * in the source tree is checked too, as is a path that cannot be read.
 */
#include "dialogs/product_texts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "tests/support/build_paths.h"

namespace tarvo {
namespace {

TEST(ProductTexts, ParsesKeyValueLines) {
    // Lines starting with # or ; are skipped, as are the bracketed section line and a line without
    // '='; the three leading bytes are skipped, and spaces around keys and values are trimmed.
    const ProductTexts t = parseProductTexts(
        "\xEF\xBB\xBF# comment\r\n"
        "; another\r\n"
        "[about]\r\n"
        "  notice =  \xC2\xA9 2026 Tim Tarvo  \r\n"
        "bank=Bank A=B\n"
        "bank=Bank C\n"
        "no equals sign\n"
        "holder=");
    EXPECT_EQ(t.notice, "\xC2\xA9 2026 Tim Tarvo");
    EXPECT_EQ(t.bank, "Bank C");  // the last value wins; '=' may stand in a value
    // A key with nothing after '=' gives an empty value, the same as a key never given, like
    // email.
    EXPECT_EQ(t.holder, "");
    EXPECT_EQ(t.email, "");
}

TEST(ProductTexts, ReadsWindows1252WhenTheBytesAreNotUtf8) {
    // The lone byte 0xA9 cannot be UTF-8, so the text is read as Windows-1252 and the value comes
    // back in its UTF-8 form.
    EXPECT_EQ(parseProductTexts("notice=\xA9 Tim Tarvo\r\n").notice, "\xC2\xA9 Tim Tarvo");
}

TEST(ProductTexts, BuildsTheWindowTexts) {
    ProductTexts t;
    t.rights = "R";
    t.creditProgram = "P (Tim Tarvo)";
    t.creditIdea = "I (Tim Tarvo)";
    t.creditTeam = "T (Tim Tarvo)";
    t.email = "E";
    t.telephone = "0";
    t.bank = "B";
    t.account = "1";
    t.holder = "H";
    // Lines are joined with "\r\n": the fixed header, the rights after a blank line, then each
    // credit on a line of its own.
    EXPECT_EQ(aboutText(t),
              "Tarvo Translator [Lite] v1.0.1\r\n\r\nEnginee version: Dravelin_v1 (04-2013)\r\n"
              "R\r\n\r\nP (Tim Tarvo)\r\nI (Tim Tarvo)\r\nT (Tim Tarvo)");
    EXPECT_EQ(contactText(t), "E-mail : E\r\nTelpon : 0");
    EXPECT_EQ(donationMessage(t),
              "[Bantu Kami mengembangkan produk ini]\r\n\r\nTransfer Bank B\r\n"
              "No. Rekening : 1\r\na.n H");
}

TEST(ProductTexts, DetailsNotConfiguredSayNotAvailable) {
    ProductTexts t;
    t.telephone = "0";
    // An empty email shows as "belum tersedia".
    EXPECT_EQ(contactText(t), "E-mail : belum tersedia\r\nTelpon : 0");
    // With no bank at all the donation message says only that no account is available.
    EXPECT_EQ(donationMessage(t),
              "[Bantu Kami mengembangkan produk ini]\r\n\r\nRekening donasi belum tersedia.");
    t.bank = "B";
    // Once a bank is given, the account and the holder each fall back to "belum tersedia".
    EXPECT_EQ(donationMessage(t),
              "[Bantu Kami mengembangkan produk ini]\r\n\r\nTransfer Bank B\r\n"
              "No. Rekening : belum tersedia\r\na.n belum tersedia");
    // The header carries the build's TARVO_VERSION.
    EXPECT_TRUE(aboutText(t).starts_with("Tarvo Translator [Lite] v" TARVO_VERSION "\r\n"));
}

TEST(ProductTexts, TheDeliveredFileFillsEveryTextAndInventsNoAccount) {
    // Read from the source tree, so this checks the file as delivered.
    const ProductTexts t =
        loadProductTexts(testing::sourceDir() / "resources/texts" / std::string(kProductTextsFile));
    for (const std::string* text :
         {&t.notice, &t.rights, &t.creditProgram, &t.creditIdea, &t.creditTeam}) {
        EXPECT_FALSE(text->empty());
    }
    // No contact or account is made up: what is not known stays empty and shows as such.
    for (const std::string* text : {&t.bank, &t.account, &t.holder, &t.email, &t.telephone}) {
        EXPECT_EQ(*text, "");
    }
    for (const std::string* credit : {&t.creditProgram, &t.creditIdea, &t.creditTeam}) {
        EXPECT_TRUE(credit->ends_with("(Tim Tarvo)")) << *credit;
    }
}

TEST(ProductTexts, AMissingFileIsAFileError) {
    EXPECT_THROW(loadProductTexts("/nonexistent/product.ini"), FileError);
}

}  // namespace
}  // namespace tarvo
