#include "tools/gamegen/RuntimeScript.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace zr9::gamegen {

namespace {

// Builds the script line by line: pages at the margin, objects two spaces in, their
// properties and list members four.
class TScriptLines {
  public:
    void Line(std::string_view line) { lines_.emplace_back(line); }

    void OpenPage(std::string_view name) {
        Line("Seite " + std::string(name));
        Line("{");
    }
    void ClosePage() {
        Line("}");
        Line("");
    }

    // A text object with its whole look: 11 properties.
    void Text(std::string_view name, int x, int y, std::string_view uid, std::string_view text) {
        Open("Text", name);
        Property("Position( " + std::to_string(x) + ", " + std::to_string(y) + ", 0 );");
        Property("Farbe( 255, 255, 255 );");
        Property("Schatten( true );");
        Property("SchattenOffset( 2, 3, 0 );");
        Property("SchattenAlpha( 160 );");
        Property("Groesse( 140, 24, 0 );");
        Property("UID( " + std::string(uid) + " );");
        Property("String( \"" + std::string(text) + "\" );");
        Property("Font( _AQ );");
        Property("HAlign( 2 );");
        Property("VAlign( 1 );");
        Close();
    }

    // A text object that keeps the default look: 6 properties.
    void PlainText(std::string_view name, int x, int y, std::string_view uid,
                   std::string_view text) {
        Open("Text", name);
        Property("Position( " + std::to_string(x) + ", " + std::to_string(y) + ", 0 );");
        Property("Farbe( 128, 128, 128 );");
        Property("Groesse( 90, 24, 0 );");
        Property("UID( " + std::string(uid) + " );");
        Property("String( \"" + std::string(text) + "\" );");
        Property("Font( _AQ );");
        Close();
    }

    // A bitmap holding an image alone, or placed and sized as well.
    void Bitmap(std::string_view name, std::string_view path) {
        Open("Bitmap", name);
        Property("Pfad( \"" + std::string(path) + "\" );");
        Close();
    }
    void PlacedBitmap(std::string_view name, std::string_view path, int width, int height) {
        Open("Bitmap", name);
        Property("Pfad( \"" + std::string(path) + "\" );");
        Property("Position( 0, 0, 0 );");
        Property("Groesse( " + std::to_string(width) + ", " + std::to_string(height) + ", 0 );");
        Close();
    }

    void List(std::string_view name, std::initializer_list<std::string_view> members) {
        Open("Liste", name);
        for (const std::string_view member : members) {
            Line("    :" + std::string(member));
        }
        Close();
    }

    std::string Joined() const {
        std::string text;
        for (const std::string& line : lines_) {
            text += line;
            text += "\r\n";
        }
        return text;
    }

  private:
    void Open(std::string_view kind, std::string_view name) {
        Line("  " + std::string(kind) + " " + std::string(name));
        Line("  {");
    }
    void Property(const std::string& property) { Line("    " + property); }
    void Close() {
        Line("  }");
        Line("");
    }

    std::vector<std::string> lines_;
};

}  // namespace

std::string MakeRuntimeScript() {
    TScriptLines script;
    script.Line("// Zyrax 9 front end: menu layout");
    script.Line("// Runtime script, revision 17");
    script.Line("");
    script.Line("Font _AQ");
    script.Line("{");
    script.Line("    Pfad( \".\\\\Fonts\\\\menu.fnt\" );");
    script.Line("}");
    script.Line("");

    script.OpenPage("_mn");
    script.PlacedBitmap("_bg", ".\\\\Menu\\\\main_bg.tga", 640, 480);
    script.Bitmap("_yL", ".\\\\Sceneries\\\\BG_Default.tga");
    script.Bitmap("_hj", ".\\\\Sceneries\\\\flagDefault.tga");
    script.Text("_ti", 320, 40, "0:1:100", "Career");
    script.Text("_iu", 190, 360, "0:1:160", "Races");
    script.Text("_oS", 350, 160, "0:1:170", "Statistics");
    script.PlainText("_oV", 200, 160, "12:1:0", "0");
    script.Text("_pz", 320, 440, "0:1:101", "Continue");
    script.List("_lm", {"_yL", "_bg", "_hj", "_ti", "_iu", "_oV", "_oS", "_pz"});
    script.ClosePage();

    script.OpenPage("_tk");
    script.PlacedBitmap("_fr", ".\\\\Menu\\\\track_frame.tga", 320, 240);
    script.Bitmap("_5H", ".\\\\TrackMaps\\\\TrackDefault.tga");
    script.Text("_tn", 480, 300, "3:2:1", "Track");
    script.PlainText("_tl", 480, 330, "3:2:2", "Length");
    script.List("_lt", {"_fr", "_5H", "_tn", "_tl"});
    script.ClosePage();
    return script.Joined();
}

}  // namespace zr9::gamegen
