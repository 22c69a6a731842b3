// The structure example: two built-in album records and one typed record.
#include <gtest/gtest.h>

#include <string>

#include "sandbox.h"

namespace {

// Builds one record as the program shows it. The text opens with a line break and stops right
// after the rating, so records and prompts can be joined with + and no separator. Values go in as
// given: padding, such as the space in " 4.50", has to come from the caller.
std::string Album(const std::string& numero, const std::string& artiste, const std::string& titre,
                  const std::string& parution, const std::string& cote)
{
    return "\n====\nDisque No : " + numero + " \nArtiste : " + artiste + " \nTitre   : " + titre +
           " \nParution: " + parution + "\nCote    : " + cote;
}

const std::string kBuiltIn =
    Album("98", "Quilvarez", "Best of", "1957", "142.50") + Album("99", "Toto", "In love", "1982", "12.00");
// The four questions are printed whatever the answers, even with no input.
const std::string kQuestions =
    "\n\nNom de l'artiste ou du groupe  : Titre de l'album pas trop long : \nParu en : \nCote : ";

// A 100-character word and a 21-character one, cut to their first 20.
const std::string k100 = std::string("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") +
                         "abcdefghijklmnopqrstuvwxyz0123456789AB";
// The letters a to t, which are also the start of k100. One row below adds a "u" to get the word
// that is one character too long.
const std::string k20 = "abcdefghijklmnopqrst";

// The input and the answers are std::string because some rows are built by concatenation, such as
// k20 + "\n" + k20: a plain pointer into such a temporary would dangle.
struct AlbumCase {
    const char* title;
    std::string input;
    // The typed record as shown.
    std::string artiste, titre, parution, cote;
};

// Ratings show two decimals in at least five positions, so 4.5 gives " 4.50" and 142.5 gives
// "142.50". With "Automne bleu" the title takes "Automne", then "bleu" stops both the year and the
// rating, which show zero. With "1957.5" the year takes 1957 and the rating takes ".5". The table
// must stay below k100 and k20, since globals of one file are initialised in order.
const AlbumCase kCases[] = {
    {"the example answers", "Quatuor\nAutomne\n1957\n4.5\n", "Quatuor", "Automne", "1957", " 4.50"},
    {"all four answers on one line", "Quatuor Automne 1957 4.5", "Quatuor", "Automne", "1957", " 4.50"},
    {"blank lines and tabs before the words", "\n\t Quatuor\n\n  Automne\t1957 \n 4.5\n", "Quatuor",
     "Automne", "1957", " 4.50"},
    {"a rating wider than five positions", "Quatuor\nAutomne\n1957\n142.5\n", "Quatuor", "Automne", "1957",
     "142.50"},
    {"a whole number as rating", "Quatuor\nAutomne\n1957\n12\n", "Quatuor", "Automne", "1957", "12.00"},
    {"a negative year", "Quatuor\nAutomne\n-44\n4.5\n", "Quatuor", "Automne", "-44", " 4.50"},
    {"a two-word title makes the year and rating reads fail", "Quatuor\nAutomne bleu\n1957\n4.5\n",
     "Quatuor", "Automne", "0", " 0.00"},
    {"a decimal comma is read up to the comma", "Quatuor\nAutomne\n1957\n4,5\n", "Quatuor", "Automne",
     "1957", " 4.00"},
    {"letters for the year make the rating read fail too", "Quatuor\nAutomne\nmil\n4.5\n", "Quatuor",
     "Automne", "0", " 0.00"},
    {"letters for the rating", "Quatuor\nAutomne\n1957\nbien\n", "Quatuor", "Automne", "1957", " 0.00"},
    {"what follows the year is left to the rating read", "Quatuor\nAutomne\n1957.5\n4.5\n", "Quatuor",
     "Automne", "1957", " 0.50"},
    {"a 100-character artist is cut to 20 and its rest dropped", k100 + "\nAutomne\n1957\n4.5\n", k20,
     "Automne", "1957", " 4.50"},
    {"a 100-character title is cut to 20 and its rest dropped", "Quatuor\n" + k100 + " 1957 4.5\n",
     "Quatuor", k20, "1957", " 4.50"},
    {"a 20-character word is kept whole", k20 + "\n" + k20 + "\n1957\n4.5\n", k20, k20, "1957", " 4.50"},
    {"a 21-character word loses its last character", k20 + "u\nAutomne\n1957\n4.5\n", k20, "Automne",
     "1957", " 4.50"},
    {"input ending before any answer", "", "", "", "0", " 0.00"},
    {"input ending after the artist", "Quatuor\n", "Quatuor", "", "0", " 0.00"},
    {"input ending after the title", "Quatuor\nAutomne\n", "Quatuor", "Automne", "0", " 0.00"},
    {"input ending after the year", "Quatuor\nAutomne\n1957\n", "Quatuor", "Automne", "1957", " 0.00"},
    {"input ending after the rating without line break", "Quatuor\nAutomne\n1957\n4.5", "Quatuor",
     "Automne", "1957", " 4.50"},
    {"input ending inside a long artist", k100, k20, "", "0", " 0.00"},
};

class AlbumCatalog : public testing::TestWithParam<AlbumCase> {};

TEST_P(AlbumCatalog, ShowsTheBuiltInRecordsThenTheTypedOne)
{
    const AlbumCase& c = GetParam();
    Sandbox box;
    RunResult r = box.run("album_catalog", c.input);
    // The answers arrive through a pipe and are not echoed, so the prompts follow one another
    // directly.
    EXPECT_BYTES(kBuiltIn + kQuestions + Album("1", c.artiste, c.titre, c.parution, c.cote), r.out);
    // Answers that are missing or cannot be read are no error for the program: the rows showing
    // zeros expect status 0 too.
    EXPECT_EQ(0, r.status);
}

INSTANTIATE_TEST_SUITE_P(Answers, AlbumCatalog, testing::ValuesIn(kCases), TitleName());

}  // namespace
