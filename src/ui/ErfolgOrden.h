#pragma once

// One badge drawn as a medal, centred in the largest square of its
// rectangle: its painted picture, else a metal plate with a motif, else a
// hexagon of plain shapes. Unearned badges are greyed. Pictures come through
// the background loader, at most two at a time, into one cache shared by all
// medals; the loads are polled centrally once a frame, so a load whose medal
// was freed still finishes and frees its slot.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace glimmaro {

class ErfolgOrden final : public engine::Control {
public:
    static constexpr int GLEICHZEITIG = 2;
    static const char* const GRAU;

    // Where the medals' pictures come from: the shared picture cache, or a
    // stand-in in tests.
    class Lader {
    public:
        enum class Stand { Laedt, Geladen, Fehler };
        virtual ~Lader() = default;
        virtual bool gibt_es(const std::string& name, bool vorschau) const = 0;
        virtual void starten(const std::string& name, bool vorschau) = 0;
        virtual Stand stand(const std::string& name, bool vorschau) = 0;
        virtual std::shared_ptr<engine::Texture> bild(const std::string& name, bool vorschau) = 0;
    };
    static void set_lader(std::unique_ptr<Lader> lader);

    ErfolgOrden();
    ~ErfolgOrden() override;

    bool geschafft = false;
    engine::Color farbe;
    std::string metall = "bronze";
    std::string motiv = "anker";
    std::string bild;
    std::vector<double> schild;
    std::string schild_zahl;
    bool gross = false;

    static std::unique_ptr<ErfolgOrden> fuer(const engine::Value& abzeichen, bool erreicht);

    // Takes in finished loads; the start-up calls it once a frame.
    static void abfragen();

    enum class Zeigt { Nichts, Gemaelde, Medaille, Sechseck };
    Zeigt zeigt() const { return zeigt_; }
    bool wartet() const { return wartet_; }

    // The shared cache, for tests.
    static int laufende_ladungen();
    static int lebende();
    static bool im_speicher(const std::string& name, bool gross);

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;
    void size_changed() override;

private:
    struct Anfrage {
        std::shared_ptr<engine::Texture> bild;
        bool da = false;
        bool wartet = false;
    };
    static Anfrage anfragen(const std::string& name, bool gross);
    void gemaelde(engine::DrawList& list, const Anfrage& a);
    void medaille(engine::DrawList& list, const Anfrage& platte, const Anfrage& motiv_bild);
    void sechseck(engine::DrawList& list);
    void grau_an(bool an);

    Zeigt zeigt_ = Zeigt::Nichts;
    bool wartet_ = false;
    std::shared_ptr<engine::Material> grau_;
};

}  // namespace glimmaro
