/*
 * Gives the main window's parts names and descriptions in Indonesian for screen readers, then sets
 * the Tab order between the two text areas. It reaches each part through the window's public
 * members and the status bar's panel and hint accessors, so it must run once these widgets exist.
 */
#include "app/qt/main_window_accessibility.h"

#include <QFrame>
#include <QLabel>

#include "app/qt/form1.h"
#include "app/qt/status_panels.h"
#include "app/qt/text_area.h"
#include "widgets/window_kit.h"

namespace tarvo {

void describeForAssistiveTechnology(Form1& window) {
    describe(&window, "Tarvo Translator",
             "Penerjemah bahasa Indonesia dan bahasa Lampung dialek O");
    // Picture1 is the panel holding both text areas, so it is named as a group before the areas
    // inside it.
    describe(window.Picture1, "Panel teks", "Kotak teks asli dan kotak teks terjemahan");
    describe(window.Label1[0], "Teks Asli", "Judul kotak teks asli di sebelah kiri");
    describe(window.Label1[1], "Teks Terjemahan", "Judul kotak teks terjemahan di sebelah kanan");
    // The keys and the 254-character cap here are only words read aloud; nothing ties them to the
    // area's real limit or shortcuts, so changing those leaves this text stale.
    describe(window.txtSource, "Teks asli",
             "Tulis teks yang akan diterjemahkan, paling banyak 254 karakter; F5 menerjemahkan, "
             "Ctrl+H membuka riwayat terjemahan");
    describe(window.txtTranslate, "Teks terjemahan",
             "Hasil terjemahan, dapat dipilih dan disalin tetapi tidak diubah; Ctrl+Shift+C "
             "menyalin seluruhnya");
    describe(window.StatusBar1, "Bilah status",
             "Arah terjemahan, dialek, sisa karakter dan keadaan Caps Lock");
    // The status bar counts panels from 1 and looks them up with at(index - 1), so panel(0) would
    // throw std::out_of_range.
    describe(window.StatusBar1->panel(1), "Arah terjemahan",
             "Bahasa asal dan bahasa tujuan terjemahan saat ini");
    // The hint label starts hidden and is described now so that it already has a name when
    // showHint makes it appear.
    describe(window.StatusBar1->hint(), "Petunjuk arah terjemahan",
             "Muncul bila teks asli tampaknya berbahasa lain; F6 atau klik menerjemahkannya "
             "dari bahasa itu");
    describe(window.StatusBar1->panel(2), "Dialek", "Dialek bahasa Lampung yang dipakai");
    describe(window.StatusBar1->panel(3), "Sisa karakter",
             "Jumlah karakter yang masih dapat diketik di teks asli");
    describe(window.StatusBar1->panel(4), "Caps Lock",
             "Tulisan CAPS terang bila Caps Lock menyala dan redup bila padam");
    // The ribbon is reached by the pointer and through its accessible buttons; Tab moves
    // between the two areas, where the work is.
    QWidget::setTabOrder(window.txtSource, window.txtTranslate);
}

}  // namespace tarvo
