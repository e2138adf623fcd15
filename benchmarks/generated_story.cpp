/*
 * Writes the source text of a story: filler verbs, a fixed library, then a class for each room and
 * each thing. The library holds the played verbs, the base classes whose onAction answers them,
 * two daemons, and main, which puts the player into raum0. The generated classes add only names,
 * texts and places, so objectCount changes the size of the story but not its behaviour.
 */
#include "benchmarks/generated_story.hpp"

#include <sstream>

namespace orvel {
namespace {

// The library declares six of them, one for each command of the tour; generatedStory writes the
// other 54, numbered 6 to 59.
constexpr int verbCount = 60;

// The tour asks for Lampe and Buch, so these two must stay.
constexpr std::array<std::string_view, 10> thingNames{
    "+alt* Tisch",  "+klein* Schlüssel", "-schwer* Kiste", "dick* Buch, +Band", "&bunt* Steine",
    "+grün* Apfel", "scharf* Messer",    "-leer* Flasche", "+lang* Stock",      "-rot* Lampe, -Laterne",
};

// The name after a verb's words, such as nimm, is what onAction compares. gegenstand handles nimm
// and lege and hands other actions, such as unte, up to ding. In ich, nord has no break: it reads
// the new location into hier and runs on into scha, which describes the room just entered.
constexpr std::string_view library = R"story(
verb("norden|n", nord, 0);
verb("schau|l", scha, 0);
verb("inventar|i", inve, 0);
verb("nimm|nehme #reachable", nimm, 0);
verb("untersuche|u #noun", unte, 0);
verb("lege #held ab", lege, 0);

void liste(object ort) {
    object o;
    fetch(o, o.location == ort && o != player, 0) { write("  <ein o>^"); }
}

class abstract ding {
    int beruehrt;
    void beschreibe() { write(getLong + "^"); }
    int onAction(string aktion) {
        return(0);
        if (aktion == "unte") { beschreibe(); return(1); }
    }
}

class abstract gegenstand : ding {
    with(tragbar);
    int onAction(string aktion) {
        object selbst;
        selbst = this;
        beruehrt++;
        return(1);
        switch (aktion) {
            case(nimm); moveto(actor); with(bewegt); write("Du nimmst <den selbst>.^"); break;
            case(lege); moveto(room); write("Du legst <den selbst> hin.^"); break;
            default; return(super.onAction(aktion));
        }
    }
}

class abstract raum : ding {
    object norden;
    string StatusLine() { return(getShort(0, 0)); }
    void beschreibe() { write("<b>" + getShort(0, 0) + "</>^"); super.beschreibe(); liste(this); }
}

class ich : ding {
    int scope(object was) { return(was.room == room); }
    int onAction(string aktion) {
        object hier;
        hier = location;
        return(1);
        switch (aktion) {
            case(nord); moveto(hier.norden); hier = location;
            case(scha); hier.beschreibe(); break;
            case(inve); write("Du trägst:^"); liste(this); break;
            default; return(0);
        }
    }
}

class wetter { int takt; void daemon() { takt++; if (takt % 50 == 0) { write("Es donnert.^"); } } }
class hunger { int mass; void daemon() { mass = (mass + 1) % 100; } }

void parserError(int grund, string wort, object was) { write("Wie bitte?^"); }
void main() {
    ich.moveto(raum0);
    setPlayer(ich);
    StatusLineFormat(2);
    wetter.startDaemon;
    hunger.startDaemon;
}
)story";

} // namespace

std::string generatedStory(int objectCount) {
    std::ostringstream source;
    // The verbs that are never played stand first, so every command is held against them.
    for (int verb = generatedStoryTour.size(); verb < verbCount; ++verb)
        source << "verb(\"" << static_cast<char>('a' + verb % 26) << "tue" << verb << " #noun\", x, 0);\n";
    source << library;

    // The division drops a remainder: 305 objects give 30 rooms and 300 things. objectCount must
    // be at least 10, or main has no raum0 to start in.
    const int roomCount = objectCount / static_cast<int>(thingNames.size());
    for (int room = 0; room < roomCount; ++room) {
        // With 30 rooms, raum29 leads to raum0, as (29 + 1) % 30 is 0.
        source << "class raum" << room << " : raum {\n"
               << "    setShort(\"+Saal " << room << "\");\n"
               << "    setLong(\"Ein hoher Saal, durch dessen Fenster das Abendlicht fällt.\");\n"
               << "    void init() { norden = raum" << (room + 1) % roomCount << "; }\n}\n";
        for (std::size_t thing = 0; thing < thingNames.size(); ++thing) {
            // The short names repeat in each room; only the class name is unique, such as ding4_9
            // for the lamp in raum4.
            source << "class ding" << room << '_' << thing << " : gegenstand {\n"
                   << "    setShort(\"" << thingNames[thing] << "\");\n"
                   << "    setLong(\"Daran ist auch beim zweiten Hinsehen nichts Besonderes.\");\n"
                   << "    moveto(raum" << room << ");\n}\n";
        }
    }
    return source.str();
}

} // namespace orvel
