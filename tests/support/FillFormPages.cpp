/*
 * Builds the fill-form fixture. One FormBuilder per page reserves that page's number and adds two
 * appearance streams, an empty form and a small black square, which every widget it makes points
 * to. Parents of the radio group and of the two MaxLen fields are reserved so their kids can name
 * them, then set once the kid numbers exist. The pages, page tree and finally the catalog with its
 * AcroForm field list are filled in before the file is built.
 */
#include "support/FillFormPages.hpp"

#include "support/PdfWriter.hpp"

#include <vector>

namespace TestSupport {

namespace {

std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

class FormBuilder {
public:
  // The page number is reserved so widgets can carry /P before the page dictionary, whose /Annots
  // needs their numbers, is written.
  explicit FormBuilder(PdfWriter& Writer) : W(Writer) {
    Page = W.Reserve();
    const std::string Form = "/Type /XObject /Subtype /Form /BBox [0 0 400 100]";
    Empty = W.AddStream(Form, "");
    const std::string Button = "/Type /XObject /Subtype /Form /BBox [0 0 15 15]";
    // A 9-point black square inset 3 points into the 15-point button box.
    Square = W.AddStream(Button, "0 g 3 3 9 9 re f");
  }

  // A widget of Page with an empty appearance; Entries adds the field's.
  int Widget(const std::string& Rect, const std::string& Entries) {
    return W.AddObject("<< /Type /Annot /Subtype /Widget /F 4 /Rect [" + Rect + "] /P " +
                       Ref(Page) + " /DA (/Helv 10 Tf 0 g) /AP << /N " + Ref(Empty) + " >> " +
                       Entries + " >>");
  }

  // A button widget that draws a square when on.
  int Button(const std::string& Rect, const std::string& OnName, bool On,
             const std::string& Entries) {
    // /AS picks the on name or Off; /N lists both names, so either state has an appearance to
    // show.
    return W.AddObject("<< /Type /Annot /Subtype /Widget /F 4 /Rect [" + Rect + "] /P " +
                       Ref(Page) + " /DA (/Helv 10 Tf 0 g) /AS /" + (On ? OnName : "Off") +
                       " /AP << /N << /" + OnName + " " + Ref(Square) + " /Off " + Ref(Empty) +
                       " >> >> " + Entries + " >>");
  }

  PdfWriter& W;
  int Page = 0;
  int Empty = 0;
  int Square = 0;
};

} // namespace

std::string MakeFillForm(bool NeedAppearances) {
  PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  FormBuilder First(W);
  // The second builder supplies only the second page and its own pair of appearance streams.
  FormBuilder Second(W);
  const int Font = W.AddObject(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");

  const int Name = First.Widget("100 700 300 720", "/T (name) /FT /Tx /V (abc)");
  const int Agree = First.Button("100 650 115 665", "Yes", false, "/T (agree) /FT /Btn /V /Off");
  // Reserved so Red and Blue can name it as /Parent; its /Kids in turn need their numbers.
  const int Color = W.Reserve();
  const int Red = First.Button("100 600 115 615", "Red", false, "/Parent " + Ref(Color));
  const int Blue = First.Button("150 600 165 615", "Blue", true, "/Parent " + Ref(Color));
  // Radio (bit 16) and NoToggleToOff (bit 15).
  W.SetObject(Color, "<< /T (color) /FT /Btn /Ff 49152 /V /Blue /Kids [" + Ref(Red) + " " +
                         Ref(Blue) + "] >>");
  // Combo (bit 18).
  const int Size = First.Widget("100 550 250 570",
                                "/T (size) /FT /Ch /Ff 131072 /Opt [[(S) (Small)] [(M) (Medium)] "
                                "[(L) (Large)]] /V (M)");
  const int Fruit = First.Widget("100 450 250 520", "/T (fruit) /FT /Ch /Opt [(Apple) (Banana) "
                                                    "(Cherry)] /V (Banana) /I [1]");
  // ReadOnly (bit 1).
  const int Id = First.Widget("100 400 300 420", "/T (id) /FT /Tx /Ff 1 /V (X-1)");
  // Multiline (bit 13).
  const int Notes = First.Widget("100 300 500 380", "/T (notes) /FT /Tx /Ff 4096");
  // Unlike Post, this parent carries /Type /Annot; the kid widget has no /FT of its own and gets
  // /FT /Tx and /MaxLen 3 from the parent.
  const int Limits = W.Reserve();
  const int Code = First.Widget("100 250 200 270", "/T (code) /Parent " + Ref(Limits));
  W.SetObject(Limits, "<< /Type /Annot /T (limits) /FT /Tx /MaxLen 3 /Kids [" + Ref(Code) + "] >>");
  const int Post = W.Reserve();
  const int Zip = First.Widget("100 200 200 220", "/T (zip) /Parent " + Ref(Post));
  W.SetObject(Post, "<< /T (post) /FT /Tx /MaxLen 5 /Kids [" + Ref(Zip) + "] >>");
  // Combo (bit 18) and Edit (bit 19).
  const int City = First.Widget("300 650 450 670",
                                "/T (city) /FT /Ch /Ff 393216 /Opt [(Oslo) (Rome)] /V (Oslo)");
  // Pushbutton (bit 17).
  const int Go = First.Widget("300 600 350 620", "/T (go) /FT /Btn /Ff 65536");
  const int SecondField = Second.Widget("100 700 300 720", "/T (second) /FT /Tx");

  const int Contents = W.AddStream("", "");
  const std::string PageEntries =
      "/Type /Page /Parent " + Ref(Tree) + " /MediaBox [0 0 612 792] /Contents " + Ref(Contents);
  std::string Annots;
  // This order fixes the annotation indexes 0 to 11 given in the declarations.
  for (int Annotation : {Name, Agree, Red, Blue, Size, Fruit, Id, Notes, Code, Zip, City, Go})
    Annots += Ref(Annotation) + " ";
  W.SetObject(First.Page, "<< " + PageEntries + " /Annots [" + Annots + "] >>");
  W.SetObject(Second.Page, "<< " + PageEntries + " /Annots [" + Ref(SecondField) + "] >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + Ref(First.Page) + " " + Ref(Second.Page) +
                        "] /Count 2 >>");
  std::string Fields;
  // Only top-level fields are listed: Color, Limits and Post stand for their kids, which are
  // reached through /Kids.
  for (int Field :
       {Name, Agree, Color, Size, Fruit, Id, Notes, Limits, Post, City, Go, SecondField})
    Fields += Ref(Field) + " ";
  // The /Helv name in every /DA resolves through /DR to this WinAnsi Helvetica font.
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Tree) + " /AcroForm << /Fields [" +
                           Fields + "]" + (NeedAppearances ? " /NeedAppearances true" : "") +
                           " /DR << /Font << /Helv " + Ref(Font) +
                           " >> >> /DA (/Helv 10 Tf 0 g) >> >>");
  return W.Build(Catalog);
}

} // namespace TestSupport
