/*
 * Builds the two-page form document described in FormPages.hpp and returns its bytes. Objects that
 * others must point at are reserved first and filled in later with SetObject, so parents, pages
 * and the catalog can be referenced before their dictionaries exist. Page 1's annotations, the
 * AcroForm field list and the page labels are then written in the orders the header promises.
 */
#include "support/FormPages.hpp"

#include "support/PdfWriter.hpp"

#include <utility>
#include <vector>

namespace TestSupport {

namespace {

// An indirect reference to object Number with generation 0, e.g. 7 becomes "7 0 R".
std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

// A widget's common entries: its rectangle, printable, on its page.
std::string Widget(const std::string& Rect, int Page) {
  // The /P entry ties each widget to the page whose /Annots array lists it.
  return "/Type /Annot /Subtype /Widget /F 4 /Rect [" + Rect + "] /P " + Ref(Page);
}

// Appearance streams of a 15-point check box or radio button: a black square
// when on, nothing when off.
struct ButtonLooks {
  // Object number of the stream drawn when the button is on.
  int On;
  int Off;
};

// Both streams share one 15 by 15 form bounding box; the on stream fills a 9-point square from 3
// to 12 on each axis, a 3-point margin all round.
ButtonLooks AddButtonLooks(PdfWriter& Writer) {
  const std::string Form = "/Type /XObject /Subtype /Form /BBox [0 0 15 15]";
  return {Writer.AddStream(Form, "0 g 3 3 9 9 re f"), Writer.AddStream(Form, "")};
}

// OnName is the button's export value and becomes the key of the on appearance, so a button's /AS
// must be OnName or /Off to match an entry.
std::string ButtonAppearance(const std::string& OnName, const ButtonLooks& Looks) {
  return "/AP << /N << /" + OnName + " " + Ref(Looks.On) + " /Off " + Ref(Looks.Off) + " >> >>";
}

// Matches the AcroForm's own /DA, and /Helv resolves through the /DR fonts set on the catalog.
const std::string TextLook = "/DA (/Helv 10 Tf 0 g)";

} // namespace

// Catalog, page tree and both pages are reserved up front because widgets and the page tree refer
// to them before they are written.
std::string MakeFormDocument() {
  PdfWriter Writer;
  const int Catalog = Writer.Reserve();
  const int PageTree = Writer.Reserve();
  const int First = Writer.Reserve();
  const int Second = Writer.Reserve();
  const ButtonLooks Looks = AddButtonLooks(Writer);
  const int Helvetica = Writer.AddObject(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");

  // Page 1, in annotation order.
  const int Person = Writer.Reserve();
  // The kid carries the widget and the value, while its parent holds only the partial name, so the
  // full field name is "person.name".
  const int Name =
      Writer.AddObject("<< " + Widget("100 700 300 720", First) + " /Parent " + Ref(Person) +
                       " /T (name) /FT /Tx /V (abc) " + TextLook + " >>");
  // Person is filled only now, since its /Kids needs Name's number and Name's /Parent needed
  // Person's.
  Writer.SetObject(Person, "<< /T (person) /Kids [" + Ref(Name) + "] >>");
  // A single-widget field: field and widget entries share one dictionary.
  const int Agree = Writer.AddObject("<< " + Widget("100 650 115 665", First) +
                                     " /T (agree) /FT /Btn /V /Off /AS /Off " +
                                     ButtonAppearance("Yes", Looks) + " >>");
  // Reserved so that both radio widgets can name it as /Parent before it is written.
  const int Color = Writer.Reserve();
  // Red starts off and Blue starts on, matching the parent's /V /Blue.
  const int Red =
      Writer.AddObject("<< " + Widget("100 600 115 615", First) + " /Parent " + Ref(Color) +
                       " /AS /Off " + ButtonAppearance("Red", Looks) + " >>");
  const int Blue =
      Writer.AddObject("<< " + Widget("150 600 165 615", First) + " /Parent " + Ref(Color) +
                       " /AS /Blue " + ButtonAppearance("Blue", Looks) + " >>");
  // Radio (bit 16) and NoToggleToOff (bit 15).
  Writer.SetObject(Color, "<< /T (color) /FT /Btn /Ff 49152 /V /Blue /Kids [" + Ref(Red) + " " +
                              Ref(Blue) + "] >>");
  // Combo (bit 18).
  const int Size = Writer.AddObject("<< " + Widget("100 550 250 570", First) +
                                    " /T (size) /FT /Ch /Ff 131072 /Opt [(Small) (Medium) "
                                    "(Large)] /V (Medium) " +
                                    TextLook + " >>");
  // Without the combo bit in /Ff this is a list box; /I [1] is the 0-based index of Banana,
  // agreeing with /V.
  const int Fruit = Writer.AddObject("<< " + Widget("100 450 250 520", First) +
                                     " /T (fruit) /FT /Ch /Opt [(Apple) (Banana) (Cherry)] "
                                     "/V (Banana) /I [1] " +
                                     TextLook + " >>");
  // ReadOnly (bit 1).
  const int Id = Writer.AddObject("<< " + Widget("100 400 300 420", First) +
                                  " /T (id) /FT /Tx /Ff 1 /V (X-1) " + TextLook + " >>");
  // Not a field, so it appears in page 1's /Annots but not in the AcroForm /Fields.
  const int Square =
      Writer.AddObject("<< /Type /Annot /Subtype /Square /Rect [400 100 500 200] /C [1 0 0] >>");
  // Required (bit 2) and Multiline (bit 13).
  const int Notes = Writer.AddObject("<< " + Widget("100 300 500 380", First) +
                                     " /T (notes) /FT /Tx /Ff 4098 " + TextLook + " >>");
  // Placed at the same rectangle as the name field, but on page 2.
  const int SecondField = Writer.AddObject("<< " + Widget("100 700 300 720", Second) +
                                           " /T (second) /FT /Tx " + TextLook + " >>");

  // Labels left of the fields, outside every field's rectangle.
  std::string Labels = "0 g BT /F1 16 Tf 100 740 Td (Order form) Tj ET";
  // Each label starts at x 40, left of every field (all of which begin at x 100), at a baseline a
  // few points above its field's lower edge.
  for (auto [Label, Y] : {std::pair{"Name", 706}, std::pair{"Agree", 654}, std::pair{"Color", 604},
                          std::pair{"Size", 556}, std::pair{"Fruit", 506}, std::pair{"Id", 406},
                          std::pair{"Notes", 366}})
    Labels += " BT /F1 10 Tf 40 " + std::to_string(Y) + " Td (" + Label + ") Tj ET";
  // Labels use /F1 from the page resources, the same Helvetica object as /Helv.
  const int Contents = Writer.AddStream("", Labels);
  // Page 2 gets an empty content stream so it shows nothing but its field.
  const int Empty = Writer.AddStream("", "");
  const std::string Resources = " /Resources << /Font << /F1 " + Ref(Helvetica) + " >> >>";
  const std::string Page =
      "/Type /Page /Parent " + Ref(PageTree) + " /MediaBox [0 0 612 792]" + Resources;
  // This order fixes the annotation indices 0 to 8 the tests rely on.
  std::string FirstAnnots;
  for (int Annotation : {Name, Agree, Red, Blue, Size, Fruit, Id, Square, Notes})
    FirstAnnots += Ref(Annotation) + " ";
  Writer.SetObject(First, "<< " + Page + " /Contents " + Ref(Contents) + " /Annots [" +
                              FirstAnnots + "] >>");
  Writer.SetObject(Second, "<< " + Page + " /Contents " + Ref(Empty) + " /Annots [" +
                               Ref(SecondField) + "] >>");
  Writer.SetObject(PageTree,
                   "<< /Type /Pages /Kids [" + Ref(First) + " " + Ref(Second) + "] /Count 2 >>");

  // Only top-level fields: "person" stands for its kid and "color" for both radio widgets.
  std::string Fields;
  for (int Field : {Person, Agree, Color, Size, Fruit, Id, Notes, SecondField})
    Fields += Ref(Field) + " ";
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(PageTree) +
                                " /AcroForm << /Fields [" + Fields +
                                "] /NeedAppearances true /DR << /Font << /Helv " + Ref(Helvetica) +
                                " >> >> /DA (/Helv 10 Tf 0 g) >> >>");
  return Writer.Build(Catalog);
}

} // namespace TestSupport
