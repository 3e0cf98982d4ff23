#include "engine/pass_problem.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(Messages, DictionaryPassesInBothLanguages) {
    struct Case {
        PassEnd end;
        std::string commandLine;
        std::string window;
    };
    const Case cases[] = {
        {PassEnd::complete, "", ""},
        {PassEnd::unreadable, "cannot read dictionary d.dic: No such file or directory",
         "kamus d.dic tidak dapat dibaca: file atau foldernya tidak ditemukan"},
        {PassEnd::endsInsideRecord,
         "d.dic ends inside a record on line 7; the records before it were applied",
         "kamus d.dic berakhir di tengah entri (baris 7); entri sebelumnya sudah diterapkan"},
        {PassEnd::tooLong, "the record on line 7 of d.dic keeps multiplying the text; stopped",
         "entri pada baris 7 kamus d.dic terus melipatgandakan teks; terjemahan dihentikan "
         "sebelum entri itu"},
    };
    for (const Case& c : cases) {
        TranslationPass pass;
        pass.end = c.end;
        pass.line = 7;
        pass.error = "No such file or directory";
        pass.errorKind = FileProblem::missing;
        EXPECT_EQ(passProblemText(pass, "d.dic", Audience::commandLine), c.commandLine);
        EXPECT_EQ(passProblemText(pass, "d.dic", Audience::window), c.window);
    }
}

}  // namespace
}  // namespace tarvo
