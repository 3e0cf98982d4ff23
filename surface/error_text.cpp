#include "surface/error_text.h"

#include <array>
#include <string_view>

#include "surface/error.h"

namespace tarvo::surface {
namespace {

struct Kind {
    int number;
    std::string_view words;
};

constexpr std::array kKinds = {
    Kind{error_number::kOverflow, "angka terlalu besar"},
    Kind{error_number::kSubscriptOutOfRange, "nomor di luar jangkauan"},
    Kind{error_number::kTypeMismatch, "jenis nilai tidak cocok"},
    Kind{error_number::kFileNotFound, "file tidak ditemukan"},
    Kind{error_number::kPathFileAccess, "file atau folder tidak dapat diakses"},
    Kind{error_number::kObjectNotSet, "objek yang diperlukan belum ditentukan"},
    Kind{error_number::kResourceNotFound, "gambar tema tidak ditemukan di dalam program"},
    Kind{error_number::kElementMissing, "bagian tampilan yang diminta tidak ada"},
    Kind{error_number::kNotAnArray, "bagian tampilan ini tidak berulang"},
    Kind{error_number::kAlreadyLoaded, "bagian tampilan ini sudah ada"},
    Kind{error_number::kCannotUnloadTemplate, "bagian tampilan pertama tidak dapat dihapus"},
    Kind{error_number::kInvalidPropertyValue, "ukuran atau nilai tidak sah"},
    Kind{error_number::kInvalidPicture, "gambar rusak atau bukan GIF yang sah"},
    Kind{error_number::kImageIndexOutOfBounds, "nomor gambar tidak ada dalam daftar gambar"},
};

// The system's temporary-file services number their errors 10000 combined with the system's
// own code.
constexpr int kSystemErrors = 10000;

}  // namespace

std::string errorKindText(int number) {
    for (const Kind& kind : kKinds) {
        if (kind.number == number) {
            return std::string(kind.words);
        }
    }
    if ((number & kSystemErrors) == kSystemErrors) {
        return "layanan file sementara sistem gagal";
    }
    return {};
}

std::string errorText(const std::exception& error) {
    const auto* numbered = dynamic_cast<const NumberedError*>(&error);
    if (numbered == nullptr) {
        return "kesalahan yang tidak terduga";
    }
    std::string words = errorKindText(numbered->number());
    if (words.empty()) {
        words = "kesalahan yang tidak terduga";
    }
    return words + " (kesalahan " + std::to_string(numbered->number()) + ")";
}

}  // namespace tarvo::surface
